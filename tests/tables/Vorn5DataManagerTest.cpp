/*
 * Runs the real manager over the whole table catalogue, with files generated from rows that a test
 * sets up. A test adds the few rows it cares about, WriteFiles turns each table into a file and
 * empties it, and LoadAll plays frames until the manager has an outcome. What is read afterwards
 * therefore came through the files and the post-processing. To damage a single file, a test
 * replaces it between those two calls.
 */
#include "tables/Vorn5DataManager.h"
#include "platform/io/File.h"
#include "tables/Serializer.h"
#include "tables/TableCatalogue.h"
#include "tables/TableLoaderAsync.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/skills/SkillData.h"
#include "tables/records/skills/SkillGroupData.h"
#include "tables/records/stages/EventDungeonMapListGroupData.h"
#include "tables/records/stages/TowerData.h"
#include "tests/support/TableFixture.h"
#include "tests/support/World.h"

namespace orvex {
namespace {

using STATUS = Vorn5DataManager::STATUS;

class GameTables : public TableFixture {
protected:
    /// Writes every table's file from its present rows, or from one blank row, and empties the table.
    void WriteFiles()
    {
        for (const CatalogueEntry& entry : TableCatalogue()) {
            Table& table = entry.table();
            const TableSchema& schema = table.schema();
            if (table.rows().value().Count() == 0)
                table.rows().Add(schema.rowType().create());
            const std::string path = schema.path();
            // Taken and serialized before ClearTableData below, which would otherwise leave
            // nothing to write.
            const Value rows = table.rows().value();
            // The schema decides the format: a folio table becomes a document database named after
            // its file, the others a scrambled stream.
            files->Put(path, schema.isFolio ? Serializer::DocumentTable(rows, Path::Stem(path))
                                            : Serializer::ScrambledTable(rows));
            table.ClearTableData();
        }
    }

    STATUS LoadAll()
    {
        Vorn5DataManager::Instance()->LoadTables(true);
        EXPECT_TRUE(world.RunUntil([] { return Vorn5DataManager::currentStatus() != STATUS::LOADING; }));
        return Vorn5DataManager::currentStatus();
    }

    World world;
};

TEST_F(GameTables, LoadPostProcessClearAndLoadAgain)
{
    AddRow<SeriesData>(4);
    const auto hero = AddRow<KestrelData>(100);
    // Hero 100 points to series 4 and to skill group 50. Post-processing follows both links: it
    // sets the attack speed from the cool time of 1.5 and enters the hero in its series.
    hero->m_iSeriesID = 4;
    hero->m_arrSkillIDs = {50};
    const auto skill = AddRow<SkillGroupData>(50)->m_lstSkills.Add(MakeRef<SkillData>());
    skill->m_iSkillLevel = 1;
    skill->m_fCoolTime = 1.5f;
    WriteFiles();

    for (int login = 0; login < 2; ++login) {
        ASSERT_EQ(LoadAll(), STATUS::FINISHED) << Vorn5DataManager::loadingTableName();
        // The count is the same at both logins; if it carried on from the first, the second would
        // read 184.
        EXPECT_EQ(TableLoaderAsync::GetTableLoadCount(), 92);
        EXPECT_TRUE(files->loaded.IsEmpty());
        EXPECT_EQ(KestrelData::GetTableData(100)->m_fNormalAttackSpeed, 1.5f);
        // Must hold 100 once at the second login too, so the lists are built afresh and not
        // appended to.
        EXPECT_EQ(SeriesData::GetTableData(4)->listKestrels(), List<int>{100});

        Vorn5DataManager::Instance()->ClearLoadedTable();
        EXPECT_FALSE(KestrelData::GetTableData(100));
        EXPECT_TRUE(SkillData::GetTableData(50, 1)) << "document databases stay open";
    }
}

TEST_F(GameTables, ADamagedFileFailsTheLoadAndIsNamed)
{
    WriteFiles();
    // Forty equal bytes do not form a table that can be decoded.
    files->Put(TowerData::GetTablePath(), Bytes(40, 7));
    EXPECT_EQ(LoadAll(), STATUS::ERROR);
    EXPECT_EQ(Vorn5DataManager::loadingTableName(), "TowerData");
}

TEST_F(GameTables, AFailingPostProcessingStepFailsTheLoad)
{
    // The null entry is written and loaded without trouble; it is the step that walks this list
    // afterwards that fails on it.
    AddRow<EventDungeonMapListGroupData>(1)->m_lstEventDungeonMapList.Add(nullptr);
    WriteFiles();
    const auto errors = world.CaptureErrors([&] { EXPECT_EQ(LoadAll(), STATUS::ERROR); });
    EXPECT_EQ(errors.Count(), 1);
}

} // namespace
} // namespace orvex
