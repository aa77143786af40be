#pragma once

#include "platform/io/Stream.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Value.h"
#include "tables/Table.h"
#include "tables/TableFiles.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvex {

/// A document database on its way to its table.
struct ResultFolioStream {
    /// The database file, open for reading and writing; nothing when the load failed.
    std::shared_ptr<Stream> dbStream;
    std::string dbName;
};

/// Turns the bytes of a table file into rows, or into a stream for the document store. No failure leaves it: a load
/// that fails is logged and gives nothing.
///
/// A worker takes a copy of the loader and a share of the bytes, so the caller need keep neither. Its callbacks run on
/// that worker.
class BinaryLoader {
public:
    using Delegate_OnCompleteLoadBytes = std::function<void(std::shared_ptr<TableRows> rows)>;
    using Delegate_OnCompleteFolioStream = std::function<void(const ResultFolioStream& result)>;
    using Delegate_OnProgressChangeLoadBytes = std::function<void(int64_t length, int64_t position)>;

    /// The password of every document database.
    static const std::string& FOLIO_KEY();

    /// A loader for the rows of one table.
    explicit BinaryLoader(const TableSchema& schema) : m_schema(schema) {}

    // Scrambled dictionaries.

    /// Decodes on a worker, reporting the bytes consumed, and then completes once.
    void LoadBytesAsync(FileBytes bytes, Delegate_OnCompleteLoadBytes completeLoadBytesFunc,
                        Delegate_OnProgressChangeLoadBytes progressChangeLoadBytesFunc);
    std::shared_ptr<TableRows> LoadBytes(ByteView bytes) const;
    /// Reads to the stream's end and leaves it open.
    std::shared_ptr<TableRows> Load(Stream& stream) const;

    /// The two halves of `LoadBytesAsync` for a caller that brings its own thread: decode there, then complete.
    void DoWorker_LoadByte(ByteView bytes);
    void RunWokerComplete_LoadBytes(const Delegate_OnCompleteLoadBytes& completeLoadBytesFunc);

    // Document databases.

    /// Completes with a copy of the bytes before it returns.
    static void LoadBytesFolioToMemoryStream(ByteView bytes, const std::string& dbName,
                                             const Delegate_OnCompleteFolioStream& completeLoadBytesFunc);
    /// On a worker, completes with the file at `dbPathFilename`, or with a copy in memory if that cannot be written.
    void LoadBytesFolioToFileStream(FileBytes bytes, std::string dbPathFilename, std::string dbName,
                                    Delegate_OnCompleteFolioStream completeLoadBytesFunc,
                                    Delegate_OnProgressChangeLoadBytes progressChangeLoadBytesFunc);
    /// On a worker, reads the whole collection into rows. Progress counts documents.
    void LoadBytesAsync_Folio(FileBytes bytes, std::string dbName, Delegate_OnCompleteLoadBytes completeLoadBytesFunc,
                              Delegate_OnProgressChangeLoadBytes progressChangeLoadBytesFunc);
    /// The same on the calling thread. This one raises its failure.
    std::shared_ptr<TableRows> ReadFolio(ByteView bytes, const std::string& dbName) const;

    /// Opens the file at `path` after making it hold exactly `bytes`. Raises an error when it cannot.
    static std::shared_ptr<Stream> OpenFolioFile(ByteView bytes, const std::string& path);
    /// Where a table's temporary database file lies.
    static std::string GetFolioPath(const std::string& dbName);
    static std::string GetHashString(const std::string& inputString);
    static std::array<uint8_t, 16> GetHash(const std::string& inputString);

    // Lists.

    /// A scrambled list. The stream stays open.
    template <class T>
    static std::optional<List<T>> Load(Stream& stream)
    {
        return ReadList<T>([&](const Value& list) { return ReadScrambled(stream, list); });
    }

    /// A plain MS-NRBF list: the points and spawns of a map, a transformation track.
    template <class T>
    static std::optional<List<T>> LoadNoCrypt(ByteView bytes)
    {
        return ReadList<T>([&](const Value& list) { return ReadPlain(bytes, list); });
    }

private:
    struct StateFolio {
        FileBytes bytes;
        std::string dbPathFilename;
        std::string dbName;
    };

    template <class T>
    static std::optional<List<T>> ReadList(const auto& read)
    {
        List<T> list;
        return read(Value::Of(list)) ? std::optional(std::move(list)) : std::nullopt;
    }

    static bool ReadScrambled(Stream& stream, const Value& target);
    static bool ReadPlain(ByteView bytes, const Value& target);

    std::shared_ptr<TableRows> Decode(Stream& scrambled) const;
    std::shared_ptr<TableRows> Decode(ByteView scrambled) const;
    void DoWork(ByteView bytes);
    void DoWork_Folio(const StateFolio& state);
    ResultFolioStream DoWork_Folio_ToFileStream(const StateFolio& state) const;
    static ResultFolioStream DoWork_Folio_ToMemoryStream(ByteView bytes, const std::string& dbName);
    void OnReadChange(int64_t length, int64_t position) const;

    TableSchema m_schema;
    Delegate_OnCompleteLoadBytes onCompleteLoadBytes;
    Delegate_OnProgressChangeLoadBytes onProgressChangeLoadBytes;
    std::shared_ptr<TableRows> workerResult;
};

} // namespace orvex
