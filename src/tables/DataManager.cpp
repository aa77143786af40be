#include "tables/DataManager.h"

#include "platform/io/BackgroundWork.h"

#include <algorithm>
#include <chrono>

namespace orvex {

namespace {

/// A completion code below 0.
constexpr int NotFinished = -1;

/// The share of a file's size that its decoder has consumed.
int ConsumedSize(const TableFuncs& table)
{
    int length = 0;
    const int position = table.tableFilePosition(length);
    const float share = length > 0 ? static_cast<float>(position) / static_cast<float>(length) : 0;
    return static_cast<int>(static_cast<float>(table.tableFileSize()) * share);
}

bool WaitUntilLoaded(const TableFuncs& table)
{
    while (table.tableLoadCompleteCode() < 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return table.tableLoadCompleteCode() > 0;
}

} // namespace

Routine TableRegistry::CoLoadTables()
{
    Run run = Prepare();
    while (!run.isError && (run.tableFuncList.Count() > 0 || run.currentTableFuncs.Count() > 0)) {
        if (!StartNextTable(run))
            continue;
        WatchTables(run);
        co_await NextFrame();
    }

    if (!run.isError) {
        m_loadingTableName = "Post Processing..";
        co_await NextFrame();
        m_postProcessThread = std::jthread([this, work = BackgroundWork()] { RunPostProcess(); });
        const uint64_t startedAt = BackgroundWork::markNow();
        co_await Until([this, startedAt] { return BackgroundWork::IsSeen(startedAt) && isDonePostProcess.load(); });
        EndPostProcess();
        if (m_currentStatus == STATUS::FINISHED)
            m_loadingTableName.clear();
    }

    for (const auto& unload : run.tableUnloaderList)
        unload();
}

void TableRegistry::LoadTablesNow()
{
    WaitForPostProcess();
    m_curLoadCount = 0;
    for (const auto& [name, table] : dictTableLoaders) {
        if (table.tableLoader) {
            m_loadingTableName = name;
            if (!table.tableLoader())
                return FailAt(name);
        }
        ++m_curLoadCount;
    }

    // A loader only starts the decoding. Post-processing at once would read unfinished tables and miss a failed one.
    for (const auto& [name, table] : dictTableLoaders) {
        if (table.tableLoader && !WaitUntilLoaded(table))
            return FailAt(name);
    }

    RunPostProcess();
    EndPostProcess();
}

void TableRegistry::WaitForPostProcess()
{
    if (m_postProcessThread.joinable())
        m_postProcessThread.join();
    isDonePostProcess = false;
}

TableRegistry::Run TableRegistry::Prepare()
{
    // That of a stopped run may still be reading the rows that this one replaces.
    WaitForPostProcess();

    m_currentStatus = STATUS::LOADING;
    m_loadingTableName = "Preparing..";
    m_curLoadCount = 1;
    currentTableSize = 0;
    totalTableSize = 0;

    Run run;
    for (const auto& [name, table] : dictTableLoaders) {
        run.tableFuncList.Add({name, table});
        totalTableSize += table.tableFileSize();
    }
    std::ranges::stable_sort(run.tableFuncList.span(), std::greater(),
                             [](const NamedTable& table) { return table.funcs.tableFileSize(); });
    return run;
}

/// False when the pass ends here without waiting for a frame: the entry had no loader, or its loader failed.
bool TableRegistry::StartNextTable(Run& run)
{
    if (run.currentTableFuncs.Count() >= processCount || run.tableFuncList.Count() == 0)
        return true;

    const NamedTable table = run.tableFuncList[0];
    run.tableFuncList.RemoveAt(0);
    if (!table.funcs.tableLoader)
        return false;

    // Also when the loader fails, or a retry would find the size of the missing file still cached.
    run.tableUnloaderList.Add(table.funcs.tableUnloader);
    if (!table.funcs.tableLoader()) {
        FailAt(table.name);
        run.isError = true;
        return false;
    }
    run.currentTableFuncs.Add({table.name, table.funcs, BackgroundWork::markNow()});
    return true;
}

void TableRegistry::WatchTables(Run& run)
{
    int loadingSize = 0;
    for (int i = run.currentTableFuncs.Count() - 1; i >= 0 && !run.isError; --i) {
        const NamedTable& table = run.currentTableFuncs[i];
        // A load is watched from the mark after the one in which it began, as the post-processing is: whether a
        // worker finished a table, or the post-processing, before the routine looked in the same frame decided
        // which frame the tables were ready in, so a start-up played again reached the lobby a frame early or late.
        const int code = BackgroundWork::IsSeen(table.startedAt) ? table.funcs.tableLoadCompleteCode() : NotFinished;
        if (code > 0) {
            run.loadCompleteSize += table.funcs.tableFileSize();
            run.currentTableFuncs.RemoveAt(i);
            m_curLoadCount = std::min(m_curLoadCount + 1, MaxLoadCount());
        } else if (code == 0) {
            FailAt(table.name);
            run.isError = true;
        } else {
            m_loadingTableName = table.name;
            loadingSize += ConsumedSize(table.funcs);
        }
    }
    currentTableSize = run.loadCompleteSize + loadingSize;
}

void TableRegistry::RunPostProcess()
{
    hasPostProcessFailed = false;
    if (!Guard("PostProcessOnLoadTables", [this] { PostProcessOnLoadTables(); })) {
        hasPostProcessFailed = true;
        isDonePostProcess = true;
    }
}

void TableRegistry::EndPostProcess()
{
    WaitForPostProcess();
    m_currentStatus = hasPostProcessFailed ? STATUS::ERROR : STATUS::FINISHED;
}

void TableRegistry::FailAt(const std::string& tableName)
{
    m_loadingTableName = tableName;
    m_currentStatus = STATUS::ERROR;
}

} // namespace orvex
