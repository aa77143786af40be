/*
 * Drives the loading loop of DataManager with tables that are plain structs, so a test decides
 * when a load completes, fails or advances by writing a field between frames. Manager::Add
 * registers callbacks over such a struct, LoadTables starts the run, and World plays frames until
 * the status leaves LOADING. The structs also record what the loop does to them, which gives the
 * tests the order of starts and the number of releases. The status and the name of the loading
 * table are static, so they are read from the class rather than from the instance.
 */
#include "tables/DataManager.h"

#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;
using STATUS = TableRegistry::STATUS;

// The loop sees this state through the callbacks made in Manager::Add. A code of -1 means still
// loading, 1 loaded and 0 failed; canStart set to false makes the loader itself refuse.
struct FakeTable {
    int size = 0;
    bool canStart = true;
    std::atomic<int> code = -1;
    int position = 0;
    int unloadCount = 0;
};

class Manager final : public DataManager<Manager> {
public:
    using DataManager::dictTableLoaders;
    using DataManager::processCount;

    FakeTable& Add(const std::string& name, int size, int code = -1)
    {
        FakeTable& table = m_tables.emplace_back();
        table.size = size;
        table.code = code;
        TableFuncs& funcs = dictTableLoaders.GetOrAdd(name);
        // The name is recorded before canStart is looked at, so a refused start also shows up in
        // started.
        funcs.tableLoader = [this, &table, name] {
            started.push_back(name);
            return table.canStart;
        };
        funcs.tableUnloader = [&table] { ++table.unloadCount; };
        funcs.tableLoadCompleteCode = [&table] { return table.code.load(); };
        funcs.tableFileSize = [&table] { return table.size; };
        // A position of 0 reports a length of 0 as well, the picture of a file not yet opened.
        // Otherwise the length is 1000, so a position of 500 means half of the table's size.
        funcs.tableFilePosition = [&table](int& length) {
            length = table.position > 0 ? 1000 : 0;
            return table.position;
        };
        return table;
    }

    void InitOnApp() override {}

    void PostProcessOnLoadTables() override
    {
        postProcess();
        // Reached only if postProcess returned. One that throws leaves the thread id and the done
        // flag as they were.
        postProcessThread = std::this_thread::get_id();
        isDonePostProcess = true;
    }

    std::vector<std::string> started;
    std::function<void()> postProcess = [] {};
    // Holds the id of no thread until the step has run, which is how the tests tell that it was
    // not reached.
    std::thread::id postProcessThread;

private:
    // A deque, because emplace_back leaves references to its elements valid. The callbacks and the
    // tests hold such references while more tables are added.
    std::deque<FakeTable> m_tables;
};

class DataManagerTest : public testing::Test {
protected:
    STATUS Outcome()
    {
        // A run that never ends fails here, and the caller then gets LOADING back instead of
        // hanging.
        EXPECT_TRUE(world.RunUntil([] { return Manager::currentStatus() != STATUS::LOADING; }));
        return Manager::currentStatus();
    }

    // Declared before manager, so the world exists when Instance() is called.
    World world;
    Manager& manager = *Manager::Instance();
};

TEST_F(DataManagerTest, StartsOneTableAFrameLargestFirstAndCountsBytes)
{
    FakeTable& small = manager.Add("small", 100);
    FakeTable& large = manager.Add("large", 300);
    FakeTable& medium = manager.Add("medium", 200);
    manager.Add("skipped", 400);
    // Without a loader the table cannot be started, although its size is still known.
    manager.dictTableLoaders["skipped"].tableLoader = nullptr;
    // Two loads may be under way at once, so the third has to wait for a free place.
    manager.processCount = 2;

    manager.LoadTables(true);
    EXPECT_THAT(manager.started, ElementsAre("large"));
    // 100 + 300 + 200 + 400: the table without a loader still counts towards the total.
    EXPECT_EQ(manager.TotalTableSize(), 1000);

    large.position = 500;
    world.RunFrames(5);
    EXPECT_THAT(manager.started, ElementsAre("large", "medium"));
    // Large is at 500 of 1000, which gives 300 * 500 / 1000 = 150; medium has no position yet and
    // adds nothing. Five frames started no third table because both places are taken.
    EXPECT_EQ(manager.CurrentTableSize(), 150);
    EXPECT_EQ(Manager::loadingTableName(), "large");

    medium.code = 1;
    world.RunFrames(2);
    EXPECT_THAT(manager.started, ElementsAre("large", "medium", "small"));
    // The finished medium counts with its full 200 on top of the 150 of large, and the place it
    // left went to small.
    EXPECT_EQ(manager.CurrentTableSize(), 350);
    EXPECT_EQ(manager.CurLoadCount(), 2);
    // A loaded table keeps its file while others are loading; the release is expected once the run
    // has ended.
    EXPECT_EQ(medium.unloadCount, 0);

    large.code = small.code = 1;
    EXPECT_EQ(Outcome(), STATUS::FINISHED);
    EXPECT_EQ(Manager::loadingTableName(), "");
    EXPECT_EQ(medium.unloadCount, 1);
    // The first check shows that the step ran at all, the second that it ran away from the test's
    // own thread.
    EXPECT_NE(manager.postProcessThread, std::thread::id());
    EXPECT_NE(manager.postProcessThread, std::this_thread::get_id());
}

/// A table counts as loaded from the frame after the one that started it, whether its worker finished at once or only
/// by that frame, so a start-up played again has its tables on the same frame however fast the machine is.
TEST_F(DataManagerTest, ALoadIsSeenFromTheNextFrameHoweverFastItsWorker)
{
    constexpr int Size = 100;
    FakeTable& table = manager.Add("only", Size);
    for (const int codeAtStart : {1, -1}) {
        SCOPED_TRACE(codeAtStart == 1 ? "finished at once" : "finished by the next frame");
        table.code = codeAtStart;
        manager.LoadTables(true);
        EXPECT_EQ(manager.CurrentTableSize(), 0);
        // Changes nothing in the first pass and completes the load in the second, so both passes
        // enter the next frame in the same state.
        table.code = 1;
        world.Step();
        EXPECT_EQ(manager.CurrentTableSize(), Size);
        EXPECT_EQ(Outcome(), STATUS::FINISHED);
    }
}

TEST_F(DataManagerTest, AFailedTableIsNamedAndReleasedAndARetrySucceeds)
{
    FakeTable& good = manager.Add("good", 2, 1);
    FakeTable& bad = manager.Add("bad", 1, 0);

    // The first pass fails through the code 0 after a good start, the second through a loader that
    // refuses. Both must end in the same way.
    for (const bool canStart : {true, false}) {
        bad.canStart = canStart;
        // The counts add up over runs, so they are reset to let each pass expect exactly one
        // release.
        good.unloadCount = bad.unloadCount = 0;
        manager.LoadTables(true);
        EXPECT_EQ(Outcome(), STATUS::ERROR);
        world.Step();
        EXPECT_EQ(Manager::loadingTableName(), "bad");
        // The table that loaded well is released too when another one fails.
        EXPECT_EQ(good.unloadCount, 1);
        EXPECT_EQ(bad.unloadCount, 1);
        EXPECT_EQ(manager.postProcessThread, std::thread::id());
    }

    bad.canStart = true;
    bad.code = 1;
    manager.LoadTables(true);
    // A second call during a running load must not begin another or add the sizes again: the total
    // stays 2 + 1 = 3.
    manager.LoadTables(true);
    EXPECT_EQ(Outcome(), STATUS::FINISHED);
    EXPECT_EQ(manager.TotalTableSize(), 3);
    EXPECT_EQ(manager.CurLoadCount(), 2);
}

TEST_F(DataManagerTest, TheSynchronousModeWaitsForEveryDecoder)
{
    FakeTable& table = manager.Add("slow", 1);
    // Runs inside LoadTables, so it fails if the step comes before the table is done.
    manager.postProcess = [&] { EXPECT_EQ(table.code, 1); };

    for (const int code : {0, 1}) {
        // It is unfinished at the first three looks.
        int looks = 0;
        table.code = -1;
        // Looks one to three return -1; the fourth stores the result in the table and returns it,
        // so LoadTables has to ask again instead of giving up.
        manager.dictTableLoaders["slow"].tableLoadCompleteCode = [&] { return ++looks > 3 ? table.code = code : -1; };
        manager.LoadTables(false);
        // No frame is played in between: the status must be final when LoadTables(false) returns.
        EXPECT_EQ(Manager::currentStatus(), code == 1 ? STATUS::FINISHED : STATUS::ERROR);
    }
    EXPECT_EQ(manager.postProcessThread, std::this_thread::get_id());
}

TEST_F(DataManagerTest, AFailedPostProcessEndsTheLoadAsAnError)
{
    // This test adds no table, so the error has to come from the step after loading.
    manager.postProcess = [] { Fail("no such row"); };

    const auto errors = world.CaptureErrors([&] {
        manager.LoadTables(true);
        EXPECT_EQ(Outcome(), STATUS::ERROR);
    });

    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("no such row")));
}

} // namespace
} // namespace orvex
