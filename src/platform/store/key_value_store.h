#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The persistent key-value store: integers, floats and texts under text keys.
///
/// Process-wide, read from memory. Reading a key as another kind than it was stored gives the
/// caller's default. Writes are kept in memory and reach the store file in one transaction at
/// `Save`, which the engine calls at the end of every frame (`StoreFrameFlush`), at a scene
/// change and at exit; a game killed at any moment loses at most the writes of its last frame.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    /// The store file's name in the save folder.
    static constexpr std::string_view fileName = "store.sqlite3";

    static bool HasKey(std::string_view key);
    /// The entry under `key` of whatever kind it is; nothing when there is none.
    static std::optional<Value> Get(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    /// A NaN cannot be kept: it is refused with an error line and the entry stays as it was.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    /// Deletes every entry of every slot, shared ones too.
    static void DeleteAll();
    /// Writes everything set so far to lasting storage now, in one transaction. When the file
    /// cannot be written the changes stay pending for the next call (one error line).
    static void Save();
    /// How many times changes reached the file in this process: a host that must copy the file
    /// elsewhere after each write (a browser's storage) watches it.
    static uint64_t fileWrites();
    /// The entries of the chosen slot and those all slots share, sorted by key (for listing
    /// tools and tests).
    static std::vector<Entry> Entries();
    /// The same for any slot, without choosing it.
    static std::vector<Entry> Entries(int slot);

    /// Save slots. Keys are kept per slot: slot 1's as they are, so saves from before there
    /// were slots are slot 1's, and slot N's under "slot N:". Keys that begin with a prefix
    /// given to `ShareAmongSlots` (the game's options) are kept once for every slot, and so is
    /// the slot chosen, under `slotKey`: it holds at the next start.
    static constexpr std::string_view slotKey = "saveSlot";
    /// Keys beginning with `prefix` are the same in every slot; for the whole process.
    static void ShareAmongSlots(std::string_view prefix);
    /// The slot chosen, 1 until another is.
    static int slot();
    /// Chooses the slot that the keys read and write from now on (1 and up; another number is
    /// refused with an error line).
    static void UseSlot(int slot);
    /// Deletes every entry of a slot; what slots share stays.
    static void DeleteSlot(int slot);
    /// The slot holds an entry of its own.
    static bool SlotHasEntries(int slot);
    /// Forgets every entry held in memory and keeps nothing (tests start from here). An open
    /// file is saved and closed first.
    static void UseMemoryOnly();

    /// Keeps the store in `folder` (created readable by its owner only when missing): what
    /// memory holds is replaced by the file's entries. A damaged file is moved aside and the
    /// store starts empty. False, after one error line, when the store stays in memory only.
    static bool Open(const std::filesystem::path& folder);
    /// Saves and closes the file; the entries stay in memory, and later writes stay there only.
    /// False, after one error line naming them, when changes could not be written.
    static bool Close();
    /// How the error line of changes lost at close names a stored key: as the player's saves
    /// know it, for keys stored scrambled. Until set, keys are named as stored.
    static void SetKeyNames(std::function<std::string(std::string_view storedKey)> name);
    /// The save folder in use (also when its store file could not be opened); empty in memory.
    static const std::filesystem::path& folder();
    /// True while a file keeps the writes.
    static bool isPersistent();
};

} // namespace platform
