#pragma once

#include <optional>
#include <string>

#include "platform/store/key_value_store.h"
#include "platform/store/sqlite_database.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace store_testing {

/// An engine test with an empty save folder of its own; the store starts and ends in memory.
class StoreTest : public testing_support::EngineTest {
protected:
    StoreTest() { platform::KeyValueStore::UseMemoryOnly(); }
    ~StoreTest() override { platform::KeyValueStore::UseMemoryOnly(); }

    std::filesystem::path storeFile() const { return folder / std::string(platform::KeyValueStore::fileName); }

    /// What a later run of the game finds: the store closed, forgotten and opened again.
    void Reopen() {
        platform::KeyValueStore::UseMemoryOnly();
        ASSERT_TRUE(platform::KeyValueStore::Open(folder.path()));
    }

    /// The entry as the file holds it right now, read by a connection of its own:
    /// "integer 5", "real 2.5", "text abc", or nothing.
    std::optional<std::string> FileEntry(const std::string& key) const {
        platform::SqliteDatabase database;
        platform::SqliteStatement select;
        if (database.Open(storeFile()) != SQLITE_OK) return std::nullopt;
        if (database.Prepare("SELECT typeof(value), value FROM entries WHERE key = ?1", select) != SQLITE_OK) return std::nullopt;
        select.BindText(1, key);
        if (select.Step() != SQLITE_ROW) return std::nullopt;
        return std::string(select.columnText(0)) + " " + std::string(select.columnText(1));
    }

    testing_support::TempFolder folder;
};

} // namespace store_testing
