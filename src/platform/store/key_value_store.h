#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The persistent key-value store: integers, floats and texts under text keys.
///
/// Process-wide, read from memory. Reading a key as another kind than it was stored gives the
/// caller's default.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes everything set so far to lasting storage now.
    static void Save();
    /// Every entry, sorted by key (for listing tools and tests).
    static std::vector<Entry> Entries();
    /// Forgets every entry held in memory and keeps nothing (tests start from here).
    static void UseMemoryOnly();
};

} // namespace platform
