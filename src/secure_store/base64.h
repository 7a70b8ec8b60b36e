#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Standard Base64 text (A-Z, a-z, 0-9, '+', '/', '=' fill) of `bytes`.
std::string EncodeBase64(std::span<const uint8_t> bytes);

/// Strict decoding of standard Base64 into `bytes`: false for any character outside the
/// alphabet, a wrong fill or a length that is not a multiple of four.
bool DecodeBase64(std::string_view text, std::vector<uint8_t>& bytes);
