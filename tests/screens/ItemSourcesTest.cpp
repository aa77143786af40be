/*
 * Fills one row of the item guide again and again with different places and checks which of its
 * parts are switched on afterwards. Each test first sets the weekday and the account's counts and
 * grades, then calls Fill, because the row shows the state that it finds at that moment. Shown
 * turns the row's flags into one string, so a part left over from an earlier fill fails the
 * comparison.
 */
#include "foundation/ServerClock.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "screens/stages/UIItemGetItem.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/WeekdayWindowTest.h"

namespace orvex {
namespace {

using DAILY_NO = StageDailyDungeonData::DAILY_NO;
using enum UIItemGetItem::CONTENT;

constexpr int FirstStage = 601010000;
constexpr int MondayTier1 = 610000101;
constexpr int TuesdayTier1 = 610000201;

/// One row of the item guide, filled and refilled as the recycling list does, for the online test account.
class ItemSources : public WeekdayWindowTest {
protected:
    void Fill(UIItemGetItem::CONTENT kind, int id = 0, int option = 0, bool isLocked = false)
    {
        row->InitFindContentInfo(ItemFindContentInfo::CreateContentInfo(kind, id, option, isLocked));
    }

    bool IsShown(const std::string& field) const
    {
        return ByField("UIItemGetItem", field).Shown().Contains(Field(field));
    }

    // Null when the query finds nothing. The helpers below use the result unchecked, so they need
    // a field name that exists on the row.
    Handle<Node> Field(const std::string& field) const
    {
        const auto found = ByField("UIItemGetItem", field).find();
        return found.IsEmpty() ? nullptr : found[0];
    }

    // Joins the names in the list's order, each with a space after it, so expected strings need
    // the same order and the trailing space.
    std::string Shown() const
    {
        std::string shown;
        for (const auto* field : {"m_objLock", "m_txtEntryCount", "m_objRefreshText", "m_objLockSweep"})
            shown += Field(field)->activeSelf() ? std::string(field) + " " : "";
        return shown;
    }

    std::string EntryText() const { return Field("m_txtEntryCount")->GetComponent<Label>()->text(); }

    // Every test gets its own row, and all fills within a test go to that same row. That reuse is
    // what lets stale parts show up.
    Handle<UIItemGetItem> row = Spawn("010_Bundles/UI/Lobby/ItemSourceRow")->GetComponent<UIItemGetItem>();
};

TEST_F(ItemSources, ARecycledRowShowsOnlyWhatItsNewPlaceSays)
{
    Today(DayOfWeek::Tuesday);
    UserManager::SetDowEntryCount(DAILY_NO::TUESDAY, 3, false);
    Fill(DOW_OPEN, TuesdayTier1, 1);
    EXPECT_EQ(Shown(), "m_objLock m_objRefreshText m_objLockSweep ") << "used up today";
    // The item shop is never locked and has no entries.
    Fill(SHOP);
    EXPECT_EQ(Shown(), "m_objLockSweep ");

    // A day that is closed gets the lock but no refill text, which belongs to entries that are
    // used up.
    Fill(DOW_LOCKED, MondayTier1, 1, true);
    EXPECT_EQ(Shown(), "m_objLock m_objLockSweep ");
    UserManager::SetDowEntryCount(DAILY_NO::TUESDAY, 1, false);
    Fill(DOW_OPEN, TuesdayTier1, 1);
    EXPECT_EQ(Shown(), "m_txtEntryCount m_objLockSweep ") << "open, but its tier is not mastered";
    // One entry of three is used, so two are left.
    EXPECT_EQ(EntryText(), "(2/3)");
}

TEST_F(ItemSources, EntriesLeftShowTheCountAndNoneLeftShowsTheRefill)
{
    Today(DayOfWeek::Tuesday);
    struct Case {
        int entries;
        std::string shown, text;
    };
    for (const auto& [entries, shown, text] :
         {Case{2, "m_txtEntryCount ", "(1/3)"}, Case{3, "m_objLock m_objRefreshText ", ""}}) {
        UserManager::SetDowEntryCount(DAILY_NO::TUESDAY, entries, false);
        Fill(DOW_OPEN, TuesdayTier1, 1);
        std::string seen = Shown();
        // Only the entry parts matter here. The sweep lock comes last in Shown, so cutting there
        // keeps the rest, and without it the whole string stays.
        seen = seen.substr(0, seen.find("m_objLockSweep"));
        EXPECT_EQ(seen, shown) << entries << " entries";
        if (!text.empty())
            EXPECT_EQ(EntryText(), text);
    }
}

TEST_F(ItemSources, OnSundayAnUnlockedDayIsOpenWithoutEntriesAndOnTuesdayMondayIsLocked)
{
    Today(DayOfWeek::Sunday);
    // All three Monday entries are used, yet Sunday shows no lock.
    UserManager::SetDowEntryCount(DAILY_NO::MONDAY, 3, false);
    Fill(DOW_OPEN, MondayTier1, 1);
    EXPECT_FALSE(Field("m_objLock")->activeSelf());
    Today(DayOfWeek::Tuesday);
    // With no entry used, the lock can only come from the weekday.
    UserManager::SetDowEntryCount(DAILY_NO::MONDAY, 0, false);
    Fill(DOW_OPEN, MondayTier1, 1);
    EXPECT_TRUE(Field("m_objLock")->activeSelf());
}

TEST_F(ItemSources, AHellRowStaysUnsweptWhateverNotificationComes)
{
    UserManager::IncMapClearCount(FirstStage, ToInt(DIFFICULTY::HELL));
    UserManager::SetMissionClearGrade(FirstStage, ToInt(DIFFICULTY::HELL), 3);
    const Ref<const IMapData> stage = MapAdventureData::GetTableData(FirstStage);
    // Without this the sweep lock could be there merely for lack of clears or tickets, and the
    // test would prove nothing.
    ASSERT_GE(UserManager::CheckSweepAvailableCount(stage, ToInt(DIFFICULTY::HELL)), 1)
        << "the count alone would allow a sweep";
    Fill(MISSION_OPEN, FirstStage, ToInt(DIFFICULTY::HELL));
    EXPECT_TRUE(Field("m_objLockSweep")->activeSelf());
    // What the items-changed notification runs.
    row->UpdateSweepAvailable();
    EXPECT_TRUE(Field("m_objLockSweep")->activeSelf());
}

TEST_F(ItemSources, ARecycledRowForAPlaceTheTablesLackShowsNoSweepAndAMissingDayLocked)
{
    UserManager::IncMapClearCount(FirstStage, 0);
    UserManager::SetMissionClearGrade(FirstStage, 0, 3);
    constexpr int MissingDungeon = 610009999;
    constexpr int MissingDifficulty = 7;
    struct Case {
        UIItemGetItem::CONTENT kind;
        int id, option;
        std::string shown;
    };
    for (const auto& [kind, id, option, shown] :
         {Case{DOW_OPEN, MissingDungeon, 1, "m_objLock m_objLockSweep "},
          Case{MISSION_OPEN, FirstStage, MissingDifficulty, "m_objLockSweep "}}) {
        // A sweepable stage goes in before each case, so that the sweep lock is off and the next
        // fill has to switch it back on.
        Fill(MISSION_OPEN, FirstStage, 0);
        ASSERT_FALSE(Field("m_objLockSweep")->activeSelf()) << "a mastered stage with tickets sweeps";
        Fill(kind, id, option);
        EXPECT_EQ(Shown(), shown) << id << " at " << option;
    }
}

TEST_F(ItemSources, GoAndSweepOnALockedOrEmptyRowDoNothing)
{
    // Nothing has been filled in yet, so both buttons must cope with a row that has no place.
    row->OnClickGo();
    row->OnClickSweep();
    Fill(MISSION_LOCKED, FirstStage, 0);
    row->OnClickGo();
    EXPECT_FALSE(UIWindowManager::Find<UIFocusWindow>("MAP_SELECT"));
}

} // namespace
} // namespace orvex
