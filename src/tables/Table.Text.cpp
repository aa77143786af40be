/*
 * Loads tables kept as text, using a parse delegate supplied by the caller. The bundle load queues
 * the parsing on a worker and finishes through `OnCompleteLoadText_Async`; the others parse before
 * they return. Both ways run `DoWorker_LoadText` on a copy of the present rows and pass the
 * outcome to `InstallOrReport`, where a null result means failure.
 */
#include "tables/Table.h"

#include "foundation/Debug.h"
#include "platform/io/WorkerPool.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"

namespace orvex {

namespace {

// "ItemData.bytes" becomes "ItemData.txt"; a path without ".bytes" stays as it is.
std::string TextPathOf(const std::string& path)
{
    return Text::Replace(path, ".bytes", ".txt");
}

void ReportFailure(const std::exception& failure)
{
    Debug::LogErrorFormat("TableLoader Error! : {0}", failure.what());
}

/// Runs the parse step on `rows`, and gives them back unless it failed.
std::shared_ptr<TableRows> DoWorker_LoadText(const Table::ParseTableDelegate& parse, const std::string& text,
                                             std::shared_ptr<TableRows> rows)
{
    try {
        if (!parse)
            Fail("NEED ParseTable Delegate");
        parse(text, *rows);
        return rows;
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        return nullptr;
    }
}

} // namespace

bool Table::LoadTableFromBundle_TEXT(ParseTableDelegate parse, const std::string& path)
{
    const FileBytes bytes = OpenBundleFile(TextPathOf(path));
    if (!bytes || bytes->empty()) {
        // `OpenBundleFile` has already reported a missing file, so only an empty one is reported
        // here.
        if (bytes)
            Debug::LogErrorFormat("Not Found Table : {0}", m_bundlePath);
        OnCompleteLoadText_Async(nullptr);
        return false;
    }

    m_parseTable = std::move(parse);
    m_completeCode = Pending;
    try {
        // The copy of the rows is made here, on the calling thread, because `rows()` may swap the
        // dictionary. The job holds its own delegate and file handle, but only a plain pointer to
        // this table, which must outlive it.
        WorkerPool::Queue([this, step = m_parseTable, bytes, rows = CopyOfRows()]() mutable {
            OnCompleteLoadText_Async(DoWorker_LoadText(step, std::string(AsText(*bytes)), std::move(rows)));
        });
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        OnCompleteLoadText_Async(nullptr);
        return false;
    }
}

bool Table::LoadTableFromBundle_TEXT_SYNC(ParseTableDelegate parse, const std::string& path)
{
    // The delegate is stored even if the file turns out to be missing. `LoadTableFromText` takes
    // no delegate and uses the one stored last.
    m_parseTable = std::move(parse);
    const std::string textPath = TextPathOf(path);
    const FileBytes bytes = OpenBundleFile(textPath);
    return bytes && LoadTableFromText(std::string(AsText(*bytes)), textPath);
}

bool Table::LoadTableFromText(const std::string& contents, const std::string& path)
{
    return InstallOrReport(DoWorker_LoadText(m_parseTable, contents, CopyOfRows()), path);
}

bool Table::LoadTableFromResources_TEXT(ParseTableDelegate parse, const std::string& path)
{
    m_parseTable = std::move(parse);
    const std::string name = TextPathOf(path);
    const FileBytes bytes = TableFiles::current().LoadBuiltIn(name);
    if (!bytes) {
        Debug::LogErrorFormat("Not Found Table {0}", name);
        return false;
    }
    return bytes->empty() ? LoadTableFromResources(name) : LoadTableFromText(std::string(AsText(*bytes)), name);
}

void Table::OnCompleteLoadText_Async(std::shared_ptr<TableRows> result)
{
    Complete(InstallOrReport(std::move(result), m_bundlePath) ? Loaded : FAILED);
}

std::shared_ptr<TableRows> Table::CopyOfRows()
{
    std::shared_ptr<TableRows> copy = m_schema.newRows();
    // Parsing starts from the rows already present, so a delegate that only adds rows extends the
    // table instead of replacing it.
    copy->value().Assign(rows().value());
    return copy;
}

} // namespace orvex
