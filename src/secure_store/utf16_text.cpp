/*
 * Converts text between UTF-8 and UTF-16 code units, putting U+FFFD in place of malformed input.
 * Both directions finish in the library's unchecked routines, which do not test what they are
 * given, so validation or surrogate pairing has to come first.
 */
#include "secure_store/utf16_text.h"

#include <iterator>

#include <utf8.h>

namespace {

constexpr uint32_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

bool IsAscii(std::string_view text) {
    // Where char is signed, a byte such as 0xC3 would compare as negative without the cast and
    // pass as ASCII.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    // UTF-16 never needs more units than UTF-8 has bytes.
    units.reserve(utf8.size());
    if (IsAscii(utf8)) {
        for (const char c : utf8) units.push_back(static_cast<char16_t>(c));
        return units;
    }
    if (utf8::is_valid(utf8.begin(), utf8.end())) {
        utf8::unchecked::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(units));
        return units;
    }
    std::string repaired;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(repaired), replacementCharacter);
    utf8::unchecked::utf8to16(repaired.begin(), repaired.end(), std::back_inserter(units));
    return units;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    auto out = std::back_inserter(text);
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        uint32_t codePoint = unit;
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            // Each surrogate carries ten bits of the offset above 0x10000: 0xD83D 0xDE00 gives
            // 0x10000 + 0xF400 + 0x200 = 0x1F600.
            codePoint = 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) + (static_cast<uint32_t>(utf16[i + 1]) - 0xDC00);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            codePoint = replacementCharacter;
        }
        out = utf8::unchecked::append(codePoint, out);
    }
    return text;
}
