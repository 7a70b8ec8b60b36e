#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Hashes texts by their characters, so that maps keyed by `std::string` can be searched with a
/// `std::string_view` without building a string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace platform
