/*
 * Follows one table, UserExpData, through loading, releasing and clearing, with files that the
 * fixture holds in memory. A table has two separate parts: its rows, and the load state made up of
 * the code, the file and its measured size. UnloadTable resets the load state and keeps the rows,
 * while ClearTableData drops the rows. Load waits for the asynchronous path; the synchronous loads
 * are called directly and must leave that state untouched.
 */
#include "platform/io/File.h"
#include "tables/Serializer.h"
#include "tables/TableLoaderAsync.h"
#include "tables/records/account/UserExpData.h"
#include "tests/support/TableFixture.h"
#include "tests/support/World.h"

namespace orvex {
namespace {

class TableBase : public TableFixture {
protected:
    // The rows are added in the order given, so keys such as 3, 1, 2 can show whether loading
    // keeps the order of the file.
    static Bytes FileOf(std::initializer_list<int> keys)
    {
        UserExpData::Rows rows;
        for (const int key : keys)
            rows.Add(key, MakeRef<UserExpData>())->TID = key;
        return Serializer::ScrambledTable(Value::Of(rows));
    }

    int Load()
    {
        UserExpData::LoadTable();
        // The count is of finished loads, failed ones included, and it keeps growing within a
        // test. The second Load therefore waits for a count of 2 and is not satisfied by the 1
        // left from the first.
        EXPECT_TRUE(world.RunUntil([&] { return TableLoaderAsync::GetTableLoadCount() > finishedLoads; }));
        ++finishedLoads;
        return table.GetTableLoadCompleteCode();
    }

    static std::vector<int> Keys() { return KeysOf(UserExpData::GetEnumerator()); }

    World world;
    Table& table = UserExpData::table();
    const std::string path = "200_PlayData/DataTable/CONTENT_USER_EXP.bytes";
    int finishedLoads = 0;
};

TEST_F(TableBase, LoadsInFileOrderAndKeepsItsRowsWhenTheFileIsReleased)
{
    files->Put(path, FileOf({3, 1, 2}));
    const int size = UserExpData::GetFileSize();
    ASSERT_EQ(Load(), Table::Loaded);
    int length = 0;
    // After a finished load the position equals the length, and both equal the size measured
    // before the load began.
    EXPECT_EQ(table.GetFilePosition(length), size);
    EXPECT_EQ(length, size);

    table.UnloadTable();
    EXPECT_TRUE(files->loaded.IsEmpty());
    EXPECT_EQ(table.GetTableLoadCompleteCode(), Table::Pending);
    EXPECT_EQ(Keys(), (std::vector{3, 1, 2}));

    // A row that is still held outlives the clearing of its table; only the lookup stops finding
    // it.
    const auto held = UserExpData::GetTableData(1);
    UserExpData::ClearTableData();
    EXPECT_FALSE(UserExpData::GetTableData(1));
    EXPECT_EQ(held->TID, 1);
}

TEST_F(TableBase, AFailedLoadIsCountedAndLeavesTheRows)
{
    // Stands for the rows of an earlier load, which neither a missing nor a damaged file may
    // remove or partly replace.
    AddRow<UserExpData>(7);
    EXPECT_EQ(Load(), Table::FAILED) << "missing";

    Bytes truncated = FileOf({1, 2});
    truncated.resize(truncated.size() / 2);
    files->Put(path, truncated);
    EXPECT_EQ(Load(), Table::FAILED) << "truncated";
    EXPECT_FALSE(table.LoadTableFromBundle_SYNC(path, false));
    EXPECT_EQ(Keys(), std::vector{7});
}

TEST_F(TableBase, TheSizeIsMeasuredOnceACycle)
{
    EXPECT_EQ(UserExpData::GetFileSize(), 0);
    // The 0 measured for the missing file is remembered, so the new file goes unnoticed until
    // UnloadTable ends the cycle.
    files->Put(path, Bytes(5));
    EXPECT_EQ(UserExpData::GetFileSize(), 0);
    table.UnloadTable();
    EXPECT_EQ(UserExpData::GetFileSize(), 5);
}

TEST_F(TableBase, SynchronousLoadsReplaceTheRowsAndLeaveTheLoadStateAlone)
{
    files->Put(path, FileOf({1}));
    files->Put("built-in", FileOf({2}));
    // LoadTableFromDirect takes a path relative to this directory and reads the real disk, which
    // is why the file below is written there.
    files->directory = world.folder();
    File::WriteAllBytes(world.folder() + "/plain.bytes", FileOf({3}));

    EXPECT_TRUE(table.LoadTableFromBundle_SYNC(path, false));
    EXPECT_EQ(Keys(), std::vector{1});
    // A synchronous load gives its file back by itself; no UnloadTable was called.
    EXPECT_TRUE(files->loaded.IsEmpty());
    EXPECT_TRUE(table.LoadTableFromResources("built-in"));
    EXPECT_EQ(Keys(), std::vector{2});
    EXPECT_TRUE(table.LoadTableFromDirect("plain.bytes", false));
    EXPECT_EQ(Keys(), std::vector{3});
    // Here a missing file throws, where the bundle load reports a bad file by returning false.
    EXPECT_ANY_THROW(table.LoadTableFromDirect("absent.bytes", false));

    EXPECT_EQ(table.GetTableLoadCompleteCode(), Table::Pending);
    EXPECT_EQ(TableLoaderAsync::GetTableLoadCount(), 0);
}

} // namespace
} // namespace orvex
