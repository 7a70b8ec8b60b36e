#pragma once

#include <string_view>

#include "platform/core/enum_names.h"

namespace platform {

/// The kinds of platform the game runs on. Designer data names them as written here
/// (`"Linux"`, `"Android"`, ...), or by number in this order.
PLATFORM_ENUM(PlatformKind,
    Linux,
    Windows,
    MacOS,
    Android,
    IOS,
    Web);

/// The kind's name in designer data and logs.
std::string_view NameOf(PlatformKind kind);
/// Phones and tablets: touch first, no keyboard to count on.
bool IsMobile(PlatformKind kind);

} // namespace platform
