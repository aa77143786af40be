/*
 * Decodes table files into rows, either from a scrambled serialized stream or from a
 * password-protected document store. The synchronous calls return or pass on the result directly;
 * the asynchronous ones queue a job that holds a copy of the loader and ends in the completion
 * callback. Steps that may throw run inside Attempt, so callers meet a failure as a log entry with
 * an empty result or false. The document store can also be handed out as a stream, on a file or in
 * memory.
 */
#include "tables/BinaryLoader.h"

#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "platform/io/Digest.h"
#include "platform/io/DocumentStore.h"
#include "platform/io/Encoding.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Nrbf.h"
#include "platform/io/WorkerPool.h"
#include "tables/CryptoAlgorithm.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr std::string_view LoaderError = "TableLoader Error! : ";
constexpr std::string_view WorkerError = "TableLoader Error!!!! e: ";

/// Runs a step, and logs its failure behind `prefix`.
bool Attempt(std::string_view prefix, const std::function<void()>& step)
{
    // Only exceptions derived from std::exception are caught. A result that the step assigns last
    // keeps its former value when the step throws.
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        FileLogger::Instance()->Log(FileLogger::ELogType::ERROR, std::string(prefix) + failure.what());
        return false;
    }
}

bool TryQueue(std::function<void()> job)
{
    // This covers a failure to queue the job, not one inside it; the job has to catch its own.
    return Attempt(LoaderError, [&] { WorkerPool::Queue(std::move(job)); });
}

Bytes Unscrambled(Stream& stream)
{
    return CryptoAlgorithm::XorStream(stream).ReadToEnd();
}

} // namespace

const std::string& BinaryLoader::FOLIO_KEY()
{
    return Settings::current().tableDocumentPassword;
}

void BinaryLoader::LoadBytesAsync(FileBytes bytes, Delegate_OnCompleteLoadBytes completeLoadBytesFunc,
                                  Delegate_OnProgressChangeLoadBytes progressChangeLoadBytesFunc)
{
    onCompleteLoadBytes = std::move(completeLoadBytesFunc);
    onProgressChangeLoadBytes = std::move(progressChangeLoadBytesFunc);
    // The job owns a copy of the loader with its callbacks, so this loader may go away before it
    // runs, and its own workerResult stays untouched. Without bytes or a free queue, the callback
    // gets null at once, on the calling thread. Unlike the progress callback, it is called without
    // a test and must be set.
    if (!bytes || !TryQueue([loader = *this, bytes]() mutable { loader.DoWork(*bytes); }))
        onCompleteLoadBytes(nullptr);
}

std::shared_ptr<TableRows> BinaryLoader::LoadBytes(ByteView bytes) const
{
    std::shared_ptr<TableRows> rows;
    Attempt(LoaderError, [&] { rows = Decode(bytes); });
    return rows;
}

std::shared_ptr<TableRows> BinaryLoader::Load(Stream& stream) const
{
    std::shared_ptr<TableRows> rows;
    Attempt(LoaderError, [&] { rows = Decode(stream); });
    return rows;
}

// The first half of a load in two steps: the rows wait in workerResult until
// RunWokerComplete_LoadBytes collects them.
void BinaryLoader::DoWorker_LoadByte(ByteView bytes)
{
    Attempt(LoaderError, [&] { workerResult = Decode(bytes); });
}

void BinaryLoader::RunWokerComplete_LoadBytes(const Delegate_OnCompleteLoadBytes& completeLoadBytesFunc)
{
    // The move empties workerResult, so a second call without a new load passes on null.
    completeLoadBytesFunc(std::move(workerResult));
}

void BinaryLoader::LoadBytesFolioToMemoryStream(ByteView bytes, const std::string& dbName,
                                                const Delegate_OnCompleteFolioStream& completeLoadBytesFunc)
{
    completeLoadBytesFunc(DoWork_Folio_ToMemoryStream(bytes, dbName));
}

void BinaryLoader::LoadBytesFolioToFileStream(FileBytes bytes, std::string dbPathFilename, std::string dbName,
                                              Delegate_OnCompleteFolioStream completeLoadBytesFunc,
                                              Delegate_OnProgressChangeLoadBytes progressChangeLoadBytesFunc)
{
    onProgressChangeLoadBytes = std::move(progressChangeLoadBytesFunc);
    const StateFolio state{std::move(bytes), std::move(dbPathFilename), std::move(dbName)};
    const auto job = [loader = *this, state, completeLoadBytesFunc] {
        completeLoadBytesFunc(loader.DoWork_Folio_ToFileStream(state));
    };
    // The bytes were moved into the state, so the test has to look there. The job is copied into
    // the queue. If it cannot be queued, the caller gets a result with neither stream nor name.
    if (!state.bytes || !TryQueue(job))
        completeLoadBytesFunc({});
}

void BinaryLoader::LoadBytesAsync_Folio(FileBytes bytes, std::string dbName,
                                        Delegate_OnCompleteLoadBytes completeLoadBytesFunc,
                                        Delegate_OnProgressChangeLoadBytes progressChangeLoadBytesFunc)
{
    onCompleteLoadBytes = std::move(completeLoadBytesFunc);
    onProgressChangeLoadBytes = std::move(progressChangeLoadBytesFunc);
    // The path stays empty because this job reads the rows straight from memory.
    const StateFolio state{.bytes = std::move(bytes), .dbName = std::move(dbName)};
    if (!state.bytes || !TryQueue([loader = *this, state]() mutable { loader.DoWork_Folio(state); }))
        onCompleteLoadBytes(nullptr);
}

std::shared_ptr<TableRows> BinaryLoader::ReadFolio(ByteView bytes, const std::string& dbName) const
{
    const auto collection = DocumentStore(bytes, FOLIO_KEY()).Collection(dbName, m_schema.rowType());
    const int count = collection->Count();
    auto rows = m_schema.newRows();
    int added = 0;
    collection->ForEach([&](const Ref<Object>& row) {
        rows->Add(row);
        // The position is the index before the increment: three rows report 0, 1 and 2 of 3.
        OnReadChange(count, added++);
    });
    return rows;
}

std::shared_ptr<Stream> BinaryLoader::OpenFolioFile(ByteView bytes, const std::string& path)
{
    // The file is rewritten only when it is missing or differs from the given bytes. Since it is
    // opened for writing too, changes made through the stream are replaced at the next opening
    // with the original bytes.
    const std::optional<Bytes> present = File::TryReadAllBytes(path);
    if (!present || !std::ranges::equal(*present, bytes))
        File::WriteAtomically(path, bytes);
    return std::make_shared<FileStream>(path, EFileMode::READ_WRITE);
}

std::string BinaryLoader::GetFolioPath(const std::string& dbName)
{
    // Hashing turns a name of any length or characters into 32 hexadecimal digits, which fit a
    // file name. The same name leads to the same file.
    return Folders::cache() + "/Orvex_" + GetHashString(dbName) + ".DB";
}

std::string BinaryLoader::GetHashString(const std::string& inputString)
{
    return Hex::Upper(GetHash(inputString));
}

std::array<uint8_t, 16> BinaryLoader::GetHash(const std::string& inputString)
{
    return Md5(AsBytes(inputString));
}

bool BinaryLoader::ReadScrambled(Stream& stream, const Value& target)
{
    return Attempt(LoaderError, [&] { Nrbf::ReadValue(Unscrambled(stream), target); });
}

bool BinaryLoader::ReadPlain(ByteView bytes, const Value& target)
{
    return Attempt(LoaderError, [&] { Nrbf::ReadValue(bytes, target); });
}

std::shared_ptr<TableRows> BinaryLoader::Decode(Stream& scrambled) const
{
    auto rows = m_schema.newRows();
    // The whole stream is unscrambled into memory before parsing starts, so progress covers the
    // parsing alone.
    Nrbf::ReadValue(Unscrambled(scrambled), rows->value(),
                    [this](int64_t length, int64_t position) { OnReadChange(length, position); });
    return rows;
}

std::shared_ptr<TableRows> BinaryLoader::Decode(ByteView scrambled) const
{
    // The stream takes its own copy of the bytes, so a large table briefly needs memory for both.
    MemoryStream stream({scrambled.begin(), scrambled.end()});
    return Decode(stream);
}

void BinaryLoader::DoWork(ByteView bytes)
{
    Attempt(WorkerError, [&] { workerResult = Decode(bytes); });
    // This runs after a failure as well, so the waiting caller hears of it. It stands outside
    // Attempt: what the callback throws is not logged here.
    onCompleteLoadBytes(std::move(workerResult));
}

void BinaryLoader::DoWork_Folio(const StateFolio& state)
{
    Attempt(LoaderError, [&] { workerResult = ReadFolio(*state.bytes, state.dbName); });
    onCompleteLoadBytes(std::move(workerResult));
}

ResultFolioStream BinaryLoader::DoWork_Folio_ToFileStream(const StateFolio& state) const
{
    ResultFolioStream result{.dbName = state.dbName};
    // When the file cannot be written or opened, for instance on a full disk, the same bytes are
    // served from memory instead. The caller still gets a stream, but no progress report.
    if (!Attempt(LoaderError, [&] { result.dbStream = OpenFolioFile(*state.bytes, state.dbPathFilename); }))
        return DoWork_Folio_ToMemoryStream(*state.bytes, state.dbName);

    // Nothing is reported along the way; one call with equal length and position marks the end.
    OnReadChange(std::ssize(*state.bytes), std::ssize(*state.bytes));
    return result;
}

ResultFolioStream BinaryLoader::DoWork_Folio_ToMemoryStream(ByteView bytes, const std::string& dbName)
{
    ResultFolioStream result{.dbName = dbName};
    // The view does not own its bytes, so they are copied for the stream to outlive the caller's
    // buffer. If even this fails, the result carries the name with a null stream.
    Attempt(LoaderError, [&] { result.dbStream = std::make_shared<MemoryStream>(Bytes(bytes.begin(), bytes.end())); });
    return result;
}

void BinaryLoader::OnReadChange(int64_t length, int64_t position) const
{
    if (onProgressChangeLoadBytes)
        onProgressChangeLoadBytes(length, position);
}

} // namespace orvex
