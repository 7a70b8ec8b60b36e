/*
 * Turns numbers into text and back without the locale, on top of to_chars and from_chars.
 * FormatNumber rounds the value to a whole count of its smallest shown place, splits those digits
 * at the decimal point and deals them out to the places of the pattern. FormatComposite scans its
 * pattern once and hands each valid item to formatArgument, which picks between FormatNumber and
 * plain text. Malformed items are copied through rather than reported.
 */
#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace platform {

namespace {

template <class T>
std::string shortest(T value) {
    // to_chars would write "nan" and "inf"; from_chars ignores case and accepts these longer
    // spellings, so they still parse back.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
bool parseWhole(std::string_view text, T& out) {
    // from_chars takes a leading minus but not a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to stop at the end of the text rejects "12px", and an out-of-range
    // number fails through `ec`; `out` is assigned after these checks.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

} // namespace

std::string ToText(float value) { return shortest(value); }
std::string ToText(double value) { return shortest(value); }
std::string ToText(int64_t value) { return std::to_string(value); }

bool ParseNumber(std::string_view text, float& out) { return parseWhole(text, out); }
bool ParseNumber(std::string_view text, double& out) { return parseWhole(text, out); }
bool ParseNumber(std::string_view text, int32_t& out) { return parseWhole(text, out); }
bool ParseNumber(std::string_view text, int64_t& out) { return parseWhole(text, out); }
bool ParseNumber(std::string_view text, uint32_t& out) {
    if (!text.empty() && text.front() == '-') return false;
    return parseWhole(text, out);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (std::isnan(value) || std::isinf(value)) return shortest(value);
    const size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);

    auto isPlace = [](char c) { return c == '0' || c == '#'; };
    int integerPlaces = 0;
    int leftmostZero = -1;  // counted from the right, 1 = units
    for (char c : integerPart)
        if (isPlace(c)) ++integerPlaces;
    {
        int fromRight = 0;
        for (auto it = integerPart.rbegin(); it != integerPart.rend(); ++it) {
            if (!isPlace(*it)) continue;
            ++fromRight;
            // Scanning from the right leaves the position of the leftmost "0", so places to its
            // right are padded even when written "#": "0##" gives 3 and shows 7 as "007". Without
            // a "0" it stays -1 and nothing is padded.
            if (*it == '0') leftmostZero = fromRight;
        }
    }
    int fractionPlaces = 0;
    int minimumFraction = 0;
    for (char c : fractionPart) {
        if (!isPlace(c)) continue;
        ++fractionPlaces;
        // Fraction digits up to the last "0" are kept and zeros after it may be trimmed: "0.0#"
        // gives 1, so 1.5 shows as "1.5", not "1.50".
        if (c == '0') minimumFraction = fractionPlaces;
    }
    if (integerPlaces == 0 && fractionPlaces == 0) {
        std::string literal;
        for (char c : pattern)
            if (c != '.') literal += c;
        return literal;
    }

    const double scale = std::pow(10.0, fractionPlaces);
    // From here the value is a whole number of its smallest place: 2.25 with "0.0" becomes 22.5,
    // rounds to 23, and is later split into "2" and "3".
    const double magnitude = std::round(std::fabs(value) * scale);  // std::round: halves away from zero
    // A value that rounds to zero loses its sign, so -0.04 with "0.0" shows "0.0".
    const bool negative = value < 0 && magnitude > 0;
    // Zero has no digits at all, so "#" shows nothing for it, while a "0" place gets its digit
    // from the padding below.
    std::string digits = magnitude < 1 ? std::string() : shortest(magnitude);
    // shortest() of a whole double can still use an exponent; spell it out.
    if (digits.find_first_of("e.") != std::string::npos) {
        // The largest double has 309 digits before the point, so they fit.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0);
        digits.assign(buffer, result.ptr);
    }
    // Leading zeros keep the split below in range: 0.05 with "0.00" has the digits "5", which
    // become "05", leaving an empty integer part.
    if (static_cast<int>(digits.size()) < fractionPlaces) digits.insert(0, static_cast<size_t>(fractionPlaces) - digits.size(), '0');
    std::string integerDigits = digits.substr(0, digits.size() - static_cast<size_t>(fractionPlaces));
    std::string fractionDigits = digits.substr(digits.size() - static_cast<size_t>(fractionPlaces));
    while (static_cast<int>(fractionDigits.size()) > minimumFraction && fractionDigits.back() == '0') fractionDigits.pop_back();
    if (static_cast<int>(integerDigits.size()) < leftmostZero)
        integerDigits.insert(0, static_cast<size_t>(leftmostZero) - integerDigits.size(), '0');

    // Integer places take digits from the right; the leftmost place also takes any extra digits.
    std::string out;
    int placeIndex = 0;
    const int digitCount = static_cast<int>(integerDigits.size());
    for (char c : integerPart) {
        if (!isPlace(c)) {
            out += c;
            continue;
        }
        const int placesToTheRight = integerPlaces - placeIndex - 1;
        if (placeIndex == 0) {
            // The first place takes whatever the places to its right do not need: 12345 with
            // "00:00" puts "12" here, then "3", ":", "4" and "5", giving "123:45". A number
            // shorter than the pattern gives it nothing.
            const int take = digitCount - placesToTheRight;
            if (take > 0) out += integerDigits.substr(0, static_cast<size_t>(take));
        } else {
            const int digitAt = digitCount - placesToTheRight - 1;
            if (digitAt >= 0) out += integerDigits[static_cast<size_t>(digitAt)];
        }
        ++placeIndex;
    }
    // A pattern such as ".00" has no place to carry the integer digits, so they go before the
    // point: 12.5 shows as "12.50".
    if (integerPlaces == 0) out += integerDigits;
    // The point is written only when fraction digits survive trimming, so 3 with "0.##" shows "3".
    if (!fractionDigits.empty()) {
        out += '.';
        size_t next = 0;
        for (char c : fractionPart) {
            if (!isPlace(c)) out += c;
            else if (next < fractionDigits.size()) out += fractionDigits[next++];
        }
    } else {
        for (char c : fractionPart)
            if (!isPlace(c)) out += c;
    }
    if (negative) {
        // The sign goes next to the number, after leading literals: -7 with " 000" shows " -007".
        const size_t firstDigit = out.find_first_of("0123456789");
        out.insert(firstDigit == std::string::npos ? 0 : firstDigit, 1, '-');
    }
    return out;
}

namespace {

std::string formatArgument(const FormatArgument& argument, std::string_view pattern) {
    // Text ignores the pattern.
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    const double number = std::holds_alternative<int64_t>(argument) ? static_cast<double>(std::get<int64_t>(argument)) : std::get<double>(argument);
    if (!pattern.empty()) return FormatNumber(number, pattern);
    // Printing straight from the integer keeps every digit, which the double above could not do
    // for very large values.
    if (const auto* whole = std::get_if<int64_t>(&argument)) return std::to_string(*whole);
    return shortest(number);
}

} // namespace

std::string FormatComposite(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    const std::vector<FormatArgument> args(arguments);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are handled before items, so "{{0}}" gives "{0}" and never looks up an
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = pattern.find('}', i);
        // An item that is never closed ends the scan, and the rest is copied as written.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        // Only the first colon separates index from pattern, so the pattern may hold more:
        // "{0:00:00}" with 130 gives "01:30".
        const size_t colon = item.find(':');
        int index = -1;
        // A bad, negative or too large index copies the item with its braces.
        if (!ParseNumber(item.substr(0, colon), index) || index < 0 || static_cast<size_t>(index) >= args.size()) {
            out += pattern.substr(i, close - i + 1);
        } else {
            out += formatArgument(args[static_cast<size_t>(index)], colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1));
        }
        i = close;
    }
    return out;
}

} // namespace platform
