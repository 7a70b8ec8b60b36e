#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace platform {

/// One enumerator as designer files name it.
struct EnumEntry {
    std::string_view name;
    long long value;
};

namespace enum_list {

// An enumerator list that these parsers cannot read fails to compile: the call below is not a
// constant expression.
void UnreadableEnumerator();

constexpr std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr long long ParseValue(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) UnreadableEnumerator();
    long long value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') UnreadableEnumerator();
        value = value * 10 + (digit - '0');
    }
    return negative ? -value : value;
}

/// The enumerators of a stringised list "A, B = 3, C"; a trailing comma is allowed.
constexpr std::size_t Count(std::string_view list) {
    std::size_t count = 0;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (!Trimmed(list.substr(start, comma - start)).empty()) ++count;
        start = comma + 1;
    }
    return count;
}

/// Names and values of a stringised list, numbered as the compiler numbers them.
template <std::size_t N>
constexpr std::array<EnumEntry, N> Parse(std::string_view list) {
    std::array<EnumEntry, N> entries{};
    std::size_t index = 0;
    long long next = 0;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = Trimmed(list.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos) next = ParseValue(Trimmed(item.substr(equals + 1)));
        entries[index++] = {Trimmed(item.substr(0, equals)), next++};
    }
    return entries;
}

} // namespace enum_list

/// The enumerators of `E` when it is declared with `PLATFORM_ENUM` or `PLATFORM_NESTED_ENUM`;
/// none otherwise.
template <class E>
struct EnumNames {
    static constexpr std::array<EnumEntry, 0> entries{};
    static constexpr std::string_view name{};
};

template <class E>
    requires requires { platformEnumEntries(E{}); }
struct EnumNames<E> {
    static constexpr auto entries = platformEnumEntries(E{});
    /// The enumeration's own name, without the class or namespace it sits in.
    static constexpr std::string_view name = platformEnumName(E{});
};

/// The name of an enumeration value, or "" when it names no enumerator.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    for (const EnumEntry& entry : EnumNames<E>::entries)
        if (entry.value == static_cast<long long>(value)) return entry.name;
    return {};
}

} // namespace platform

/// The enumerators and name of `Name`, found by argument-dependent lookup; `specifier` is
/// `friend` inside a class.
#define PLATFORM_ENUM_DESCRIPTION(specifier, Name, ...)                                                            \
    specifier constexpr auto platformEnumEntries(Name) {                                                           \
        return ::platform::enum_list::Parse<::platform::enum_list::Count(#__VA_ARGS__)>(#__VA_ARGS__);            \
    }                                                                                                              \
    specifier constexpr std::string_view platformEnumName(Name) { return #Name; }

/// `enum class Name : int { ... }` at namespace scope whose enumerators designer files may name:
/// `PLATFORM_ENUM(Direction, Left, Right = 4);`.
#define PLATFORM_ENUM(Name, ...)                    \
    enum class Name : int;                          \
    PLATFORM_ENUM_DESCRIPTION(, Name, __VA_ARGS__) \
    enum class Name : int { __VA_ARGS__ }

/// The same inside a class: `PLATFORM_NESTED_ENUM(Mode, Walk, Run);`.
#define PLATFORM_NESTED_ENUM(Name, ...)                   \
    enum class Name : int;                                \
    PLATFORM_ENUM_DESCRIPTION(friend, Name, __VA_ARGS__) \
    enum class Name : int { __VA_ARGS__ }
