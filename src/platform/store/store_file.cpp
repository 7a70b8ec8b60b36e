#include "platform/store/store_file.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/store/save_folder.h"

namespace platform {

/// Why a store file could not be used. Outside the anonymous namespace, because the
/// `StoreFile::Attempt` that carries it has linkage of its own.
enum class StoreTrouble { None, Damaged, Unavailable };

namespace {

/// Version of the file's layout, kept in the file's user version.
constexpr const char* formatVersion = "1";

/// `ANY` in a strict table keeps each value's own kind: integer, real or text.
constexpr const char* createSchema =
    "BEGIN;"
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

/// Files SQLite keeps beside the store while it is open.
constexpr const char* companionSuffixes[] = {"-wal", "-shm"};

/// Only what SQLite itself reports as damage moves a file aside: a file that cannot be opened
/// may be intact (its journal blocked, its permissions changed) and is left as it is.
StoreTrouble troubleOf(int resultCode) { return IsDamage(resultCode) ? StoreTrouble::Damaged : StoreTrouble::Unavailable; }

/// Less room than this on the store's disk counts as none: SQLite needs pages for its journal.
constexpr std::uintmax_t fullDisk = 64 * 1024;

/// What went wrong, for a person: SQLite reports a disk with no room left as an I/O error when
/// it meets it making its journal.
std::string reasonOf(int resultCode, const std::filesystem::path& path) {
    const int primary = resultCode & 0xff;
    std::error_code failure;
    const auto room = std::filesystem::space(path.parent_path(), failure);
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && !failure && room.available < fullDisk)) return "the disk is full";
    return ResultText(resultCode);
}

bool writable(const std::filesystem::path& folder) { return access(folder.c_str(), W_OK) == 0; }

// The suffix follows the whole file name, extension included, as SQLite names its companions:
// `store.sqlite3` gives `store.sqlite3-wal`.
std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// A name is also taken when only a journal bears it, since a database moved there would be paired
// with that foreign journal.
bool taken(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) return true;
    for (const char* suffix : companionSuffixes)
        if (std::filesystem::exists(withSuffix(path, suffix), ignored)) return true;
    return false;
}

/// Moves the file and its journal aside. A journal left behind would be replayed into the new file.
bool moveAside(const std::filesystem::path& path, const std::filesystem::path& target, std::string& error) {
    std::error_code failure;
    // The database goes first: when this rename fails, nothing has changed and the file still sits
    // beside its journal.
    std::filesystem::rename(path, target, failure);
    if (failure) {
        error = "it could not be moved aside: " + failure.message();
        return false;
    }
    for (const char* suffix : companionSuffixes) {
        const auto companion = withSuffix(path, suffix);
        if (!std::filesystem::exists(companion, failure)) continue;
        // The journal takes the target's name with its own suffix, so the moved database can still
        // be opened together with its last writes.
        std::filesystem::rename(companion, withSuffix(target, suffix), failure);
        if (failure) {
            // The database has already moved by now, so the message names both places. Returning
            // false keeps `Open` from starting a new file next to the old journal.
            error = "it was moved to '" + target.string() + "' but its journal '" + companion.string() + "' could not be: " + failure.message();
            return false;
        }
    }
    return true;
}

/// A name beside the file, stamped with the time, that no earlier damaged file has taken.
std::filesystem::path damagedName(const std::filesystem::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path.stem().string() + ".damaged-" + stamp;
    const std::string extension = path.extension().string();
    std::filesystem::path target = path.parent_path() / (base + extension);
    // Two damaged files within the same second differ by a counter: after
    // `store.damaged-20260102-153000.sqlite3` comes `store.damaged-20260102-153000-2.sqlite3`.
    for (int copy = 2; taken(target); ++copy) target = path.parent_path() / (base + "-" + std::to_string(copy) + extension);
    return target;
}

const char* const memoryOnly = "; this run keeps its saves in memory only";

} // namespace

// The outcome of one attempt: `file` is set only when `trouble` is None, otherwise `reason` holds
// the text for the log line.
struct StoreFile::Attempt {
    std::unique_ptr<StoreFile> file;
    StoreTrouble trouble = StoreTrouble::None;
    std::string reason;
};

std::unique_ptr<StoreFile> StoreFile::Open(const std::filesystem::path& path, std::vector<KeyValueStore::Entry>& entries) {
    const bool readOnly = !writable(path.parent_path());
    Attempt attempt = TryOpen(path, readOnly, entries);
    if (attempt.trouble == StoreTrouble::None) return std::move(attempt.file);
    const std::string where = "the save store '" + path.string() + "'";
    if (attempt.trouble == StoreTrouble::Unavailable) {
        Log::Error(where + " cannot be used (" + attempt.reason + ")" + memoryOnly);
        return nullptr;
    }
    const auto target = damagedName(path);
    std::string error;
    if (!moveAside(path, target, error)) {
        Log::Error(where + " is damaged (" + attempt.reason + ") and " + error + memoryOnly);
        return nullptr;
    }
    const std::string damage = where + " is damaged (" + attempt.reason + "); it was moved to '" + target.string() + "'";
    entries.clear();
    attempt = TryOpen(path, readOnly, entries);
    if (attempt.trouble != StoreTrouble::None) {
        Log::Error(damage + ", but a new store cannot be started (" + attempt.reason + ")" + memoryOnly);
        return nullptr;
    }
    Log::Error(damage + " and the game starts with an empty store");
    return std::move(attempt.file);
}

StoreFile::Attempt StoreFile::TryOpen(const std::filesystem::path& path, bool readOnly, std::vector<KeyValueStore::Entry>& entries) {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path, ignored);
    std::string error;
    if (!existed && readOnly) return {nullptr, StoreTrouble::Unavailable, "its folder is read-only and holds no store yet"};
    if (!existed && !CreateOwnerOnlyFile(path, error)) return {nullptr, StoreTrouble::Unavailable, error};

    std::unique_ptr<StoreFile> file(new StoreFile(path, readOnly));
    SqliteDatabase& database = file->m_database;
    auto failure = [&](int resultCode) { return Attempt{nullptr, troubleOf(resultCode), reasonOf(resultCode, path)}; };

    int result = readOnly ? database.OpenUnchanging(path) : database.Open(path);
    if (result != SQLITE_OK) return failure(result);
    if (!readOnly) {
        std::string mode;
        if ((result = database.QueryText("PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return failure(result);
        if (mode != "wal") return {nullptr, StoreTrouble::Unavailable, "the journal cannot be written beside it"};
        if ((result = database.Execute("PRAGMA synchronous = NORMAL")) != SQLITE_OK) return failure(result);
    }
    std::string check;
    if ((result = file->CheckPages(check)) != SQLITE_OK) return failure(result);
    if (check != "ok") return {nullptr, StoreTrouble::Damaged, check};

    bool damaged = false;
    std::string reason;
    if ((result = file->PrepareSchema(damaged, reason)) != SQLITE_OK) return failure(result);
    if (damaged) return {nullptr, StoreTrouble::Damaged, reason};
    if ((result = file->PrepareStatements()) != SQLITE_OK) {
        if ((result & 0xff) == SQLITE_ERROR) return {nullptr, StoreTrouble::Damaged, "its table of entries is missing or not a store's"};
        return failure(result);
    }
    size_t skipped = 0;
    if ((result = file->ReadEntries(entries, skipped)) != SQLITE_OK) {
        entries.clear();
        return failure(result);
    }
    if (skipped > 0) {
        Log::Warning("the save store '" + path.string() + "': " + std::to_string(skipped) +
                     " entries hold neither an integer, a float nor a text and are ignored");
    }
    return {std::move(file), StoreTrouble::None, {}};
}

int StoreFile::CheckPages(std::string& verdict) {
    SqliteStatement check;
    // The 3 limits how many problems SQLite reports.
    int result = m_database.Prepare("PRAGMA quick_check(3)", check);
    if (result != SQLITE_OK) return result;
    verdict.clear();
    while ((result = check.Step()) == SQLITE_ROW) {
        std::string_view finding = check.columnText(0);
        // The first finding comes after a heading line naming the database.
        if (finding.starts_with("***")) finding.remove_prefix(std::min(finding.size(), finding.find('\n') + 1));
        // A heading without a line break is kept whole: `find` gives npos, npos + 1 wraps to 0 and
        // nothing is cut. An empty finding adds no separator.
        if (!finding.empty()) verdict += (verdict.empty() ? "" : "; ") + std::string(finding);
    }
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    // A check that stops on damage after naming some is a verdict too.
    return result == SQLITE_DONE || !verdict.empty() ? SQLITE_OK : result;
}

// Finding a file that is not a store sets `damaged` but still returns SQLITE_OK, because the
// queries themselves worked; the caller has to look at both.
int StoreFile::PrepareSchema(bool& damaged, std::string& reason) {
    std::string version;
    int result = m_database.QueryText("PRAGMA user_version", version);
    if (result != SQLITE_OK) return result;
    if (version == formatVersion) return SQLITE_OK;
    std::string tables;
    if ((result = m_database.QueryText("SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK) return result;
    // A new database has version 0 and an empty schema. Table and version are written in one
    // transaction, so a run killed in between leaves the file looking new, and the next start
    // fills it.
    if (version == "0" && tables == "0") return m_database.Execute(createSchema);
    damaged = true;
    reason = version == "0" ? "it is a database of something else" : "it has the unknown format version " + version;
    return SQLITE_OK;
}

int StoreFile::PrepareStatements() {
    int result = SQLITE_OK;
    // After the first failure the remaining calls do nothing, so the code returned is that of the
    // statement that failed.
    auto prepare = [&](const char* sql, SqliteStatement& statement) {
        if (result == SQLITE_OK) result = m_database.Prepare(sql, statement);
    };
    // IMMEDIATE takes the write lock at once, so a file held by another process fails here and not
    // halfway through the changes.
    prepare("BEGIN IMMEDIATE", m_begin);
    prepare("COMMIT", m_commit);
    prepare("ROLLBACK", m_rollback);
    prepare("INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value", m_put);
    prepare("DELETE FROM entries WHERE key = ?1", m_remove);
    prepare("DELETE FROM entries", m_removeAll);
    return result;
}

int StoreFile::ReadEntries(std::vector<KeyValueStore::Entry>& entries, size_t& skipped) {
    SqliteStatement select;
    int result = m_database.Prepare("SELECT key, value FROM entries", select);
    if (result != SQLITE_OK) return result;
    while ((result = select.Step()) == SQLITE_ROW) {
        std::string key(select.columnText(0));
        switch (select.columnType(1)) {
            case SQLITE_INTEGER: {
                const int64_t number = select.columnInteger(1);
                // SQLite integers have 64 bits: 3000000000 exceeds the `int` limit of 2147483647
                // and is skipped, not cut down to another number.
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                    ++skipped;
                    break;
                }
                entries.push_back({std::move(key), static_cast<int>(number)});
                break;
            }
            case SQLITE_FLOAT: entries.push_back({std::move(key), static_cast<float>(select.columnReal(1))}); break;
            case SQLITE_TEXT: entries.push_back({std::move(key), std::string(select.columnText(1))}); break;
            default: ++skipped; break;
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool StoreFile::Write(bool clearFirst, const StoreChanges& changes, std::string& error) {
    int result = m_begin.Run();
    if (result == SQLITE_OK && clearFirst) result = m_removeAll.Run();
    for (auto it = changes.begin(); result == SQLITE_OK && it != changes.end(); ++it) {
        result = it->second ? Put(it->first, *it->second) : Remove(it->first);
    }
    if (result == SQLITE_OK) result = m_commit.Run();
    if (result == SQLITE_OK) return true;
    error = reasonOf(result, m_path);
    m_rollback.Run();
    return false;
}

// Each alternative is bound as its own SQLite kind, from which `ReadEntries` later tells int,
// float and text apart.
int StoreFile::Put(const std::string& key, const KeyValueStore::Value& value) {
    m_put.BindText(1, key);
    if (const int* number = std::get_if<int>(&value)) m_put.BindInteger(2, *number);
    else if (const float* real = std::get_if<float>(&value)) m_put.BindReal(2, *real);
    else m_put.BindText(2, std::get<std::string>(value));
    return m_put.Run();
}

int StoreFile::Remove(const std::string& key) {
    m_remove.BindText(1, key);
    return m_remove.Run();
}

} // namespace platform
