/*
 * Sends the requests of the tower, event dungeon and season tower modes. Most start and end
 * requests are built in stages: a builder takes the identifying fields, then the shared helpers
 * WithHeroes and WithOutcome take that builder and give back what Request sends. Tower and season
 * tower callers pass the guid themselves, except for two requests that carry none, while the event
 * dungeon methods read it from UserManager.
 */
#include "net/OrvexRPGNetwork.h"
#include "foundation/LogManager.h"
#include "net/senders/BattleRequests.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "state/UserManager.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_TOWER_INFO_REQ(int64_t guid)
{
    Request(P_TOWER_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_TOWER_START_REQ(int64_t guid, int floor, const List<int>& kestrelIds)
{
    const auto request = P_TOWER_START_REQ::CreateBuilder().SetGuid(guid).SetFloor(floor);
    Request(WithHeroes(request, HeroesOf(kestrelIds)));
}

// The hero ids are sent at the end of a floor as well as at its start, so the caller must still
// have the list when the battle is over.
void OrvexRPGNetwork::SEND_P_TOWER_END_REQ(int64_t guid, int floor, bool isWin,
                                           const List<S_KESTREL_STATS>& kestrelStats,
                                           const List<S_MONSTER_STATS>& monsterStats, const List<int>& kestrelIds)
{
    const auto request = P_TOWER_END_REQ::CreateBuilder().SetGuid(guid).SetFloor(floor);
    // The calls work from the inside out: the outcome is put on first, then the heroes are added
    // to that result.
    Request(WithHeroes(WithOutcome(request, isWin, kestrelStats, monsterStats), HeroesOf(kestrelIds)));
}

void OrvexRPGNetwork::SEND_P_TOWER_ROULETTE_REQ(int64_t guid)
{
    Request(P_TOWER_ROULETTE_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_TOWER_TOP_RANK_REQ()
{
    Request(P_TOWER_TOP_RANK_REQ::CreateBuilder());
}

void OrvexRPGNetwork::SEND_P_TOWER_SWEEP_ITEM_REQ(int64_t guid, int floor)
{
    // The log entry comes before the request, so it records an attempt and does not depend on the
    // reply. The table row is looked up with the same floor that the request carries.
    LogManager::MissionSweepStartLog(TowerData::GetTableData(floor), 0);
    Request(P_TOWER_SWEEP_ITEM_REQ::CreateBuilder().SetGuid(guid).SetFloor(floor));
}

void OrvexRPGNetwork::SEND_P_EVENT_DUNGEON_INFO_REQ()
{
    // The guid is read at the moment of the call, so UserManager must already know the user.
    Request(P_EVENT_DUNGEON_INFO_REQ::CreateBuilder().SetGuid(UserManager::UserNo().Value()));
}

void OrvexRPGNetwork::SEND_P_EVENT_DUNGEON_START_REQ(int dungeonId, int difficulty, int kestrelId1, int kestrelId2,
                                                     int kestrelId3, int kestrelId4, int kestrelId5,
                                                     int friendKestrelId)
{
    // Notices are paused before the request is handed over. Nothing in this method resumes them.
    PauseNotices();
    const auto request = P_EVENT_DUNGEON_START_REQ::CreateBuilder()
                             .SetGuid(UserManager::UserNo().Value())
                             .SetDungeonId(dungeonId)
                             .SetDiff(difficulty)
                             .SetFriendKestrelId(friendKestrelId);
    // The five ids keep the order of the parameters. The friend's id travels in its own field and
    // is not part of this list.
    Request(WithHeroes(request, {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_EVENT_DUNGEON_END_REQ(int dungeonId, int difficulty, bool isWin,
                                                   const List<S_KESTREL_STATS>& kestrelStats,
                                                   const List<S_MONSTER_STATS>& monsterStats)
{
    const auto request = P_EVENT_DUNGEON_END_REQ::CreateBuilder()
                             .SetGuid(UserManager::UserNo().Value())
                             .SetDungeonId(dungeonId)
                             .SetDiff(difficulty);
    // Unlike the tower's end request, this one carries no hero list, only the result and the
    // stats.
    Request(WithOutcome(request, isWin, kestrelStats, monsterStats));
}

void OrvexRPGNetwork::SEND_P_INGAME_SEASON_TOWER_REQ()
{
    // The duplicate policy is passed explicitly here and in the info request below; the other
    // requests of these modes leave it to Request.
    Request(P_INGAME_SEASON_TOWER_REQ::CreateBuilder(), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_SEASON_TOWER_INFO_REQ(int64_t guid)
{
    Request(P_SEASON_TOWER_INFO_REQ::CreateBuilder().SetGuid(guid), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_SEASON_TOWER_START_REQ(int64_t guid, int seasonId, int floor, const List<int>& kestrelIds)
{
    const auto request = P_SEASON_TOWER_START_REQ::CreateBuilder().SetGuid(guid).SetSeasonId(seasonId).SetFloor(floor);
    Request(WithHeroes(request, HeroesOf(kestrelIds)));
}

void OrvexRPGNetwork::SEND_P_SEASON_TOWER_END_REQ(int64_t guid, int seasonId, int floor, bool isWin,
                                                  const List<S_KESTREL_STATS>& kestrelStats,
                                                  const List<S_MONSTER_STATS>& monsterStats,
                                                  const List<int>& kestrelIds)
{
    const auto request = P_SEASON_TOWER_END_REQ::CreateBuilder().SetGuid(guid).SetSeasonId(seasonId).SetFloor(floor);
    Request(WithHeroes(WithOutcome(request, isWin, kestrelStats, monsterStats), HeroesOf(kestrelIds)));
}

} // namespace orvex
