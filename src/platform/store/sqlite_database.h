#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace platform {

/// A prepared SQL statement, finalised with its owner. Values are always bound, never
/// spliced into the text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    void BindText(int index, std::string_view text);
    void BindInteger(int index, int64_t value);
    void BindReal(int index, double value);
    /// One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    /// Runs a statement that returns no rows to its end and makes it ready for reuse.
    int Run();
    /// Makes the statement ready for its next use and forgets the bound values.
    void Reset();

    int columnType(int column) const;
    int64_t columnInteger(int column) const;
    double columnReal(int column) const;
    std::string_view columnText(int column) const;

private:
    friend class SqliteDatabase;
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    sqlite3_stmt* m_statement = nullptr;
};

/// An open SQLite database with extended result codes.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    /// Opens an existing file for reading and writing; a result code, SQLITE_OK on success.
    /// While another process holds the file, a write waits up to a quarter of a second.
    int Open(const std::filesystem::path& path);
    /// Opens an existing file for reading only, as a file nobody changes meanwhile: its folder
    /// cannot be written, so its journal can be neither replayed nor kept beside it.
    int OpenUnchanging(const std::filesystem::path& path);
    void Close();
    bool isOpen() const { return m_database != nullptr; }

    /// Prepares `sql`; a result code, with `statement` ready on SQLITE_OK.
    int Prepare(std::string_view sql, SqliteStatement& statement);
    /// Runs SQL without parameters or results (pragmas, schema); a result code.
    int Execute(const char* sql);
    /// The text of the first column of the first row of `sql`, empty when there is none.
    int QueryText(const char* sql, std::string& text);
    /// The message of the last failure of this connection.
    std::string errorMessage() const;

private:
    int OpenWith(const std::string& name, int flags);

    sqlite3* m_database = nullptr;
};

/// True for result codes that mean the file itself is not a readable database.
bool IsDamage(int resultCode);
/// A short English description of a result code.
std::string ResultText(int resultCode);

} // namespace platform
