#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/io/WorkerPool.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace orvex {

/// How the loading manager loads, watches and releases one table.
struct TableFuncs {
    using TableLoader = std::function<bool()>;
    using TableUnloader = std::function<void()>;
    using TableClear = std::function<void()>;
    using TableLoadCompleteCode = std::function<int()>;
    using TableFileSize = std::function<int()>;
    using TableFilePosition = std::function<int(int& length)>;

    /// Starts the load; false when it cannot begin. An entry without one is skipped.
    TableLoader tableLoader;
    /// Releases the file and resets the load state. A second call does no harm.
    TableUnloader tableUnloader;
    TableClear tableClear;
    /// 1 or more: loaded; 0: failed; below 0: not finished.
    TableLoadCompleteCode tableLoadCompleteCode;
    TableFileSize tableFileSize;
    /// The bytes consumed so far, of `length`, which is 0 while it is not known.
    TableFilePosition tableFilePosition;
};

/// The part of `DataManager` that does not depend on the manager's class: the registry, the loading and what a loading
/// screen reads of it. Main thread only.
class TableRegistry {
public:
    ENUM_OF(STATUS, uint8_t, NONE, LOADING, FINISHED, ERROR);

    virtual ~TableRegistry() = default;

    static STATUS currentStatus() { return m_currentStatus; }
    static void currentStatus(STATUS value) { m_currentStatus = value; }
    /// The table in work or a phase's text; after an error, the table that failed.
    static const std::string& loadingTableName() { return m_loadingTableName; }
    static void loadingTableName(std::string value) { m_loadingTableName = std::move(value); }

    int CurLoadCount() const { return m_curLoadCount; }
    void CurLoadCount(int value) { m_curLoadCount = value; }
    int MaxLoadCount() const { return dictTableLoaders.Count(); }
    int CurrentTableSize() const { return currentTableSize; }
    int TotalTableSize() const { return totalTableSize; }

    /// Starts one table a frame, the largest first, and then post-processes on a thread of its own.
    Routine CoLoadTables();

    /// Fills `dictTableLoaders`.
    virtual void InitOnApp() = 0;
    /// The work that needs all tables. It may run off the main thread. Its last act is to set `isDonePostProcess`;
    /// before that it sets `hasPostProcessFailed` to end the load as `ERROR`.
    virtual void PostProcessOnLoadTables() = 0;

protected:
    /// Loads and post-processes before it returns.
    void LoadTablesNow();
    void WaitForPostProcess();

    Dictionary<std::string, TableFuncs> dictTableLoaders;
    std::atomic<bool> isDonePostProcess = false;
    std::atomic<bool> hasPostProcessFailed = false;
    /// How many tables may be in flight.
    int processCount = WorkerPool::processorCount();

private:
    struct NamedTable {
        std::string name;
        TableFuncs funcs;
        /// The background work's mark when its load began.
        uint64_t startedAt = 0;
    };

    /// One run of the loading routine.
    struct Run {
        List<NamedTable> tableFuncList;
        List<NamedTable> currentTableFuncs;
        List<TableFuncs::TableUnloader> tableUnloaderList;
        int loadCompleteSize = 0;
        bool isError = false;
    };

    Run Prepare();
    bool StartNextTable(Run& run);
    void WatchTables(Run& run);
    void RunPostProcess();
    void EndPostProcess();
    static void FailAt(const std::string& tableName);

    static inline STATUS m_currentStatus = STATUS::NONE;
    static inline std::string m_loadingTableName;

    int m_curLoadCount = 0;
    int currentTableSize = 0;
    int totalTableSize = 0;
    std::jthread m_postProcessThread;
};

/// The manager that loads every game table at start-up. `T` derives from it, fills the registry and post-processes.
template <class T>
class DataManager : public SingletonComponent<T>, public TableRegistry {
public:
    /// Stops a load that is running and starts over. The outcome is `currentStatus`.
    void LoadTables(bool bAsync)
    {
        this->StopAllRoutines();
        if (bAsync)
            this->StartRoutine(CoLoadTables());
        else
            LoadTablesNow();
    }

protected:
    void OnAwake() override { InitOnApp(); }

    void OnStart() override
    {
        if (loadTablesOnStart)
            LoadTables(true);
    }

    void OnDestroy() override
    {
        WaitForPostProcess();
        SingletonComponent<T>::OnDestroy();
    }

    bool loadTablesOnStart = false;
};

} // namespace orvex
