#include "platform/store/key_value_store.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

std::map<std::string, KeyValueStore::Value, std::less<>>& entries() {
    static std::map<std::string, KeyValueStore::Value, std::less<>> values;
    return values;
}

template <class T>
T getAs(std::string_view key, T defaultValue) {
    const auto found = entries().find(key);
    if (found == entries().end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

} // namespace

bool KeyValueStore::HasKey(std::string_view key) { return entries().find(key) != entries().end(); }
int KeyValueStore::GetInt(std::string_view key, int defaultValue) { return getAs<int>(key, defaultValue); }
float KeyValueStore::GetFloat(std::string_view key, float defaultValue) { return getAs<float>(key, defaultValue); }
std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return getAs<std::string>(key, std::string(defaultValue));
}
void KeyValueStore::SetInt(std::string_view key, int value) { entries().insert_or_assign(std::string(key), value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { entries().insert_or_assign(std::string(key), value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    entries().insert_or_assign(std::string(key), std::string(value));
}
void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = entries().find(key);
    if (found != entries().end()) entries().erase(found);
}
void KeyValueStore::DeleteAll() { entries().clear(); }
void KeyValueStore::Save() {}
std::vector<KeyValueStore::Entry> KeyValueStore::Entries() {
    std::vector<Entry> all;
    for (const auto& [key, value] : entries()) all.push_back({key, value});
    return all;
}
void KeyValueStore::UseMemoryOnly() { entries().clear(); }

} // namespace platform
