#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

/// Hashes text keys so that a map of `std::string` can be searched with a `std::string_view`
/// without building a string first.
struct TextHash {
    using is_transparent = void;
    // Deliberately not noexcept: the standard library then keeps each key's hash in its node,
    // as it does for std::hash<std::string>, and compares hashes before texts when searching.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map from text keys, searchable by `std::string_view`.
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

} // namespace platform
