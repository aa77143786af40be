#include "protocol/item/ItemUse.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/tower/EventDungeon.h"
#include "server/core/Clock.h"
#include "server/game/Battles.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// In both kinds of dungeon only a win uses up an entry. Their replies cannot report stamina, so they take none.

constexpr int WeekdayDungeonCondition = 10;
constexpr int EventDungeonCondition = 80;
constexpr int RobotSummonsAfterRecharge = 1;

/// One difficulty of a day-of-week dungeon that the player has unlocked.
class WeekdayDungeon {
public:
    WeekdayDungeon(Turn& turn, int id)
        : m_turn(turn), m_row(turn.tables["Stage_DailyDungeon"].Get(id, RC_NOT_EXIST_MAP)),
          m_progress(turn.account.weekdayDungeons.GetOrAdd(weekday()))
    {
        turn.RequireOpen(WeekdayDungeonCondition);
        Require(difficulty() <= m_progress.clearedDifficulty + 1, RC_NOT_ENOUGH_OPEN_CON);
    }

    int bestGrade() const { return m_progress.grades / gradeDigit() % 10; }
    bool hasEntryLeft() const { return m_progress.entriesToday < m_row.Int("m_iEntryCountMax"); }

    /// On Sunday they are all open.
    void RequireOpenToday() const
    {
        const DayOfWeek today = DateTime::FromUnixSeconds(m_turn.now).dayOfWeek();
        Require(today == DayOfWeek::Sunday || static_cast<int>(today) == weekday(), RC_CAN_NOT_DOW_ENTRY);
        Require(hasEntryLeft(), RC_NOT_ENOUGH_ENTRY_COUNT);
    }

    List<S_REWARD> Win(int grade)
    {
        Require(hasEntryLeft(), RC_NOT_ENOUGH_ENTRY_COUNT);
        ++m_progress.entriesToday;
        m_progress.clearedDifficulty = std::max(m_progress.clearedDifficulty, difficulty());
        m_progress.grades += std::max(0, grade - bestGrade()) * gradeDigit();
        m_turn.AdvanceQuests("CONTENT_DOW_CLEAR");

        auto rewards = m_turn.Grant(ERewardType::RW_USEREXP, 0, BuffedExp(m_turn, m_row.Int("m_iCompleteUserExp")));
        rewards.AddRange(m_turn.Grant(ERewardType::RW_GOLD, 0, BuffedGold(m_turn, m_row.Int("m_iCompleteGold"))));
        rewards.AddRange(m_turn.GrantPack(m_row.Int("m_iCompleteRewardID")));
        return rewards;
    }

    /// The client takes one payment as renewing every weekday's entries.
    S_PRICE BuyEntriesBack()
    {
        Require(!hasEntryLeft(), RC_EXIST_ENTRY_COUNT);
        for (auto& [day, dungeon] : m_turn.account.weekdayDungeons)
            dungeon.entriesToday = 0;
        return m_turn.ChargePriceList(m_row.Int("m_iRechargePriceID")).price();
    }

private:
    int difficulty() const { return m_row.Int("m_iDifficulty"); }
    int gradeDigit() const { return std::array{1, 10, 100, 1'000, 10'000}.at(difficulty() - 1); }

    int weekday() const
    {
        const List<std::string> days = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
        return 1 + days.IndexOf(m_row.String("m_eDailyNo"));
    }

    Turn& m_turn;
    Row m_row;
    DungeonProgress& m_progress;
};

P_DOW_START_ACK StartWeekdayDungeon(Turn& turn, const P_DOW_START_REQ& request)
{
    WeekdayDungeon(turn, request.MapId()).RequireOpenToday();
    RequireTeam(turn, TeamOf(request));
    turn.AdvanceQuests("GUIDEQUEST_DOW_ENTER");

    auto reply = Started<P_DOW_START_ACK>(request);
    LendHelper(turn, request.FGuid(), reply);
    return reply.SetMapId(request.MapId()).Build();
}

/// Does not ask for the weekday: a battle may end after midnight.
P_DOW_END_ACK EndWeekdayDungeon(Turn& turn, const P_DOW_END_REQ& request)
{
    WeekdayDungeon dungeon(turn, request.MapId());
    auto reply = Success<P_DOW_END_ACK>();
    if (request.IsWin())
        reply.AddRangeRewardList(dungeon.Win(GradeOfWin(request.ClearGrade())));
    return reply.SetMapId(request.MapId()).SetIsWin(request.IsWin()).SetClearGrade(request.ClearGrade()).Build();
}

P_DOW_SWEEP_ITEM_ACK SweepWeekdayDungeon(Turn& turn, const P_DOW_SWEEP_ITEM_REQ& request)
{
    WeekdayDungeon dungeon(turn, request.MapId());
    dungeon.RequireOpenToday();
    Require(dungeon.bestGrade() == BestClearGrade, RC_NOT_ENOUGH_CLEAR_GRADE);
    ChargeSweepTicket(turn);
    const List<S_REWARD> rewards = dungeon.Win(BestClearGrade);
    return Success<P_DOW_SWEEP_ITEM_ACK>().SetMapId(request.MapId()).AddRangeRewardList(rewards).Build();
}

P_DOW_ENTRY_INIT_ACK ResetWeekdayEntries(Turn& turn, const P_DOW_ENTRY_INIT_REQ& request)
{
    return Success<P_DOW_ENTRY_INIT_ACK>().SetPrice(WeekdayDungeon(turn, request.MapId()).BuyEntriesBack()).Build();
}

/// When the dungeon's rule last started its difficulties and entries over: the start of today for a daily one, the
/// start of the running period for one that counts a period, and never for the rest.
int EventPeriodStart(const Turn& turn, const Row& dungeon)
{
    const std::string rule = dungeon.String("m_eEntryCountResetType");
    if (rule == "RESET_DAILY")
        return StartOfDay(turn.now);
    const int periodStart = dungeon.Time("m_ConStartTime");
    return rule == "RESET_COUNT" && periodStart <= turn.now ? periodStart : 0;
}

/// The player's progress in an event dungeon as its rule has it now. The reply's stamp is the last start-over, which
/// the client compares with the rule itself: stamping the time of the request kept cleared difficulties used up for
/// good.
DungeonProgress EventProgress(const Turn& turn, const Row& dungeon)
{
    const int periodStart = EventPeriodStart(turn, dungeon);
    const DungeonProgress unplayed{.entriesResetTime = periodStart > 0 ? periodStart : turn.now};
    const DungeonProgress kept = turn.account.eventDungeons.Get(dungeon.id(), unplayed);
    return kept.entriesResetTime < periodStart ? DungeonProgress{.entriesResetTime = periodStart} : kept;
}

P_EVENT_DUNGEON_INFO_ACK ListEventDungeons(Turn& turn, const P_EVENT_DUNGEON_INFO_REQ&)
{
    auto reply = Success<P_EVENT_DUNGEON_INFO_ACK>();
    for (auto& [id, progress] : turn.account.eventDungeons) {
        if (const Row dungeon = turn.tables["EventStage"].Find(id))
            progress = EventProgress(turn, dungeon);
        reply.AddEventDungeonList(P_EVENT_DUNGEON_INFO_ACK::Types::S_EVENT_DUNGEON::CreateBuilder()
                                      .SetId(id)
                                      .SetDiff(progress.clearedDifficulty)
                                      .SetEntryCount(progress.entriesToday)
                                      .SetInitTime(progress.entriesResetTime));
    }
    return reply.Build();
}

/// As the client counts them: a dungeon that counts a period shares its entries among its difficulties, and in the
/// others a difficulty cleared since the last start-over has used all of its own.
bool HasEventEntryLeft(const Row& dungeon, const Row& map, const DungeonProgress& progress)
{
    if (dungeon.String("m_eEntryCountResetType") == "RESET_COUNT")
        return progress.entriesToday < map.Int("m_iEntryCount");
    return map.Int("m_iDifficulty") > progress.clearedDifficulty;
}

/// The row of a difficulty that the player may play now.
Row OpenEventMap(const Turn& turn, const Row& dungeon, int difficulty)
{
    turn.RequireOpen(EventDungeonCondition);
    const Row maps = turn.tables["EventStage_MapList"].Get(dungeon.id(), RC_NOT_EXIST_EVENT_DUNGEON);
    const auto isAsked = [&](Row map) { return map.Int("m_iDifficulty") == difficulty; };
    const Row map = maps.Records("m_lstEventDungeonMapList").Find(isAsked);
    Require(static_cast<bool>(map), RC_NOT_EXIST_EVENT_DUNGEON_MAP);

    const DungeonProgress progress = EventProgress(turn, dungeon);
    Require(difficulty <= progress.clearedDifficulty + 1, RC_NOT_EVENT_DUNGEON_DIFF);
    Require(turn.level() >= turn.tables.LevelAt("CONTENT_USER_EXP", map.Int("m_iNeedUserExp")).id(),
            RC_NOT_ENOUGH_USER_LEVEL);
    Require(HasEventEntryLeft(dungeon, map, progress), RC_NOT_ENOUGH_EVENT_DUNGEON_ENTRY_COUNT);
    return map;
}

P_EVENT_DUNGEON_START_ACK StartEventDungeon(Turn& turn, const P_EVENT_DUNGEON_START_REQ& request)
{
    const Row dungeon = turn.tables["EventStage"].Get(request.DungeonId(), RC_NOT_EXIST_EVENT_DUNGEON);
    Require(dungeon.Time("m_ConStartTime") <= turn.now && turn.now < dungeon.Time("m_ConEndTime"),
            RC_NOT_EVENT_DUNGEON_TIME);
    const Row featured = OpenEventMap(turn, dungeon, request.Diff()).Record("m_NewKestrel");

    // The featured hero may go alone.
    const bool bringsFeatured = request.FriendKestrelId() > 0;
    Require(!bringsFeatured || (featured && featured.Int("m_iKestrelID") == request.FriendKestrelId()),
            RC_NOT_OWN_KESTREL);
    if (const List<int> team = TeamOf(request); !team.IsEmpty() || !bringsFeatured)
        RequireTeam(turn, team);

    return Started<P_EVENT_DUNGEON_START_ACK>(request)
        .SetDungeonId(dungeon.id())
        .SetDiff(request.Diff())
        .SetFriendKestrelId(request.FriendKestrelId())
        .Build();
}

P_EVENT_DUNGEON_END_ACK EndEventDungeon(Turn& turn, const P_EVENT_DUNGEON_END_REQ& request)
{
    auto reply = Success<P_EVENT_DUNGEON_END_ACK>();
    if (request.IsWin()) {
        const Row dungeon = turn.tables["EventStage"].Get(request.DungeonId(), RC_NOT_EXIST_EVENT_DUNGEON);
        const Row map = OpenEventMap(turn, dungeon, request.Diff());
        DungeonProgress progress = EventProgress(turn, dungeon);
        ++progress.entriesToday;
        progress.clearedDifficulty = std::max(progress.clearedDifficulty, request.Diff());
        turn.account.eventDungeons.Set(dungeon.id(), progress);
        reply.AddRangeRewardList(turn.GrantPack(map.Int("m_iCompleteRewardID")));
    }
    return reply.SetIsWin(request.IsWin()).Build();
}

/// The dungeon screens offer it before a battle. The server does not count robot summons (a robot comes once a
/// battle, see the robot rules), so the item refills that one summon and restarts its recharge.
P_ITEM_USE_TITANFRAME_SUMMON_ACK UseRobotSummonItem(Turn& turn, const P_ITEM_USE_TITANFRAME_SUMMON_REQ& request)
{
    const Row item = turn.tables["CONTENT_ITEM"].Get(request.ItemId(), RC_NOT_EXIST_ITEM);
    Require(item.String("m_eItemType") == "TITANFRAME_SUMMON_RECHARGE", RC_INVALID_PACKET);
    turn.ChargeItem(request.ItemId(), 1);
    return Success<P_ITEM_USE_TITANFRAME_SUMMON_ACK>()
        .SetItemId(request.ItemId())
        .SetTFSummon(RobotSummonsAfterRecharge)
        .SetTFSummonTime(turn.now)
        .Build();
}

RULES(UseRobotSummonItem, StartWeekdayDungeon, EndWeekdayDungeon, SweepWeekdayDungeon, ResetWeekdayEntries,
      ListEventDungeons, StartEventDungeon, EndEventDungeon);

} // namespace

} // namespace orvex::server
