#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The 32 named layers objects are placed on; physics filters contacts and queries by them.
class Layers {
public:
    static constexpr int count = 32;

    /// The layer's number, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    /// The layer's name, empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The names of the named layers, by number.
    static std::vector<std::string> Names();
    static void SetName(int layer, std::string name);
    /// The mask with the bits of the named layers set; unknown names are skipped.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Back to the built-in names: 0 "Default", 8 "Ground".
    static void Reset();
};

} // namespace platform
