#include "server/core/Database.h"

#include <sqlite3.h>

namespace orvex::server {

namespace {

void Check(sqlite3* connection, int status)
{
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        Fail(std::string("The server's database failed: ") + sqlite3_errmsg(connection));
}

void Execute(sqlite3* connection, const char* sql)
{
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

int Bind(sqlite3_stmt* statement, int position, int64_t number)
{
    return sqlite3_bind_int64(statement, position, number);
}

int Bind(sqlite3_stmt* statement, int position, const std::string& text)
{
    return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// Runs a statement and returns its first column, which holds JSON.
List<Json> Query(sqlite3* connection, const char* sql, const auto&... parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int position = 0;
    (Check(connection, Bind(statement, ++position, parameters)), ...);

    List<Json> records;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        records.Add(Json::Parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    Check(connection, status);
    return records;
}

} // namespace

Database::Database(const std::string& path) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    m_connection.reset(connection);
    Check(connection, status);

    // The exclusive lock keeps a second server off the same accounts. A commit survives a kill of the process.
    Execute(connection, "PRAGMA locking_mode = EXCLUSIVE;"
                        "PRAGMA journal_mode = WAL;"
                        "PRAGMA synchronous = NORMAL;"
                        "CREATE TABLE IF NOT EXISTS records"
                        "(kind TEXT, key INTEGER, json TEXT NOT NULL, PRIMARY KEY (kind, key))");
}

std::optional<Json> Database::Read(const std::string& kind, int64_t key)
{
    List<Json> found = Query(m_connection.get(), "SELECT json FROM records WHERE kind = ? AND key = ?", kind, key);
    return found.IsEmpty() ? std::nullopt : std::optional(std::move(found.First()));
}

List<Json> Database::ReadAll(const std::string& kind)
{
    return Query(m_connection.get(), "SELECT json FROM records WHERE kind = ? ORDER BY key", kind);
}

void Database::Write(const std::string& kind, int64_t key, const Json& record)
{
    Query(m_connection.get(), "INSERT OR REPLACE INTO records VALUES (?, ?, ?)", kind, key, record.ToString());
}

void Database::Erase(const std::string& kind, int64_t key)
{
    Query(m_connection.get(), "DELETE FROM records WHERE kind = ? AND key = ?", kind, key);
}

int64_t Database::NextNumber(const std::string& name)
{
    const std::string counter = "counter/" + name;
    const int64_t next = Read(counter, 0).value_or(Json(0)).AsLong() + 1;
    Write(counter, 0, next);
    return next;
}

void Database::Transact(const std::function<void()>& work)
{
    Execute(m_connection.get(), "SAVEPOINT work");
    try {
        work();
        Execute(m_connection.get(), "RELEASE work");
    } catch (...) {
        // After a failed write SQLite may have rolled back by itself, so the outcome of this is of no interest.
        sqlite3_exec(m_connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace orvex::server
