#include "platform/store/sqlite_database.h"

#include <cstdio>

#include <utility>

namespace platform {

namespace {

// How long a call waits for another connection's lock before it gives up with SQLITE_BUSY.
constexpr int busyTimeoutMilliseconds = 250;

} // namespace

// The source is left null, so only one object finalises the statement; finalising null does
// nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : m_statement(std::exchange(other.m_statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

// Parameter indexes start at 1, column indexes at 0. SQLITE_TRANSIENT makes SQLite copy the text,
// so the view need not outlive this call.
void SqliteStatement::BindText(int index, std::string_view text) {
    sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInteger(int index, int64_t value) { sqlite3_bind_int64(m_statement, index, value); }

void SqliteStatement::BindReal(int index, double value) { sqlite3_bind_double(m_statement, index, value); }

int SqliteStatement::Step() { return sqlite3_step(m_statement); }

// For statements whose rows do not matter: steps to the end, then resets so the statement can be
// bound and run again. SQLITE_DONE becomes SQLITE_OK, so callers compare with one success code.
int SqliteStatement::Run() {
    int result = Step();
    while (result == SQLITE_ROW) result = Step();
    Reset();
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
    // A reset alone keeps the old bindings; clearing them stops a value from leaking into the next
    // run.
    sqlite3_clear_bindings(m_statement);
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(m_statement, column); }

int64_t SqliteStatement::columnInteger(int column) const { return sqlite3_column_int64(m_statement, column); }

double SqliteStatement::columnReal(int column) const { return sqlite3_column_double(m_statement, column); }

// The view points into SQLite's memory and ends with the next step, reset or finalise, so copy it
// to keep it. A NULL column gives an empty view.
std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // Asked after the text, because fetching the text may convert the column and change its size.
    const int bytes = sqlite3_column_bytes(m_statement, column);
    return text ? std::string_view(text, static_cast<size_t>(bytes)) : std::string_view();
}

SqliteDatabase::~SqliteDatabase() { Close(); }

int SqliteDatabase::Open(const std::filesystem::path& path) { return OpenWith(path.string(), SQLITE_OPEN_READWRITE); }

int SqliteDatabase::OpenUnchanging(const std::filesystem::path& path) {
    // A file name in a URI escapes the characters that would end it or start a parameter.
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return OpenWith(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

int SqliteDatabase::OpenWith(const std::string& name, int flags) {
    Close();
    const int result = sqlite3_open_v2(name.c_str(), &m_database, flags, nullptr);
    if (m_database) {
        sqlite3_extended_result_codes(m_database, 1);
        sqlite3_busy_timeout(m_database, busyTimeoutMilliseconds);
    }
    return result;
}

void SqliteDatabase::Close() {
    // Every statement is finalised by its owner first; close_v2 copes if one is late.
    if (m_database) sqlite3_close_v2(m_database);
    m_database = nullptr;
}

int SqliteDatabase::Prepare(std::string_view sql, SqliteStatement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(m_database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    // Assigning finalises whatever the statement held before; after a failed prepare it holds
    // null.
    statement = SqliteStatement(prepared);
    return result;
}

int SqliteDatabase::Execute(const char* sql) { return sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr); }

// Gives the first column of the first row. A query without rows succeeds with empty text.
int SqliteDatabase::QueryText(const char* sql, std::string& text) {
    SqliteStatement statement;
    int result = Prepare(sql, statement);
    if (result != SQLITE_OK) return result;
    text.clear();
    result = statement.Step();
    if (result == SQLITE_ROW) {
        // Copied into the caller's string before the local statement is finalised on return.
        text = statement.columnText(0);
        return SQLITE_OK;
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string SqliteDatabase::errorMessage() const { return m_database ? sqlite3_errmsg(m_database) : "out of memory"; }

bool IsDamage(int resultCode) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    switch (resultCode & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return true;
        default: return false;
    }
}

std::string ResultText(int resultCode) { return sqlite3_errstr(resultCode); }

} // namespace platform
