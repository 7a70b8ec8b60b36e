/*
 * Gives platform kinds their text and tells phones from the rest; a value without a name reads
 * "Unknown" rather than empty.
 */
#include "platform/device/platform_kind.h"

namespace platform {

std::string_view NameOf(PlatformKind kind) {
    const std::string_view name = EnumName(kind);
    return name.empty() ? std::string_view("Unknown") : name;
}

bool IsMobile(PlatformKind kind) { return kind == PlatformKind::Android || kind == PlatformKind::IOS; }

} // namespace platform
