/*
 * Checks the managers of the tower, the event dungeon and the season tower, which keep their state
 * in shared instances. The tests fill table rows or build server messages, pass them to a manager
 * and read back its lists, texts and floors. Time matters in two of them: they set start and end
 * relative to the present and then move the clock to the exact second where an answer changes. The
 * order of calls matters too, since progress is matched with the runs that were received before
 * it.
 */
#include "modes/EventDungeonManager.h"
#include "modes/SeasonTowerManager.h"
#include "modes/TowerManager.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"
#include "support/GameContent.h"
#include "support/ModelTest.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/SeasonTowerData.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using ModeState = ModelTest;
using SampleModes = GameContentTest;

TEST_F(SampleModes, TheTowerMovesUpToItsTopAndNamesWhoMayEnter)
{
    const auto tower = TowerManager::Instance();
    const int top = TowerData::dataDictionary().Count();
    tower->SetClearedFloor(top);
    // With the top floor cleared there is no next one, so the current stage stays at the top
    // instead of moving past it.
    EXPECT_EQ(tower->CurUserStageNo(), top);
    EXPECT_TRUE(tower->IsCleared());
    tower->SetClearedFloor(1);
    // Floor 1 is cleared, so floor 2 is the current one, and choosing it as the target counts as
    // the current tower.
    tower->SetTargetStage(2);
    EXPECT_TRUE(tower->IsCurrentTower());
    EXPECT_EQ(tower->TargetStageNo(), 0);

    const auto floor = TowerData::GetMutableTableData(2);
    floor->m_eEntryType = TowerData::ENTRY_TYPE::COLOR;
    // The -1 marks an unused slot: three values give just two names in the text.
    std::tie(floor->m_iEntryValue01, floor->m_iEntryValue02, floor->m_iEntryValue03) = std::tuple(1, -1, 3);
    EXPECT_THAT(tower->GetEntryConditionText(),
                EndsWith("  [<color=yellow>Red</color>], [<color=yellow>Green</color>]\n"));

    const auto hero = KestrelData::GetEnumerator().First();
    // Both lists leave the hero out, and the property is reported first. Once that list is cleared
    // it no longer limits anyone, and the color answers.
    tower->SetIncludeList("color", {99});
    tower->SetIncludeList("property", {99});
    EXPECT_EQ(tower->IsEntryLimitKestrel(hero), TowerData::ENTRY_TYPE::PROPERTY);
    tower->ClearIncludeList("property");
    EXPECT_EQ(tower->IsEntryLimitKestrel(hero), TowerData::ENTRY_TYPE::COLOR);
}

TEST_F(SampleModes, AnEventDungeonSortsTheListedHeroesAndLendsOneUntilALogOut)
{
    const auto heroes = KestrelData::GetEnumerator();
    const auto group = AddRow<EventDungeonEntryGroupData>(999);
    for (int i = 0; i < 4; ++i) {
        const auto entry = group->m_lstEventDungeonMapList.Add(MakeRef<EventDungeonEntryData>());
        entry->m_iKestrelID = heroes[i]->TID;
        // Only the second hero has a required level, 50, which the newly added character does not
        // meet.
        entry->m_iKestrelLevel = i == 1 ? 50 : 0;
    }
    // Of the listed heroes, 0 and 1 are owned, 2 is not, and 3 is the one lent by the map. Hero 4
    // is owned but not listed, so it must appear in none of the lists.
    for (const int owned : {0, 1, 4})
        UserManager::AddCharacter(heroes[owned]->TID);

    const auto map = MakeRef<EventDungeonMapListData>();
    map->m_iEntryID = 999;
    map->m_iEntryMinCount = 1;
    map->m_iEntryCount = 3;
    map->m_iDifficulty = 2;
    map->m_NewKestrel = MakeRef<EventDungeonMapListData::NewKestrel>();
    map->m_NewKestrel->m_iKestrelID = heroes[3]->TID;

    const auto dungeons = EventDungeonManager::Instance();
    dungeons->Init(MakeRef<EventDungeonData>(), map, 1);
    EXPECT_THAT(dungeons->AvailableKestrelList(), ElementsAre(UserManager::GetCharacterID(heroes[0]->TID)));
    EXPECT_THAT(dungeons->NotAvailableKestrelList(), ElementsAre(UserManager::GetCharacterID(heroes[1]->TID)));
    EXPECT_THAT(dungeons->NotOwnedKestrelList(), ElementsAre(heroes[2]));
    EXPECT_EQ(dungeons->GetEntryMinCount(), 0);
    EXPECT_EQ(dungeons->GetRemainEntryCount(), 3);
    dungeons->Init(MakeRef<EventDungeonData>(), map, 2);
    EXPECT_EQ(dungeons->GetRemainEntryCount(), 0);

    // The lists hold the account's own characters, which go with its login.
    ASSERT_TRUE(dungeons->NewKestrelCharacter());
    // The lent hero was just confirmed to exist, so its absence after this event shows that the
    // log out removed it.
    EngineManager::onLogOut.Raise();
    EXPECT_TRUE(dungeons->AvailableKestrelList().IsEmpty());
    EXPECT_TRUE(dungeons->NotAvailableKestrelList().IsEmpty());
    EXPECT_TRUE(dungeons->NotOwnedKestrelList().IsEmpty());
    EXPECT_FALSE(dungeons->NewKestrelCharacter());
}

TEST_F(ModeState, AnEventDungeonIsAnnouncedThreeDaysAhead)
{
    const auto dungeon = AddRow<EventDungeonData>(1);
    // Starts one second beyond the three days of notice, so the dungeon is still invisible. After
    // one second exactly three days remain, which is enough to show it but not to play it.
    dungeon->m_ConStartTime = NowPlus(3 * Day + 1);
    dungeon->m_ConEndTime = NowPlus(4 * Day);
    dungeon->m_szSkeletonDataPath = "icon";
    EXPECT_FALSE(EventDungeonManager::IsExistVisibleEventDungeon());
    Pass(1);
    EXPECT_EQ(EventDungeonManager::GetLobbyIconPath(), "icon");
    EXPECT_FALSE(EventDungeonManager::IsPlayableItem(1));
    // This reaches the exact start time, which already counts as playable.
    Pass(3 * Day);
    EXPECT_TRUE(EventDungeonManager::IsPlayableItem(1));
}

TEST_F(ModeState, SeasonTowerRunsAreFiledByTimeAndOldProgressIsDropped)
{
    auto runs = P_INGAME_SEASON_TOWER_ACK::CreateBuilder();
    auto progress = P_SEASON_TOWER_INFO_ACK::CreateBuilder();
    // Season, start, end and the last reset, in seconds from now.
    for (const auto [id, start, end, reset] : {std::array{1, 0, 9, 0}, {2, -9, 9, -10}, {3, 1, 9, 5}, {4, -9, 0, -5}}) {
        // Season 1 starts now and season 2 is under way, season 3 starts in a second, and season 4
        // ends at this very moment, which counts as over.
        AddRow<SeasonTowerData>(id);
        auto run = SeasonTowerInfo::S_INGAME_SEASON_TOWER::CreateBuilder();
        runs.AddIngameSeasonTowerList(
            run.SetSeq(id * 10).SetSeasonId(id).SetStartTime(Now() + start).SetEndTime(Now() + end).Build());
        auto floor = SeasonTowerInfo::S_SEASON_TOWER::CreateBuilder();
        progress.AddSeasonTowerList(floor.SetSeasonId(id).SetFloor(6).SetInitTime(Now() + reset).Build());
    }

    const auto towers = SeasonTowerManager::Instance();
    towers->RecvIngameSeasonTower(runs.Build());
    // Receiving the runs makes the manager ask for the progress, which the test then delivers by
    // hand.
    EXPECT_THAT(TakeRequests(), ElementsAre(EPacketID::PID_SEASON_TOWER_INFO_REQ));
    towers->RecvSeasonTowerInfo(progress.SetResult(EResultCode::RC_SUCCESS).Build());
    // The sequence is ten times the season, so 30 is season 3. The second call fails because the
    // run is no longer among the upcoming ones.
    EXPECT_TRUE(towers->SetUpComingSeasonTowerStart(30));
    EXPECT_FALSE(towers->SetUpComingSeasonTowerStart(30));
    // Season 1 was reset at its start and keeps floor 6. The reset of season 2, at -10, lies
    // before its start at -9, so its floor is dropped. Season 3 was still upcoming when the
    // progress arrived and has 0, and season 4 is not listed.
    EXPECT_THAT(towers->OnGoingTowerInfo().Values().Map([](auto& run) { return run->LastClearFloor(); }),
                ElementsAre(6, 0, 0));

    // Nine seconds reach the end of seasons 1 to 3, so the same message now leaves no run to
    // enter.
    Pass(9);
    towers->RecvIngameSeasonTower(runs.Build());
    EXPECT_FALSE(towers->IsInitialized() || towers->HasOnGoingSeasonTower());
}

} // namespace
} // namespace orvex
