#pragma once

#include <string>
#include <string_view>

/// Scrambles text by XOR with a repeating key, one UTF-16 code unit at a time.
///
/// Applying it twice with the same key gives the text back. It hides text from a casual look;
/// it is not encryption.
class OrvikSecureString {
public:
    /// `value` XOR `key` (repeated), on UTF-16 code units; the settings' default key when `key`
    /// is empty. Empty text stays empty.
    static std::string EncryptDecrypt(std::string_view value, std::string_view key = {});
};
