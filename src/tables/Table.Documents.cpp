/*
 * Loads tables that are document databases, and answers lookups from the open collection instead
 * of the row dictionary. The database is served from memory or from a folio file, and each route
 * ends in `OpenCollection`, which swaps in the new collection and turns document mode on. The
 * routes with a callback also publish a completion code through `Complete`; the `_SYNC` ones only
 * return their result.
 */
#include "tables/Table.h"

#include "foundation/Debug.h"
#include "platform/io/DocumentStore.h"
#include "platform/io/File.h"
#include "tables/BinaryLoader.h"

namespace orvex {

bool Table::LoadTableFromBundleToMemoryStream(const std::string& path)
{
    const FileBytes bytes = OpenBundleFile(path);
    if (!bytes) {
        // A missing file still ends the load through the completion handler, so the table gets its
        // FAILED code and is counted.
        OnCompleteLoadBytes_Async(nullptr);
        return false;
    }
    BinaryLoader::LoadBytesFolioToMemoryStream(*bytes, Path::Stem(path),
                                               std::bind_front(&Table::OnCompleteLoadBytesFolioStream, this));
    return true;
}

bool Table::LoadTableFromBundleToMemoryStream_SYNC(const std::string& path)
{
    const FileBytes bytes = OpenBundleFile(path);
    if (!bytes)
        return false;

    MemoryStream stream(*bytes);
    TableFiles::current().Unload(path);
    return OpenCollection(stream, Path::Stem(path));
}

bool Table::LoadTableFromBundleToFileStream(const std::string& path)
{
    const FileBytes bytes = OpenBundleFile(path);
    if (!bytes) {
        OnCompleteLoadBytes_Async(nullptr);
        return false;
    }
    const std::string dbName = Path::Stem(path);
    // Pending is set before the loader starts, so it cannot overwrite a code published by the
    // callback.
    m_completeCode = Pending;
    BinaryLoader(m_schema).LoadBytesFolioToFileStream(bytes, BinaryLoader::GetFolioPath(dbName), dbName,
                                                      std::bind_front(&Table::OnCompleteLoadBytesFolioStream, this),
                                                      std::bind_front(&Table::OnProgressChangeLoadBytes_Async, this));
    return true;
}

bool Table::LoadTableFromBundleToFileStream_SYNC(const std::string& path)
{
    const FileBytes bytes = OpenBundleFile(path);
    if (!bytes)
        return false;

    // `*bytes` is read again below, so the local handle has to keep the content alive past this
    // call.
    TableFiles::current().Unload(path);
    const std::string dbName = Path::Stem(path);
    std::shared_ptr<Stream> file;
    try {
        file = BinaryLoader::OpenFolioFile(*bytes, BinaryLoader::GetFolioPath(dbName));
    } catch (const Error&) {
        // Without a usable folio file the database is served from memory. That route loads the
        // bundle file again, since it was unloaded above.
        return LoadTableFromBundleToMemoryStream_SYNC(path);
    }
    return OpenCollection(*file, dbName);
}

void Table::DisposeTableData()
{
    // Document mode stays on, so until another collection opens `FindDocument` gives nothing and
    // `ReadAllDocuments` an empty list.
    m_collection.reset();
}

bool Table::hasOpenCollection() const
{
    return m_collection != nullptr;
}

Ref<Object> Table::FindDocument(const TableKey& key)
{
    try {
        if (!m_collection)
            Fail("No collection is open.");
        return m_collection->Find(key);
    } catch (const Error& failure) {
        // The key may be an int or a string; 7 and "7" read the same in the message.
        const std::string keyText = std::visit([](const auto& value) { return ToText(value); }, key);
        Debug::LogErrorFormat("{0}.GetTableData('{1}') is failed. the key '{1}' is not exist : {2}",
                              m_schema.rowType().name, keyText, failure.what());
        return nullptr;
    }
}

List<Ref<Object>> Table::ReadAllDocuments()
{
    return m_collection ? m_collection->FindAll() : List<Ref<Object>>();
}

std::shared_ptr<TableRows> Table::ReadDocumentFile(ByteView bytes, const std::string& path)
{
    return BinaryLoader(m_schema).ReadFolio(bytes, Path::Stem(path));
}

void Table::OnCompleteLoadBytesFolioStream(const ResultFolioStream& result)
{
    if (!result.dbStream)
        Debug::LogErrorFormat("[OnCompleteLoadBytesFolioStream] Error Table : {0}", m_bundlePath);
    // The stream is tested first, so a missing one is never dereferenced. A database that does not
    // open counts as FAILED too.
    Complete(result.dbStream && OpenCollection(*result.dbStream, result.dbName) ? Loaded : FAILED);
}

bool Table::OpenCollection(Stream& stream, const std::string& dbName)
{
    std::shared_ptr<DocumentCollection> collection = MakeFolioCollection(stream, dbName);
    if (!collection)
        return false;

    m_collection = std::move(collection);
    // The mode is switched on after the collection is stored, so a first load never shows document
    // mode without a collection.
    m_isFolio = true;
    return true;
}

std::shared_ptr<DocumentCollection> Table::MakeFolioCollection(Stream& stream, const std::string& dbName) const
{
    try {
        // The stream may arrive at any position; rewinding makes `ReadToEnd` take the whole
        // database.
        stream.Seek(0, ESeekOrigin::BEGIN);
        return DocumentStore(stream.ReadToEnd(), BinaryLoader::FOLIO_KEY()).Collection(dbName, m_schema.rowType());
    } catch (const std::exception& failure) {
        Utility::SendLogError(Format("[MakeFolioCollection] Make collection failed. dbName: {0}, e: {1}, text:{2}: {1}",
                                     dbName, failure.what(), ClassName(typeid(failure))));
        return nullptr;
    }
}

} // namespace orvex
