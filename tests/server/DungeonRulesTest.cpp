/*
 * Checks the rules for entering, winning and sweeping the weekday dungeons, the tower, the season
 * tower and the event dungeon, and for using the robot summon item. The fixture makes the account
 * a veteran before a test begins, and the tests build on that progress. Progress comes from end
 * and sweep requests, and the test clock decides which weekday, season or day applies. Moving the
 * clock is therefore how a test reaches a reset or another schedule.
 */
#include "protocol/item/ItemUse.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

// A test begins on a Wednesday.
constexpr int Wednesday = 610000301;
// Adding 1 to a map id gives the next difficulty of the same weekday, as the tests do with
// Wednesday + 1.
constexpr int Friday = 610000501;

class DungeonRules : public RulesFixture {
protected:
    // The tests count on the state this leaves: tower floor 6 is the next one to climb, while
    // floor 7 counts as skipped.
    DungeonRules() { BecomeVeteran(); }

    // Fills the first team place alone, which is enough for a start. The request comes back
    // unfinished so that the caller can chain the map, floor or season onto it.
    template <class Request>
    auto WithLeader()
    {
        auto request = New<Request>();
        request.SetKestrelId1(leader());
        return request;
    }
};

TEST_F(DungeonRules, RefuseWhatIsNotOpen)
{
    const auto weekday = [&](int map) { return Whole(WithLeader<P_DOW_START_REQ>().SetMapId(map)); };
    const auto tower = [&](int floor) { return Whole(WithLeader<P_TOWER_START_REQ>().SetFloor(floor)); };
    const auto season = [&](int id, int floor) {
        return Whole(WithLeader<P_SEASON_TOWER_START_REQ>().SetSeasonId(id).SetFloor(floor));
    };
    // The guest is the whole team here, so a guest of 0 means that nobody enters.
    const auto event = [&](int difficulty, int guest) {
        return Whole(New<P_EVENT_DUNGEON_START_REQ>().SetDungeonId(1).SetDiff(difficulty).SetFriendKestrelId(guest));
    };
    // Most rows break one condition of an otherwise sound request. Five entries use up the tower's
    // day, and the row that empties the tower record leaves no cleared floor for the roulette. The
    // leader is refused as a guest although the account owns that hero, because the event dungeon
    // takes its own guest.
    ExpectRefusals({
        {"too low a level", weekday(Wednesday), RC_NOT_ENOUGH_USER_LEVEL, [](Account& a) { a.exp = 0; }},
        {"another weekday", weekday(Friday), RC_CAN_NOT_DOW_ENTRY},
        {"a difficulty skipped", weekday(Wednesday + 1), RC_NOT_ENOUGH_OPEN_CON},
        {"weekday sweep before a clear", Whole(New<P_DOW_SWEEP_ITEM_REQ>().SetMapId(Wednesday)),
         RC_NOT_ENOUGH_CLEAR_GRADE},
        {"a floor skipped", tower(7), RC_NOT_IN_PROGRESS_TOWER},
        {"empty tower team", Whole(New<P_TOWER_START_REQ>().SetFloor(1)), RC_NO_KESTREL_ENTRY},
        {"no tower entry left", tower(6), RC_NOT_ENOUGH_ENTRY_COUNT, [](Account& a) { a.tower.entriesToday = 5; }},
        {"end without a start", Whole(New<P_TOWER_END_REQ>().SetFloor(6).SetIsWin(true)), RC_NOT_IN_PROGRESS_TOWER},
        {"sweep of the next floor", Whole(New<P_TOWER_SWEEP_ITEM_REQ>().SetFloor(6)), RC_IS_NOT_CLEARED_MAP},
        {"roulette before a floor", Whole(New<P_TOWER_ROULETTE_REQ>()), RC_NOT_CLEAR_TOWER_ROULETTE,
         [](Account& a) { a.tower = {}; }},
        {"the coming season", season(2, 1), RC_NOT_SEASON_TOWER_TIME},
        {"a season floor skipped", season(1, 2), RC_NOT_IN_PROGRESS_TOWER},
        {"nobody in the event dungeon", event(1, 0), RC_NO_KESTREL_ENTRY},
        {"another guest", event(1, leader()), RC_NOT_OWN_KESTREL},
        {"an event difficulty skipped", event(2, 103550000), RC_NOT_EVENT_DUNGEON_DIFF},
    });
}

TEST_F(DungeonRules, AWeekdayDungeonKeepsItsGradesAndCountsItsWins)
{
    const auto win = [&](int map, int grade) {
        return Granted<P_DOW_END_ACK>(New<P_DOW_END_REQ>().SetMapId(map).SetIsWin(true).SetClearGrade(grade));
    };
    const auto sweep = Whole(New<P_DOW_SWEEP_ITEM_REQ>().SetMapId(Wednesday));
    // This end has no win set, so it is a loss. It must not use up an entry, or the sweep below
    // would be one too many.
    Granted<P_DOW_END_ACK>(New<P_DOW_END_REQ>().SetMapId(Wednesday));
    EXPECT_EQ(win(Wednesday, 3).RewardListCount(), 3);
    win(Wednesday + 1, 2);
    // The sweep needs an earlier clear of the same map and uses an entry like a win does. It is
    // the third of the day, so the next one is refused.
    Granted<P_DOW_SWEEP_ITEM_ACK>(sweep);
    EXPECT_EQ(ResultOf(sweep), RC_NOT_ENOUGH_ENTRY_COUNT);

    const S_DOW_DUNGEON record = client.LogIn().DowDungeon();
    // Two wins and one sweep make 3, held in the hundreds digit for Wednesday.
    EXPECT_EQ(record.EntryCount(), 300);
    EXPECT_EQ(record.WedClearDiff(), 2);
    // One digit for each difficulty, the lowest on the right: grade 3 on the first and grade 2 on
    // the second read as 23.
    EXPECT_EQ(record.WedClearGrade(), 23);

    // Resetting the entries lets the same sweep through again on the same day.
    Granted<P_DOW_ENTRY_INIT_ACK>(New<P_DOW_ENTRY_INIT_REQ>().SetMapId(Wednesday));
    Granted<P_DOW_SWEEP_ITEM_ACK>(sweep);
    // Four days after Wednesday is Sunday, when the Friday dungeon can be started as well.
    PassDays(4);
    EXPECT_EQ(Granted<P_DOW_START_ACK>(WithLeader<P_DOW_START_REQ>().SetMapId(Friday)).MapId(), Friday);
}

TEST_F(DungeonRules, TheTowerPaysAFloorsFirstRewardOnce)
{
    const int stamina = client.account().stamina.value;
    // One full climb of floor 6, start and won end, giving the first reward in the reply. The
    // second call repeats a floor that is by then cleared.
    const auto climb = [&] {
        Granted<P_TOWER_START_ACK>(WithLeader<P_TOWER_START_REQ>().SetFloor(6));
        return Granted<P_TOWER_END_ACK>(WithLeader<P_TOWER_END_REQ>().SetFloor(6).SetIsWin(true)).GetRewardList(0);
    };
    const S_REWARD first = climb();
    const S_REWARD again = climb();
    EXPECT_NE(first, again);
    const auto swept = Granted<P_TOWER_SWEEP_ITEM_ACK>(New<P_TOWER_SWEEP_ITEM_REQ>().SetFloor(6));
    // A sweep pays what a repeated climb pays, not the first-clear reward.
    EXPECT_EQ(swept.GetRewardList(0), again);
    // Two climbs and one sweep cost the floor's stamina three times, and the entry count below is
    // 3 for the same reason.
    EXPECT_EQ(swept.Stamina(), stamina - 3 * local.tables()["Stage_Tower"].Get(6).Int("m_iUseStamina"));

    EXPECT_EQ(Granted<P_TOWER_ROULETTE_ACK>(New<P_TOWER_ROULETTE_REQ>()).RewardListCount(), 1);
    EXPECT_EQ(ResultOf(New<P_TOWER_ROULETTE_REQ>()), RC_ALREADY_RECV_REWARD);
    const auto info = Granted<P_TOWER_INFO_ACK>(New<P_TOWER_INFO_REQ>());
    EXPECT_EQ(info.Floor(), 6);
    EXPECT_EQ(info.EntryCount(), 3);

    // Made-up player n has cleared n floors.
    const auto ranking = client.Ask<P_TOWER_TOP_RANK_ACK>(New<P_TOWER_TOP_RANK_REQ>());
    EXPECT_EQ(ranking.GetRankList(0).Guid(), MadeUpPlayerCount);
    // Index 7 puts the account, which has cleared floor 6, behind seven others.
    EXPECT_EQ(ranking.GetRankList(7).Guid(), client.number());
}

TEST_F(DungeonRules, TheSeasonTowerStartsOverWithTheNextSeason)
{
    // Asks the server anew at each call, so the same lambda shows the state before and after the
    // season changes.
    const auto status = [&] {
        return Granted<P_SEASON_TOWER_INFO_ACK>(New<P_SEASON_TOWER_INFO_REQ>()).GetSeasonTowerList(0);
    };
    const auto schedule = client.Ask<P_INGAME_SEASON_TOWER_ACK>(New<P_INGAME_SEASON_TOWER_REQ>());
    const auto coming = schedule.GetIngameSeasonTowerList(1);

    Granted<P_SEASON_TOWER_START_ACK>(WithLeader<P_SEASON_TOWER_START_REQ>().SetSeasonId(1).SetFloor(1));
    // The message is kept because it is sent twice: after the first win floor 1 is no longer the
    // one in progress, so the repeat is refused.
    const auto win = Whole(New<P_SEASON_TOWER_END_REQ>().SetSeasonId(1).SetFloor(1).SetIsWin(true));
    EXPECT_EQ(Granted<P_SEASON_TOWER_END_ACK>(win).RewardListCount(), 2);
    EXPECT_EQ(ResultOf(win), RC_NOT_IN_PROGRESS_TOWER);
    EXPECT_EQ(status().Floor(), 1);

    // Moves the clock to the very second at which the coming season starts, the earliest moment at
    // which the floor must read 0 again.
    local.clock().Advance(TimeSpan::FromSeconds(coming.StartTime() - local.clock().now()));
    EXPECT_EQ(status().SeasonId(), coming.SeasonId());
    EXPECT_EQ(status().Floor(), 0);
}

// The sample event dungeon starts over daily; each of its three difficulties has three entries.
TEST_F(DungeonRules, TheEventDungeonCountsEachDifficultyByItsClearsUntilTheNextDay)
{
    // A case wins the listed difficulties, lets some days pass, and then expects the highest
    // cleared difficulty, the entry count and a result for each start it tries.
    struct Case {
        const char* name;
        std::vector<int> won;
        int daysLater;
        int cleared, entries;
        std::vector<std::pair<int, EResultCode>> starts;
    };
    const std::vector<Case> cases = {
        {"one clear today",
         {1},
         0,
         1,
         1,
         {{1, RC_NOT_ENOUGH_EVENT_DUNGEON_ENTRY_COUNT}, {2, RC_SUCCESS}, {3, RC_NOT_EVENT_DUNGEON_DIFF}}},
        {"every difficulty today",
         {1, 2, 3},
         0,
         3,
         3,
         {{1, RC_NOT_ENOUGH_EVENT_DUNGEON_ENTRY_COUNT}, {3, RC_NOT_ENOUGH_EVENT_DUNGEON_ENTRY_COUNT}}},
        {"every difficulty yesterday", {1, 2, 3}, 1, 0, 0, {{1, RC_SUCCESS}, {2, RC_NOT_EVENT_DUNGEON_DIFF}}},
        {"one clear a week ago", {1}, 7, 0, 0, {{1, RC_SUCCESS}, {2, RC_NOT_EVENT_DUNGEON_DIFF}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one account and a clock that keeps moving on, so earlier clears have to
        // be wiped first.
        Edit([](Turn& turn) { turn.account.eventDungeons.Clear(); });
        for (const int difficulty : each.won)
            Granted<P_EVENT_DUNGEON_END_ACK>(
                New<P_EVENT_DUNGEON_END_REQ>().SetDungeonId(1).SetDiff(difficulty).SetIsWin(true));
        PassDays(each.daysLater);

        const auto list = Granted<P_EVENT_DUNGEON_INFO_ACK>(New<P_EVENT_DUNGEON_INFO_REQ>());
        ASSERT_EQ(list.EventDungeonListCount(), 1);
        const auto record = list.GetEventDungeonList(0);
        EXPECT_EQ(record.Diff(), each.cleared);
        EXPECT_EQ(record.EntryCount(), each.entries);
        // The record's day is the current one, even when the last clear was a week ago.
        EXPECT_EQ(record.InitTime(), StartOfDay(local.clock().now()));
        for (const auto& [difficulty, result] : each.starts) {
            const auto start =
                New<P_EVENT_DUNGEON_START_REQ>().SetDungeonId(1).SetDiff(difficulty).SetFriendKestrelId(103550000);
            // A start that succeeds is not a clear: in the first case difficulty 2 starts, yet
            // difficulty 3 is still refused after it.
            EXPECT_EQ(ResultOf(start), result) << "difficulty " << difficulty;
        }
    }
}

TEST_F(DungeonRules, TheRobotSummonItemIsUsedUpOneAtATime)
{
    const auto use = [&](int item) { return New<P_ITEM_USE_TITANFRAME_SUMMON_REQ>().SetItemId(item); };
    ExpectRefusals({
        {"an unknown item", Whole(use(19999)), RC_NOT_EXIST_ITEM},
        {"another kind of item", Whole(use(1004)), RC_INVALID_PACKET},
        {"none left", Whole(use(20000)), RC_NOT_ENOUGH_ITEM, [](Account& a) { a.items.Remove(20000); }},
    });
    const int held = client.account().items.Get(20000);
    // The grant below needs at least one item in the starting account; without it the test stops
    // here with a clear cause.
    ASSERT_GT(held, 0);
    const auto used = Granted<P_ITEM_USE_TITANFRAME_SUMMON_ACK>(Whole(use(20000)));
    EXPECT_EQ(used.ItemId(), 20000);
    EXPECT_EQ(used.TFSummon(), 1);
    EXPECT_EQ(used.TFSummonTime(), local.clock().now());
    EXPECT_EQ(client.account().items.Get(20000), held - 1);
}

} // namespace
} // namespace orvex::server
