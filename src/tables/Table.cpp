/*
 * Loads binary tables and keeps the load state that text and document loads share. Decoded rows
 * are not put in place directly: `Install` parks them under a lock, and the next call of `rows()`
 * makes them current. Asynchronous loads then publish a code through `Complete`, while synchronous
 * ones return a bool. `UnloadTable`, `ClearTableData` and `Reset` undo different parts of this
 * state.
 */
#include "tables/Table.h"

#include "foundation/Debug.h"
#include "platform/io/File.h"
#include "tables/BinaryLoader.h"
#include "tables/TableLoaderAsync.h"

namespace orvex {

// "ItemData" gives "200_PlayData/DataTable/ItemData.bytes".
std::string TablePathOf(std::string_view tableName)
{
    return Concat(TABLE_PATH, tableName, TABLE_EXT);
}

Table::Table(const TableSchema& schema) : m_schema(schema), m_rows(schema.newRows()) {}

TableRows& Table::rows()
{
    // Testing the flag first keeps ordinary lookups free of the lock. Taking a delivery lets go of
    // the former dictionary, so a reference from an earlier call may dangle afterwards.
    if (m_hasDelivery) {
        const std::lock_guard lock(m_deliveryLock);
        // Two readers can both see the flag; the second finds the delivery already moved out and
        // must keep the current rows.
        if (m_delivery)
            m_rows = std::move(m_delivery);
        // Cleared under the lock, so a delivery arriving later sets the flag again and is not
        // lost.
        m_hasDelivery = false;
    }
    return *m_rows;
}

bool Table::LoadTableFromBundle(const std::string& path, bool isFolio)
{
    if (isFolio)
        return LoadTableFromBundleToMemoryStream(path);

    // Set before the worker starts, or a quick completion could be overwritten with Pending.
    m_completeCode = Pending;
    const FileBytes file = OpenBundleFile(path);
    if (!file) {
        OnCompleteLoadBytes_Async(nullptr);
        return false;
    }
    BinaryLoader(m_schema).LoadBytesAsync(file, std::bind_front(&Table::OnCompleteLoadBytes_Async, this),
                                          std::bind_front(&Table::OnProgressChangeLoadBytes_Async, this));
    return true;
}

bool Table::LoadTableFromBundle_SYNC(const std::string& path, bool isFolio)
{
    if (isFolio)
        return LoadTableFromBundleToMemoryStream_SYNC(path);

    const FileBytes file = OpenBundleFile(path);
    if (!file)
        return false;
    const bool isLoaded = LoadTableFromBinary(*file, path, false);
    // Unloaded only after decoding, which reads straight from the file's bytes.
    TableFiles::current().Unload(path);
    return isLoaded;
}

bool Table::LoadTableFromBinary(ByteView bytes, const std::string& path, bool isFolio)
{
    if (bytes.empty()) {
        Debug::LogErrorFormat("Not Found Table : {0}", path);
        return false;
    }
    return InstallOrReport(isFolio ? ReadDocumentFile(bytes, path) : BinaryLoader(m_schema).LoadBytes(bytes), path);
}

bool Table::LoadTableFromResources(const std::string& path)
{
    const FileBytes file = TableFiles::current().LoadBuiltIn(path);
    if (!file) {
        Debug::LogErrorFormat("Not Found Table {0}", path);
        return false;
    }
    return InstallOrReport(BinaryLoader(m_schema).LoadBytes(*file), path);
}

bool Table::LoadTableFromDirect(const std::string& path, bool isFolio)
{
    return LoadTableFromBinary(File::ReadAllBytes(TableFiles::current().DataDirectory() + "/" + path), path, isFolio);
}

int Table::GetFileSize(const std::string& path)
{
    // -1 means not measured yet. A size of 0 counts as measured, so a missing file is reported
    // once and not on each call.
    if (m_measuredSize >= 0)
        return m_measuredSize;

    // The file stays loaded for the load that follows.
    const FileBytes file = TableFiles::current().Load(path);
    m_measuredSize = file ? int(file->size()) : 0;
    if (m_measuredSize == 0)
        Debug::LogErrorFormat(file ? "Empty table bytes : {0}" : "Not Found Table : {0}", path);
    return m_measuredSize;
}

int Table::GetFilePosition(int& length) const
{
    length = m_fileLength;
    return m_filePosition;
}

void Table::UnloadTable()
{
    if (!m_bundlePath.empty())
        TableFiles::current().Unload(m_bundlePath);
    m_completeCode = Pending;
    m_fileLength = 0;
    m_filePosition = 0;
    m_measuredSize = -1;
}

void Table::ClearTableData()
{
    // `rows()` first takes over a waiting delivery, so those rows are cleared too and do not
    // reappear later.
    rows().Clear();
    m_completeCode = Pending;
}

void Table::Reset()
{
    DisposeTableData();
    m_isFolio = false;
    m_bundlePath.clear();
    UnloadTable();
    ClearTableData();
}

void Table::OnProgressChangeLoadBytes_Async(int64_t length, int64_t position)
{
    m_fileLength = int(length);
    m_filePosition = int(position);
}

void Table::OnCompleteLoadBytes_Async(std::shared_ptr<TableRows> result)
{
    if (!result) {
        Debug::LogErrorFormat("[OnCompleteLoadBytes_Async] Error Table : {0}", m_bundlePath);
        Complete(FAILED);
        return;
    }
    // The rows are delivered before the code is published, so whoever sees Loaded finds them
    // through `rows()`.
    Install(std::move(result));
    Complete(Loaded);
}

FileBytes Table::OpenBundleFile(const std::string& path)
{
    m_bundlePath = path;
    FileBytes file = TableFiles::current().Load(path);
    if (!file)
        Debug::LogErrorFormat("Not Found Table : {0}", path);
    return file;
}

void Table::Install(std::shared_ptr<TableRows> result)
{
    const std::lock_guard lock(m_deliveryLock);
    // A delivery that nobody has taken yet is replaced; the latest one wins.
    m_delivery = std::move(result);
    m_hasDelivery = true;
}

bool Table::InstallOrReport(std::shared_ptr<TableRows> result, const std::string& path)
{
    if (!result) {
        Debug::LogErrorFormat("Error Table : {0}", path);
        return false;
    }
    Install(std::move(result));
    return true;
}

void Table::Complete(int code)
{
    // The code is stored before the count goes up, so code that reacts to the count sees the final
    // code. Failed loads are counted as well.
    m_completeCode = code;
    TableLoaderAsync::IncreaseTableCount();
}

} // namespace orvex
