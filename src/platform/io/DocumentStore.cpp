/*
 * Keeps documents in an in-memory SQLite database whose image is stored compressed and sealed. For
 * reading, `DocumentStore` opens the image and hands out collections, which share the one
 * connection and decode a new object for each document they return. For writing, `DocumentWriter`
 * gathers encoded documents and builds the tables only in `Finish`. Statements on a shared
 * connection run under its lock, which is not recursive, so no method may call another that locks
 * while it holds it.
 */
#include "platform/io/DocumentStore.h"

#include "platform/io/Cipher.h"
#include "platform/io/Compression.h"
#include "platform/io/DocumentCodec.h"

#include <sqlite3.h>

#include <mutex>

// The image has a table `collections` of names. The documents of the collection in row N are in the table `documentsN`,
// so that no name from outside ever becomes part of a statement.

namespace orvex {

/// One SQLite connection in memory. Whoever runs one of its statements holds `lock`.
class detail::Database {
public:
    // The connection is opened without SQLite's own mutex, so this is its only protection between
    // threads. Preparing and finalising a statement need it too.
    std::mutex lock;

    Database()
    {
        sqlite3* connection = nullptr;
        const int result =
            sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite usually hands back a connection even when opening fails. Taking ownership before
        // the check gets it closed, and lets the check read its error message.
        m_connection.reset(connection);
        Check(result);
    }

    explicit Database(Bytes image) : Database()
    {
        // SQLite uses this buffer in place and does not copy it, so the bytes must first be where
        // they will stay.
        m_image = std::move(image);
        const auto size = static_cast<sqlite3_int64>(m_image.size());
        Check(sqlite3_deserialize(connection(), "main", m_image.data(), size, size, SQLITE_DESERIALIZE_READONLY));
        // Pages are read where they lie, and one transaction that never ends saves each lookup from starting its own.
        Run("PRAGMA mmap_size = " + std::to_string(size) + "; BEGIN");
    }

    sqlite3* connection() const { return m_connection.get(); }

    void Run(const std::string& sql) { Check(sqlite3_exec(connection(), sql.c_str(), nullptr, nullptr, nullptr)); }

    Bytes Image() const
    {
        sqlite3_int64 size = 0;
        // Without flags, SQLite returns a copy in memory of its own, which must go back through
        // `sqlite3_free`.
        const std::unique_ptr<uint8_t, void (*)(void*)> image(sqlite3_serialize(connection(), "main", &size, 0),
                                                              sqlite3_free);
        if (!image)
            Fail("The document database could not be written.");
        return {image.get(), image.get() + size};
    }

    // A step reports a row or the end by codes other than `SQLITE_OK`, so these count as success
    // and are passed back to the caller.
    int Check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            Fail(std::string("The document database failed: ") + sqlite3_errmsg(connection()));
        return result;
    }

private:
    // Declared before the connection so that it is destroyed after it: the connection still refers
    // to these bytes while it closes.
    Bytes m_image;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection{nullptr, sqlite3_close_v2};
};

namespace {

using detail::Database;

// A prepared statement that can be run again and again with new arguments. It must not outlive its
// database.
class Statement {
public:
    Statement(Database& database, const std::string& sql) : m_database(database)
    {
        database.Check(sqlite3_prepare_v2(database.connection(), sql.c_str(), -1, &m_statement, nullptr));
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    /// Runs it afresh, up to its first row if there is one. The arguments must outlive the reading of the rows.
    bool Start(const auto&... arguments)
    {
        // SQLite refuses to bind to a statement that is still partway through its rows. `Find`
        // stops at the first row, so the next run has to reset it.
        sqlite3_reset(m_statement);
        // SQLite numbers its parameters from 1.
        [[maybe_unused]] int place = 0;
        (m_database.Check(Bind(++place, arguments)), ...);
        return Next();
    }

    // False once the rows have run out.
    bool Next() { return m_database.Check(sqlite3_step(m_statement)) == SQLITE_ROW; }

    int number() const { return sqlite3_column_int(m_statement, 0); }

    // The view points into SQLite's memory and holds only until the next step, reset or
    // finalisation, so it must be used or copied under the lock.
    ByteView blob() const
    {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(m_statement, 0));
        return {data, static_cast<size_t>(sqlite3_column_bytes(m_statement, 0))};
    }

private:
    int Bind(int place, int number) { return sqlite3_bind_int(m_statement, place, number); }

    int Bind(int place, const std::string& text)
    {
        // `SQLITE_STATIC` means that SQLite keeps the pointer and makes no copy, here and for
        // blobs.
        return sqlite3_bind_text64(m_statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    int Bind(int place, const Bytes& blob)
    {
        return sqlite3_bind_blob64(m_statement, place, blob.data(), blob.size(), SQLITE_STATIC);
    }

    int Bind(int place, const DocumentId& id)
    {
        return std::visit([&](const auto& value) { return Bind(place, value); }, id);
    }

    Database& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

std::string TableName(int collection)
{
    return "documents" + std::to_string(collection);
}

} // namespace

struct DocumentCollection::Queries {
    Statement count;
    Statement find;
    Statement all;
};

DocumentCollection::DocumentCollection(std::shared_ptr<Database> database, const std::string& table,
                                       const TypeInfo& type)
    : m_database(std::move(database)), m_type(type)
{
    // `Build` needs this factory, so a type without one is refused before any document is read.
    if (!type.create)
        Fail("Documents cannot be read as " + type.DisplayName() + ".");

    const std::lock_guard lock(m_database->lock);
    m_queries.reset(new Queries{{*m_database, "SELECT count(*) FROM " + table},
                                {*m_database, "SELECT body FROM " + table + " WHERE id = ?"},
                                {*m_database, "SELECT body FROM " + table + " ORDER BY id"}});
}

DocumentCollection::~DocumentCollection()
{
    // Other collections may be using the same connection while these statements are finalised. The
    // guard unlocks at the end of the body, before `m_database` is released and the mutex perhaps
    // destroyed with it.
    const std::lock_guard lock(m_database->lock);
    m_queries.reset();
}

int DocumentCollection::Count() const
{
    const std::lock_guard lock(m_database->lock);
    // A count yields one row even for an empty table, so the result needs no check.
    m_queries->count.Start();
    return m_queries->count.number();
}

Ref<Object> DocumentCollection::Find(const DocumentId& id) const
{
    const std::lock_guard lock(m_database->lock);
    // The object is built while the lock is held, because the blob still lies in SQLite's memory.
    // Creating and decoding it must therefore not use this store. An unknown id gives null.
    return m_queries->find.Start(id) ? Build(m_queries->find.blob()) : nullptr;
}

void DocumentCollection::ForEach(const std::function<void(const Ref<Object>&)>& visit) const
{
    // The documents are copied out first, so that a long walk holds up no lookup and `visit` may make one itself.
    std::vector<Bytes> documents;
    {
        const std::lock_guard lock(m_database->lock);
        Statement& all = m_queries->all;
        for (bool hasRow = all.Start(); hasRow; hasRow = all.Next())
            documents.push_back(ToBytes(AsText(all.blob())));
    }
    // Objects are built one at a time, in the order of their ids, with the lock already released.
    for (const Bytes& document : documents)
        visit(Build(document));
}

List<Ref<Object>> DocumentCollection::FindAll() const
{
    List<Ref<Object>> all;
    ForEach([&](const Ref<Object>& document) { all.Add(document); });
    return all;
}

// Fields that the document lacks keep what `create` gave them.
Ref<Object> DocumentCollection::Build(ByteView document) const
{
    Ref<Object> object = m_type.create();
    DecodeDocument(document, Value(m_type, object.get()));
    return object;
}

DocumentStore::DocumentStore(ByteView file, std::string_view password)
    : m_database(std::make_shared<Database>(Zstd::Decompress(Unseal(file, password))))
{}

std::unique_ptr<DocumentCollection> DocumentStore::Collection(const std::string& name, const TypeInfo& type) const
{
    std::string table;
    {
        // The block ends the lock before the collection is made, whose constructor takes it again
        // and would otherwise deadlock. `find` is declared after the guard, so it is finalised
        // while the lock is still held.
        const std::lock_guard lock(m_database->lock);
        Statement find(*m_database, "SELECT id FROM collections WHERE name = ?");
        if (!find.Start(name))
            Fail("The document database has no collection \"" + name + "\".");
        table = TableName(find.number());
    }
    return std::make_unique<DocumentCollection>(m_database, table, type);
}

// Makes a collection exist even if no document follows, so that looking it up does not fail. Doing
// it twice changes nothing.
void DocumentWriter::AddCollection(const std::string& name)
{
    m_collections.try_emplace(name);
}

void DocumentWriter::Add(const std::string& collection, const DocumentId& id, const Object& document)
{
    auto& documents = m_collections[collection];
    // A table's id column has one type, so the ids already present decide: after the number 7, the
    // text "a" is refused.
    if (!documents.empty() && documents.begin()->first.index() != id.index())
        Fail("The ids of \"" + collection + "\" must be all numbers or all texts.");
    // The document is encoded here, so later changes to the object do not reach the store.
    if (!documents.try_emplace(id, EncodeDocument(Value::Of(document))).second)
        Fail("Two documents of \"" + collection + "\" have the same id.");
}

Bytes DocumentWriter::Finish(std::string_view password) const
{
    // No other thread can reach this local database, so its lock is not taken.
    Database database;
    database.Run("BEGIN; CREATE TABLE collections (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
    int number = 0;
    for (const auto& [name, documents] : m_collections) {
        // The number is both the row's id in `collections` and the table's suffix: the first
        // collection gets 1 and `documents1`.
        const std::string table = TableName(++number);
        // One id is enough to tell, as `Add` keeps them all of one type. An empty collection gets
        // an integer column.
        const bool hasTextIds = !documents.empty() && std::holds_alternative<std::string>(documents.begin()->first);
        database.Run("CREATE TABLE " + table + " (id " + (hasTextIds ? "TEXT" : "INTEGER") +
                     " PRIMARY KEY, body BLOB)");
        Statement(database, "INSERT INTO collections VALUES (?, ?)").Start(number, name);

        // Prepared once per collection and run again for each document; the bound ids and bodies
        // stay in the map meanwhile.
        Statement insert(database, "INSERT INTO " + table + " VALUES (?, ?)");
        for (const auto& [id, body] : documents)
            insert.Start(id, body);
    }
    database.Run("COMMIT");
    // Compression comes first because enciphered bytes hardly shrink; `DocumentStore` undoes the
    // two in reverse.
    return Seal(Zstd::Compress(database.Image()), password);
}

} // namespace orvex
