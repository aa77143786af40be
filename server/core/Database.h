#pragma once

#include "platform/io/JsonMapping.h"
#include "platform/runtime/List.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace orvex::server {

/// All that the servers remember: JSON records by kind and number, in one SQLite file.
class Database {
public:
    explicit Database(const std::string& path);

    std::optional<Json> Read(const std::string& kind, int64_t key);
    /// In order of key.
    List<Json> ReadAll(const std::string& kind);
    void Write(const std::string& kind, int64_t key, const Json& record);
    void Erase(const std::string& kind, int64_t key);
    /// Counts 1, 2, 3 for each name, across restarts.
    int64_t NextNumber(const std::string& name);

    /// Keeps all that `work` writes, or nothing when it raises. Transactions nest.
    void Transact(const std::function<void()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// The records of one kind, as values of a reflected type.
template <class T>
class Shelf {
public:
    Shelf(Database& database, std::string kind) : m_database(database), m_kind(std::move(kind)) {}

    std::optional<T> Find(int64_t key) const
    {
        const auto record = m_database.Read(m_kind, key);
        return record ? std::optional(FromJson<T>(*record)) : std::nullopt;
    }

    List<T> All() const { return m_database.ReadAll(m_kind).Map(&FromJson<T>); }
    void Save(int64_t key, const T& record) { m_database.Write(m_kind, key, ToJson(record)); }
    void Erase(int64_t key) { m_database.Erase(m_kind, key); }
    int64_t NextKey() { return m_database.NextNumber(m_kind); }

private:
    Database& m_database;
    std::string m_kind;
};

} // namespace orvex::server
