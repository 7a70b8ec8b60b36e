#include "secure_store/base64.h"

#include <sodium.h>

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    // The encoded length includes the terminating zero that sodium writes.
    const size_t encodedLength = sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string text(encodedLength, '\0');
    sodium_bin2base64(text.data(), encodedLength, bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

bool DecodeBase64(std::string_view text, std::vector<uint8_t>& bytes) {
    bytes.resize(text.size() / 4 * 3 + 3);
    size_t decodedLength = 0;
    // Without an end pointer sodium refuses any text it cannot consume whole.
    const int result = sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &decodedLength, nullptr,
                                         sodium_base64_VARIANT_ORIGINAL);
    if (result != 0) {
        bytes.clear();
        return false;
    }
    bytes.resize(decodedLength);
    return true;
}
