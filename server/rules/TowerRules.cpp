#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "server/game/Battles.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// Both towers take their stamina at the start, so an end is accepted only for the floor that was entered.

constexpr int TowerCondition = 30;
constexpr int SeasonTowerCondition = 130;
constexpr int DailyEntries = 5;

void Enter(Turn& turn, TowerProgress& tower, int floor, int stamina, auto& reply)
{
    turn.Charge(EPriceType::PT_STAMINA, stamina);
    tower.enteredFloor = floor;
    reply.SetFloor(floor).SetStamina(turn.account.stamina.value).SetStaminaTime(turn.account.stamina.time);
}

/// True when the battle has won a floor for the first time.
bool Leave(TowerProgress& tower, const auto& request)
{
    Require(request.Floor() > 0 && std::exchange(tower.enteredFloor, 0) == request.Floor(), RC_NOT_IN_PROGRESS_TOWER);
    if (!request.IsWin() || request.Floor() <= tower.floor)
        return false;
    tower.floor = request.Floor();
    tower.team = TeamOf(request);
    return true;
}

P_TOWER_INFO_ACK DescribeTower(Turn& turn, const P_TOWER_INFO_REQ&)
{
    const TowerProgress& tower = turn.account.tower;
    return Success<P_TOWER_INFO_ACK>()
        .SetFloor(tower.floor)
        .SetEntryCount(tower.entriesToday)
        .SetRouletteTime(tower.rouletteTime)
        .SetInitTime(turn.now)
        .Build();
}

/// The row of a floor that the player has reached and still has an entry for.
Row OpenFloor(const Turn& turn, int floor)
{
    turn.RequireOpen(TowerCondition);
    const Row row = turn.tables["Stage_Tower"].Get(floor, RC_NOT_EXIST_TOWER);
    Require(floor <= turn.account.tower.floor + 1, RC_NOT_IN_PROGRESS_TOWER);
    Require(turn.account.tower.entriesToday < DailyEntries, RC_NOT_ENOUGH_ENTRY_COUNT);
    return row;
}

List<S_REWARD> WinFloor(Turn& turn, Row floor, bool isFirstClear)
{
    ++turn.account.tower.entriesToday;
    return isFirstClear ? turn.GrantColumns(floor, "m_iRewardType01", "m_iRewardId01", "m_iRewardCount01")
                        : turn.GrantColumns(floor, "m_iRewardType02", "m_iRewardId02", "m_iRewardCount02");
}

P_TOWER_START_ACK StartTower(Turn& turn, const P_TOWER_START_REQ& request)
{
    const Row floor = OpenFloor(turn, request.Floor());
    const List<int> team = TeamOf(request);
    RequireTeam(turn, team);
    Require(team.Count() <= floor.Int("m_iEntryMaxCount"), RC_NOT_ENOUGH_ENTRY_CONDITION);
    turn.AdvanceQuests("GUIDEQUEST_DIM_EXPLORATION");

    auto reply = Started<P_TOWER_START_ACK>(request);
    Enter(turn, turn.account.tower, request.Floor(), floor.Int("m_iUseStamina"), reply);
    return reply.Build();
}

P_TOWER_END_ACK EndTower(Turn& turn, const P_TOWER_END_REQ& request)
{
    const bool isFirstClear = Leave(turn.account.tower, request);
    auto reply = Success<P_TOWER_END_ACK>();
    if (request.IsWin())
        reply.AddRangeRewardList(WinFloor(turn, turn.tables["Stage_Tower"].Get(request.Floor()), isFirstClear));
    return reply.SetFloor(request.Floor()).SetIsWin(request.IsWin()).Build();
}

P_TOWER_SWEEP_ITEM_ACK SweepTower(Turn& turn, const P_TOWER_SWEEP_ITEM_REQ& request)
{
    const Row floor = OpenFloor(turn, request.Floor());
    Require(request.Floor() <= turn.account.tower.floor, RC_IS_NOT_CLEARED_MAP);
    ChargeSweepTicket(turn);
    turn.Charge(EPriceType::PT_STAMINA, floor.Int("m_iUseStamina"));

    auto reply = Success<P_TOWER_SWEEP_ITEM_ACK>();
    reply.SetFloor(request.Floor()).SetStamina(turn.account.stamina.value).SetStaminaTime(turn.account.stamina.time);
    return reply.AddRangeRewardList(WinFloor(turn, floor, false)).Build();
}

P_TOWER_ROULETTE_ACK SpinRoulette(Turn& turn, const P_TOWER_ROULETTE_REQ&)
{
    TowerProgress& tower = turn.account.tower;
    const Row floor = turn.tables["Stage_Tower"].Get(tower.floor, RC_NOT_CLEAR_TOWER_ROULETTE);
    Require(turn.now - tower.rouletteTime >= SecondsPerDay, RC_ALREADY_RECV_REWARD);
    tower.rouletteTime = turn.now;
    const List<S_REWARD> prize = turn.GrantPack(floor.Int("m_iRouletteRewardId"));
    return Success<P_TOWER_ROULETTE_ACK>().SetRouletteTime(turn.now).AddRangeRewardList(prize).Build();
}

auto RankerRecord(const Account& climber, int rank)
{
    using Types = P_TOWER_TOP_RANK_ACK::Types;
    auto record = Types::S_TOWER_RANKER::CreateBuilder();
    record.SetGuid(climber.number).SetNick(climber.nick).SetRank(rank).SetFloor(climber.tower.floor);
    for (const int id : climber.tower.team) {
        if (const Hero* hero = climber.heroes.Find(id)) {
            record.AddKestrelList(Types::S_TOWER_RANKER_KESTREL::CreateBuilder()
                                      .SetKestrelId(id)
                                      .SetKestrelExp(hero->exp)
                                      .SetKestrelEvolution(hero->evolution)
                                      .SetKestrelEnchant(hero->step));
        }
    }
    return record;
}

P_TOWER_TOP_RANK_ACK RankClimbers(Turn& turn, const P_TOWER_TOP_RANK_REQ&)
{
    constexpr int MostRankers = 50;
    List<Account> climbers = turn.OtherPlayers();
    climbers.Add(turn.account);
    climbers.RemoveAll([](const Account& player) { return player.tower.floor == 0; });
    climbers.SortBy([](const Account& player) { return -player.tower.floor; });

    auto reply = P_TOWER_TOP_RANK_ACK::CreateBuilder();
    for (int index = 0; index < std::min(MostRankers, climbers.Count()); ++index)
        reply.AddRankList(RankerRecord(climbers[index], index + 1));
    return reply.Build();
}

/// The table's towers take turns, one a season. Empty when it has none.
Row SeasonTowerOf(const Turn& turn, Period season)
{
    const List<Row>& towers = turn.tables["Seasontower"].rows();
    const int number = (season.start - StartOfDay(turn.account.createdTime)) / (season.end - season.start);
    return towers.IsEmpty() ? Row() : towers.Get(number % towers.Count());
}

/// The running season and the next.
P_INGAME_SEASON_TOWER_ACK ScheduleSeasonTowers(Turn& turn, const P_INGAME_SEASON_TOWER_REQ&)
{
    const Period running = turn.season();
    const Period coming = {running.end, running.end + (running.end - running.start)};
    auto reply = P_INGAME_SEASON_TOWER_ACK::CreateBuilder();
    for (const Period season : {running, coming}) {
        if (const Row tower = SeasonTowerOf(turn, season)) {
            reply.AddIngameSeasonTowerList(P_INGAME_SEASON_TOWER_ACK::Types::S_INGAME_SEASON_TOWER::CreateBuilder()
                                               .SetSeq(season.start)
                                               .SetSeasonId(tower.id())
                                               .SetStartTime(season.start)
                                               .SetEndTime(season.end));
        }
    }
    return reply.Build();
}

P_SEASON_TOWER_INFO_ACK DescribeSeasonTower(Turn& turn, const P_SEASON_TOWER_INFO_REQ&)
{
    auto reply = Success<P_SEASON_TOWER_INFO_ACK>();
    if (const Row tower = SeasonTowerOf(turn, turn.season())) {
        reply.AddSeasonTowerList(P_SEASON_TOWER_INFO_ACK::Types::S_SEASON_TOWER::CreateBuilder()
                                     .SetSeasonId(tower.id())
                                     .SetFloor(turn.account.seasonTower.floor)
                                     .SetInitTime(turn.now));
    }
    return reply.Build();
}

Row SeasonFloor(const Turn& turn, int seasonId, int floor)
{
    turn.RequireOpen(SeasonTowerCondition);
    const Row tower = SeasonTowerOf(turn, turn.season());
    Require(tower && tower.id() == seasonId, RC_NOT_SEASON_TOWER_TIME);
    const List<Row> floors = turn.tables["Seasontower_Stage"].Where("m_iGroupID", tower.Int("m_iStageGroupId"));
    const Row row = floors.Find([&](Row stage) { return stage.Int("m_iFloor") == floor; });
    Require(static_cast<bool>(row), RC_NOT_EXIST_TOWER);
    return row;
}

P_SEASON_TOWER_START_ACK StartSeasonTower(Turn& turn, const P_SEASON_TOWER_START_REQ& request)
{
    const Row floor = SeasonFloor(turn, request.SeasonId(), request.Floor());
    Require(request.Floor() == turn.account.seasonTower.floor + 1, RC_NOT_IN_PROGRESS_TOWER);
    RequireTeam(turn, TeamOf(request));

    auto reply = Started<P_SEASON_TOWER_START_ACK>(request);
    Enter(turn, turn.account.seasonTower, request.Floor(), floor.Int("m_iUseStamina"), reply);
    return reply.SetSeasonId(request.SeasonId()).Build();
}

P_SEASON_TOWER_END_ACK EndSeasonTower(Turn& turn, const P_SEASON_TOWER_END_REQ& request)
{
    auto reply = Success<P_SEASON_TOWER_END_ACK>();
    // A loss is always answered, so that the player can leave a battle that has outlived its season.
    if (!request.IsWin()) {
        turn.account.seasonTower.enteredFloor = 0;
    } else if (const Row floor = SeasonFloor(turn, request.SeasonId(), request.Floor());
               Leave(turn.account.seasonTower, request)) {
        reply.AddRangeRewardList(turn.GrantColumns(floor, "m_eRewardType1", "m_iRewardId1", "m_iRewardCount1"));
        reply.AddRangeRewardList(turn.GrantColumns(floor, "m_eRewardType2", "m_iRewardId2", "m_iRewardCount2"));
    }
    return reply.SetSeasonId(request.SeasonId()).SetFloor(request.Floor()).SetIsWin(request.IsWin()).Build();
}

RULES(DescribeTower, StartTower, EndTower, SweepTower, SpinRoulette, RankClimbers, ScheduleSeasonTowers,
      DescribeSeasonTower, StartSeasonTower, EndSeasonTower);

} // namespace

} // namespace orvex::server
