#include "platform/store/key_value_store.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/save_folder.h"
#include "platform/store/save_folder_lock.h"
#include "platform/store/store_file.h"

namespace platform {

namespace {

struct StoreState {
    TextMap<KeyValueStore::Value> entries;
    /// Writes not yet in the file; only kept while a file is open.
    StoreChanges changes;
    bool clearFile = false;
    std::unique_ptr<StoreFile> file;
    SaveFolderLock lock;
    std::filesystem::path folder;
    bool writeFailing = false;
    uint64_t fileWrites = 0;
    /// The slot chosen, as `KeyValueStore::slotKey` keeps it.
    int slot = 1;
    std::function<std::string(std::string_view)> keyName;

    /// A program that ends without closing the store still gets its writes saved; nothing is
    /// logged this late, as the log may already be gone.
    ~StoreState() {
        // The destructor body runs before the members are destroyed, so the file and the pending
        // changes are still usable here.
        std::string ignored;
        if (file) file->Write(clearFile, changes, ignored);
    }
};

// Built on first use, so it is ready however early in the program the store is called.
StoreState& state() {
    static StoreState store;
    return store;
}

std::vector<std::string>& sharedPrefixes() {
    static std::vector<std::string> prefixes{std::string(KeyValueStore::slotKey)};
    return prefixes;
}

bool isShared(std::string_view key) {
    const auto& prefixes = sharedPrefixes();
    return std::any_of(prefixes.begin(), prefixes.end(), [key](const std::string& prefix) { return key.starts_with(prefix); });
}

std::string slotPrefix(int slot) { return "slot " + std::to_string(slot) + ":"; }

/// The slot a stored key is kept for, and the key as that slot knows it.
struct SlotKey {
    int slot = 1;
    std::string_view key;
};

SlotKey slotOf(std::string_view stored) {
    constexpr std::string_view marker = "slot ";
    if (!stored.starts_with(marker)) return {1, stored};
    const size_t colon = stored.find(':');
    if (colon == std::string_view::npos || colon == marker.size()) return {1, stored};
    int slot = 0;
    for (const char digit : stored.substr(marker.size(), colon - marker.size())) {
        if (digit < '0' || digit > '9' || slot > 1000) return {1, stored};
        slot = slot * 10 + (digit - '0');
    }
    return slot >= 2 ? SlotKey{slot, stored.substr(colon + 1)} : SlotKey{1, stored};
}

/// Whether a stored key is among the entries `slot` reads.
bool readBy(int slot, std::string_view stored) {
    const SlotKey kept = slotOf(stored);
    if (kept.slot == 1 && isShared(stored)) return true;
    return kept.slot == slot && (slot == 1 || !isShared(kept.key));
}

/// Runs `use` with the key under which the chosen slot keeps `key`.
template <class Use>
decltype(auto) withStoredKey(std::string_view key, Use&& use) {
    const int slot = state().slot;
    if (slot == 1 || isShared(key)) return use(key);
    const std::string stored = slotPrefix(slot) + std::string(key);
    return use(std::string_view(stored));
}

template <class T>
T getAs(std::string_view key, T defaultValue) {
    const auto& entries = state().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    // The stored kind must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a",
    // 1.5f) gives 1.5.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

// Records the latest state of a key for the next Save, where nullopt means deleted. Setting one
// key to 1, 2 and 3 within a frame leaves a single change, 3. Without a file nothing is recorded,
// so the list cannot grow in a memory-only run.
void remember(std::string_view key, std::optional<KeyValueStore::Value> value) {
    StoreState& store = state();
    if (!store.file) return;
    const auto found = store.changes.find(key);
    if (found != store.changes.end()) found->second = std::move(value);
    else store.changes.emplace(std::string(key), std::move(value));
}

template <class T>
void set(std::string_view key, T value) {
    auto& entries = state().entries;
    const auto found = entries.find(key);
    if (found != entries.end()) found->second = value;
    else entries.emplace(std::string(key), value);
    // The entry above took a copy; the value itself is moved away here, so this must stay the last
    // use of it.
    remember(key, KeyValueStore::Value(std::move(value)));
}

/// The error line for changes that are lost as the store closes without being able to write them.
std::string unsavedChanges(const StoreState& store) {
    constexpr size_t namedKeys = 10;
    std::vector<std::string> keys;
    for (const auto& [key, change] : store.changes) {
        const SlotKey kept = slotOf(key);
        const std::string name = store.keyName ? store.keyName(kept.key) : std::string(kept.key);
        keys.push_back(kept.slot == 1 ? name : slotPrefix(kept.slot) + name);
    }
    std::sort(keys.begin(), keys.end());
    std::string lost = store.clearFile ? "the deletion of every entry" : "";
    for (size_t i = 0; i < std::min(keys.size(), namedKeys); ++i) lost += (lost.empty() ? "'" : ", '") + keys[i] + "'";
    if (keys.size() > namedKeys) lost += " and " + std::to_string(keys.size() - namedKeys) + " more";
    return "the save store '" + store.file->path().string() + "' cannot be written as the game closes; not saved: " + lost;
}

} // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return withStoredKey(key, [](std::string_view stored) { return state().entries.contains(stored); });
}
std::optional<KeyValueStore::Value> KeyValueStore::Get(std::string_view key) {
    return withStoredKey(key, [](std::string_view stored) -> std::optional<Value> {
        const auto found = state().entries.find(stored);
        if (found == state().entries.end()) return std::nullopt;
        return found->second;
    });
}
int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    return withStoredKey(key, [defaultValue](std::string_view stored) { return getAs<int>(stored, defaultValue); });
}
float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return withStoredKey(key, [defaultValue](std::string_view stored) { return getAs<float>(stored, defaultValue); });
}
std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return withStoredKey(key, [defaultValue](std::string_view stored) {
        const auto& entries = state().entries;
        const auto found = entries.find(stored);
        if (found != entries.end())
            if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
        return std::string(defaultValue);
    });
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    withStoredKey(key, [value](std::string_view stored) { set(stored, value); });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Error("the store cannot keep NaN under '" + std::string(key) + "'; the entry stays as it was");
        return;
    }
    withStoredKey(key, [value](std::string_view stored) { set(stored, value); });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    withStoredKey(key, [value](std::string_view stored) { set(stored, std::string(value)); });
}

void KeyValueStore::DeleteKey(std::string_view key) {
    withStoredKey(key, [](std::string_view stored) {
        auto& entries = state().entries;
        const auto found = entries.find(stored);
        if (found == entries.end()) return;
        entries.erase(found);
        remember(stored, std::nullopt);
    });
}

void KeyValueStore::DeleteAll() {
    StoreState& store = state();
    store.entries.clear();
    store.changes.clear();
    store.clearFile = store.file != nullptr;
    store.slot = 1;
}

void KeyValueStore::ShareAmongSlots(std::string_view prefix) {
    auto& prefixes = sharedPrefixes();
    if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) prefixes.emplace_back(prefix);
}

int KeyValueStore::slot() { return state().slot; }

void KeyValueStore::UseSlot(int slot) {
    if (slot < 1) {
        Log::Error("there is no save slot " + std::to_string(slot) + "; slots are numbered from 1");
        return;
    }
    state().slot = slot;
    set(slotKey, slot);
}

void KeyValueStore::DeleteSlot(int slot) {
    auto& entries = state().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        const SlotKey kept = slotOf(it->first);
        if (kept.slot != slot || isShared(kept.key)) {
            ++it;
            continue;
        }
        remember(it->first, std::nullopt);
        it = entries.erase(it);
    }
}

bool KeyValueStore::SlotHasEntries(int slot) {
    const auto& entries = state().entries;
    return std::any_of(entries.begin(), entries.end(), [slot](const auto& entry) {
        const SlotKey kept = slotOf(entry.first);
        return kept.slot == slot && !isShared(kept.key);
    });
}

void KeyValueStore::Save() {
    StoreState& store = state();
    if (!store.file || store.file->readOnly() || (store.changes.empty() && !store.clearFile)) return;
    std::string error;
    if (!store.file->Write(store.clearFile, store.changes, error)) {
        if (!store.writeFailing) {
            Log::Error("the save store '" + store.file->path().string() + "' cannot be written (" + error +
                       "); the changes are kept and written as soon as it can be");
        }
        store.writeFailing = true;
        return;
    }
    if (store.writeFailing) Log::Info("the save store '" + store.file->path().string() + "' is written again");
    store.writeFailing = false;
    store.changes.clear();
    store.clearFile = false;
    ++store.fileWrites;
}

uint64_t KeyValueStore::fileWrites() { return state().fileWrites; }

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() { return Entries(state().slot); }

std::vector<KeyValueStore::Entry> KeyValueStore::Entries(int slot) {
    std::vector<Entry> all;
    for (const auto& [key, value] : state().entries)
        if (readBy(slot, key)) all.push_back({std::string(slotOf(key).key), value});
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return all;
}

void KeyValueStore::UseMemoryOnly() {
    Close();
    state().entries.clear();
    state().slot = 1;
}

bool KeyValueStore::Open(const std::filesystem::path& folder) {
    Close();
    StoreState& store = state();
    store.entries.clear();
    store.slot = 1;
    if (folder.empty()) {
        Log::Error("there is no save folder (no home folder, and no --save-dir given); this run keeps its saves in memory only");
        return false;
    }
    std::string error;
    if (!SaveFolder::Create(folder, error)) {
        Log::Error(error + "; this run keeps its saves in memory only");
        return false;
    }
    store.folder = folder;
    if (!store.lock.Take(folder, error)) {
        Log::Error(error + "; this run keeps its saves in memory only");
        return false;
    }
    std::vector<Entry> loaded;
    store.file = StoreFile::Open(folder / fileName, loaded);
    if (!store.file) store.lock.Release();
    if (store.file && store.file->readOnly()) {
        Log::Error("the save folder '" + folder.string() + "' is read-only: the saves in it are read, and this run keeps its changes in memory only");
    }
    for (auto& entry : loaded) store.entries.insert_or_assign(std::move(entry.key), std::move(entry.value));
    store.slot = std::max(1, getAs<int>(slotKey, 1));
    return store.file != nullptr;
}

bool KeyValueStore::Close() {
    Save();
    StoreState& store = state();
    const bool lost = store.file && !store.file->readOnly() && (store.clearFile || !store.changes.empty());
    if (lost) Log::Error(unsavedChanges(store));
    store.file.reset();
    store.lock.Release();
    store.changes.clear();
    store.clearFile = false;
    store.writeFailing = false;
    store.folder.clear();
    return !lost;
}

void KeyValueStore::SetKeyNames(std::function<std::string(std::string_view)> name) { state().keyName = std::move(name); }

const std::filesystem::path& KeyValueStore::folder() { return state().folder; }

bool KeyValueStore::isPersistent() { return state().file && !state().file->readOnly(); }

} // namespace platform
