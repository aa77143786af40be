#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Value.h"
#include "tables/TableFiles.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

namespace orvex {

class DocumentCollection;
class Stream;
struct ResultFolioStream;

using TableKey = std::variant<int, std::string>;

/// The rows of one table by key, in the order in which they were added.
class TableRows {
public:
    virtual ~TableRows() = default;

    /// The `Dictionary<key, Ref<record>>` itself, for decoders to fill and writers to read.
    virtual Value value() = 0;

    /// Adds a row of the table's record type under its own `TID`.
    virtual void Add(const Ref<Object>& row) = 0;
    virtual void Clear() = 0;
};

/// What a record type says about its table.
struct TableSchema {
    const TypeInfo& (*rowType)();
    std::shared_ptr<TableRows> (*newRows)();
    std::string (*path)();
    bool hasStringKey;
    /// The file is a document database, not a scrambled dictionary.
    bool isFolio;
};

/// The rows and the load state of one table, whatever its record type. Game code goes through `TableData`.
///
/// Loads report a failure instead of raising it, and leave the rows as they were. Everything runs on the main thread
/// except the two handlers of a decoding worker, and reads by the post-processing thread while no load runs.
class Table {
public:
    /// Completion codes of an asynchronous load.
    static constexpr int Pending = -1;
    static constexpr int FAILED = 0;
    static constexpr int Loaded = 1;

    /// Turns the whole text of a table into rows.
    using ParseTableDelegate = std::function<void(const std::string& text, TableRows& rows)>;

    explicit Table(const TableSchema& schema);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableSchema& schema() const { return m_schema; }

    /// The row dictionary. A finished load replaces it, so do not keep it across a frame.
    TableRows& rows();

    /// Starts loading the file at an asset path. False when there is no such file.
    bool LoadTableFromBundle(const std::string& path, bool isFolio);

    // These load before they return, and leave the completion code and the progress alone.
    bool LoadTableFromBundle_SYNC(const std::string& path, bool isFolio);
    bool LoadTableFromBinary(ByteView bytes, const std::string& path, bool isFolio);
    bool LoadTableFromResources(const std::string& path);
    /// A file that cannot be opened is an error.
    bool LoadTableFromDirect(const std::string& path, bool isFolio);

    /// The size of the file, or 0 when it is missing. Measured once until `UnloadTable`.
    int GetFileSize(const std::string& path);
    int GetTableLoadCompleteCode() const { return m_completeCode; }
    int GetFilePosition(int& length) const;
    int GetFileLength() const { return m_fileLength; }

    /// Releases the file and resets the load state. The rows stay.
    void UnloadTable();
    /// Empties the row dictionary and resets the completion code. An open document collection stays.
    void ClearTableData();
    /// Returns to the state at program start: no rows, no open collection, no file.
    void Reset();

    void OnProgressChangeLoadBytes_Async(int64_t length, int64_t position);
    /// Ends an asynchronous load with its rows, or with nothing when it failed.
    void OnCompleteLoadBytes_Async(std::shared_ptr<TableRows> result);

    /// Rows are read from a document collection, each lookup building a new one.
    bool isInDocumentMode() const { return m_isFolio; }

    // Document databases (Table.Documents.cpp).
    bool LoadTableFromBundleToMemoryStream(const std::string& path);
    bool LoadTableFromBundleToMemoryStream_SYNC(const std::string& path);
    bool LoadTableFromBundleToFileStream(const std::string& path);
    bool LoadTableFromBundleToFileStream_SYNC(const std::string& path);
    void DisposeTableData();
    bool hasOpenCollection() const;
    /// The document with that id, or nothing. A failing query is reported and gives nothing too.
    Ref<Object> FindDocument(const TableKey& key);
    /// Every document of the open collection, in id order.
    List<Ref<Object>> ReadAllDocuments();

    // Tables stored as text (Table.Text.cpp).
    bool LoadTableFromBundle_TEXT(ParseTableDelegate parse, const std::string& path);
    bool LoadTableFromBundle_TEXT_SYNC(ParseTableDelegate parse, const std::string& path);
    bool LoadTableFromText(const std::string& contents, const std::string& path);
    bool LoadTableFromResources_TEXT(ParseTableDelegate parse, const std::string& path);

private:
    /// Loads the bundle file and remembers its path for `UnloadTable`. A missing file is reported.
    FileBytes OpenBundleFile(const std::string& path);
    /// Reads a whole document database into a new row dictionary.
    std::shared_ptr<TableRows> ReadDocumentFile(ByteView bytes, const std::string& path);
    /// Makes `result` the row dictionary, from any thread.
    void Install(std::shared_ptr<TableRows> result);
    bool InstallOrReport(std::shared_ptr<TableRows> result, const std::string& path);
    /// Publishes the completion code and counts the table.
    void Complete(int code);

    void OnCompleteLoadBytesFolioStream(const ResultFolioStream& result);
    /// Makes the database in `stream` this table's. When it cannot be opened, the former one stays.
    bool OpenCollection(Stream& stream, const std::string& dbName);
    std::shared_ptr<DocumentCollection> MakeFolioCollection(Stream& stream, const std::string& dbName) const;

    void OnCompleteLoadText_Async(std::shared_ptr<TableRows> result);
    /// A parse step works on a copy, so that one that fails leaves no partial rows behind.
    std::shared_ptr<TableRows> CopyOfRows();

    TableSchema m_schema;
    std::shared_ptr<TableRows> m_rows;

    // A worker leaves its rows here and the next reader takes them over, so a dictionary is never freed under a
    // lookup and a lookup takes no lock.
    std::mutex m_deliveryLock;
    std::shared_ptr<TableRows> m_delivery;
    std::atomic<bool> m_hasDelivery = false;

    std::string m_bundlePath;
    std::atomic<int> m_completeCode = Pending;
    std::atomic<int> m_fileLength = 0;
    std::atomic<int> m_filePosition = 0;
    int m_measuredSize = -1;

    std::atomic<bool> m_isFolio = false;
    std::shared_ptr<DocumentCollection> m_collection;
    ParseTableDelegate m_parseTable;
};

inline constexpr std::string_view TABLE_PATH = "200_PlayData/DataTable/";
inline constexpr std::string_view TABLE_EXT = ".bytes";

/// The asset path of the table file with that name.
std::string TablePathOf(std::string_view tableName);

} // namespace orvex
