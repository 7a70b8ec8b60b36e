#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Shortest text that reads back as the same number; never depends on the machine's locale.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int64_t value);

/// Locale-independent parsing of the whole text; false (and `out` unchanged) otherwise.
bool ParseNumber(std::string_view text, float& out);
bool ParseNumber(std::string_view text, double& out);
bool ParseNumber(std::string_view text, int32_t& out);
bool ParseNumber(std::string_view text, int64_t& out);
bool ParseNumber(std::string_view text, uint32_t& out);

/// Formats a number with a display pattern: "0" is a digit place padded with zero, "#" a digit
/// place shown only when significant, the first "." the decimal point, anything else is copied.
/// " 000" shows 7 as " 007"; "0.0" shows 2.25 as "2.3"; a pattern without digit places shows
/// no digits. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);

/// One argument of `FormatComposite`: whole numbers print as integers, others shortest.
using FormatArgument = std::variant<int64_t, double, std::string>;

/// Fills "{index}" and "{index:pattern}" items, as in "{0:00}:{1:00}"; "{{" and "}}" are braces.
/// A missing argument leaves the item as written.
std::string FormatComposite(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

} // namespace platform
