#pragma once

#include <string>
#include <string_view>

/// UTF-16 code units of UTF-8 text; malformed UTF-8 sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

/// UTF-8 text of UTF-16 code units; a surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

/// The text is plain ASCII, so its bytes are also its UTF-16 code units.
bool IsAscii(std::string_view text);
