/*
 * XORs text with a repeating key, over bytes when both are ASCII and over UTF-16 units otherwise.
 */
#include "secure_store/orvik_secure_string.h"

#include "secure_store/secure_store_settings.h"
#include "secure_store/utf16_text.h"

std::string OrvikSecureString::EncryptDecrypt(std::string_view value, std::string_view key) {
    if (value.empty()) return {};
    if (key.empty()) key = SecureStoreSettings::current().defaultKey;
    // With no default key either, the text comes back unchanged; this also keeps the modulo below
    // from dividing by zero.
    if (key.empty()) return std::string(value);
    if (IsAscii(value) && IsAscii(key)) {
        // ASCII XOR ASCII stays ASCII, so the bytes are the code units throughout.
        std::string result(value);
        // For example, 'A' (0x41) with '1' (0x31) gives 'p' (0x70).
        for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
        return result;
    }
    std::u16string units = ToUtf16(value);
    const std::u16string keyUnits = ToUtf16(key);
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
    return ToUtf8(units);
}
