#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/key_value_store.h"
#include "platform/store/sqlite_database.h"
#include "platform/core/text_hash.h"

namespace platform {

/// Writes waiting for the file: each key with its new value, or nothing for a deleted key.
using StoreChanges = TextMap<std::optional<KeyValueStore::Value>>;

/// The SQLite file behind the key-value store: one table of entries in a write-ahead journal,
/// changed only in whole transactions, so a killed game never leaves half a write behind.
class StoreFile {
public:
    /// Opens the file at `path`, creating it readable by its owner only when missing, and reads
    /// every entry into `entries`. A damaged or unreadable file is moved aside, under a name such
    /// as `store.damaged-20260102-153000.sqlite3`, with one error line, and a new one is started. nullptr, after one error line, when no file can be used.
    static std::unique_ptr<StoreFile> Open(const std::filesystem::path& path, std::vector<KeyValueStore::Entry>& entries);

    /// Applies `changes` in one transaction, after removing every entry when `clearFirst`;
    /// false with `error` set when the file is left as it was.
    bool Write(bool clearFirst, const StoreChanges& changes, std::string& error);

    const std::filesystem::path& path() const { return m_path; }
    /// The file's folder cannot be written: its entries were read, and nothing is written.
    bool readOnly() const { return m_readOnly; }

private:
    struct Attempt;
    StoreFile(std::filesystem::path path, bool readOnly) : m_path(std::move(path)), m_readOnly(readOnly) {}
    static Attempt TryOpen(const std::filesystem::path& path, bool readOnly, std::vector<KeyValueStore::Entry>& entries);
    /// SQLite's quick check of every page: "ok", or its first findings.
    int CheckPages(std::string& verdict);
    int PrepareSchema(bool& damaged, std::string& reason);
    int PrepareStatements();
    int ReadEntries(std::vector<KeyValueStore::Entry>& entries, size_t& skipped);
    int Put(const std::string& key, const KeyValueStore::Value& value);
    int Remove(const std::string& key);

    std::filesystem::path m_path;
    bool m_readOnly = false;
    SqliteDatabase m_database;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    SqliteStatement m_put;
    SqliteStatement m_remove;
    SqliteStatement m_removeAll;
};

} // namespace platform
