#include "platform/device/platform_kind.h"

namespace platform {

std::string_view NameOf(PlatformKind kind) {
    const auto& names = EnumNames<PlatformKind>::names;
    const auto index = static_cast<size_t>(kind);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

bool IsMobile(PlatformKind kind) { return kind == PlatformKind::Android || kind == PlatformKind::IOS; }

} // namespace platform
