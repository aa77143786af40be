#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

// A read-only database of reflected objects: an SQLite image, compressed and sealed under a password. Fields are
// stored by name, so a file still reads after its class has gained, lost or reordered some.

namespace orvex {

/// The ids of one collection are all numbers or all texts.
using DocumentId = std::variant<int, std::string>;

namespace detail {
class Database;
}

/// The documents under one name. It keeps its database open, and any number of threads may read it at once. Every
/// call builds new objects.
class DocumentCollection {
public:
    DocumentCollection(std::shared_ptr<detail::Database> database, const std::string& table, const TypeInfo& type);
    ~DocumentCollection();

    int Count() const;
    /// Nothing when no document has that id.
    Ref<Object> Find(const DocumentId& id) const;
    /// Visits every document in ascending order of id.
    void ForEach(const std::function<void(const Ref<Object>&)>& visit) const;
    List<Ref<Object>> FindAll() const;

private:
    struct Queries;

    Ref<Object> Build(ByteView document) const;

    std::shared_ptr<detail::Database> m_database;
    std::unique_ptr<Queries> m_queries;
    const TypeInfo& m_type;
};

class DocumentStore {
public:
    /// Opens a copy of the file. A wrong password and a damaged file raise an error.
    DocumentStore(ByteView file, std::string_view password);

    /// The collection's documents as objects of `type`. Raises an error when there is no such collection.
    std::unique_ptr<DocumentCollection> Collection(const std::string& name, const TypeInfo& type) const;

private:
    std::shared_ptr<detail::Database> m_database;
};

/// Puts a database file together. The same documents give the same bytes.
class DocumentWriter {
public:
    /// Makes the collection exist, even if it gets no document.
    void AddCollection(const std::string& name);
    /// Raises an error when the id is taken.
    void Add(const std::string& collection, const DocumentId& id, const Object& document);

    Bytes Finish(std::string_view password) const;

private:
    std::map<std::string, std::map<DocumentId, Bytes>> m_collections;
};

} // namespace orvex
