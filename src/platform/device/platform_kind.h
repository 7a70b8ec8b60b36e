#pragma once

#include <string_view>

#include "platform/core/field_codec.h"

namespace platform {

/// The kinds of platform the game runs on. Designer data names them as written here
/// (`"Linux"`, `"Android"`, ...), or by number in this order.
enum class PlatformKind {
    Linux,
    Windows,
    MacOS,
    Android,
    IOS,
    Web,
};

/// The kind's name in designer data and logs.
std::string_view NameOf(PlatformKind kind);
/// Phones and tablets: touch first, no keyboard to count on.
bool IsMobile(PlatformKind kind);

} // namespace platform

PLATFORM_ENUM_NAMES(platform::PlatformKind, "Linux", "Windows", "MacOS", "Android", "IOS", "Web");
