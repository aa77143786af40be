/*
 * Sends the requests that open, finish, reset and sweep missions of several kinds. Start and end
 * requests are assembled in layers: the sender sets the fields peculiar to its packet, WithOutcome
 * adds the battle result to end requests, WithHeroes adds the line-up, and Request receives the
 * result. The ordinary, DOW and titanframe starts also pause notices first. No mission state is
 * kept between a start and its end, so the caller must repeat map, heroes and, where present,
 * difficulty. Sweeps write a log entry before their request.
 */
#include "net/OrvexRPGNetwork.h"
#include "foundation/LogManager.h"
#include "net/senders/BattleRequests.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "state/IDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_MISSION_DECK_BUY_REQ(int64_t guid, int deckNum)
{
    // The one request here that passes EDuplicate::DROP; the other senders leave duplicates to the
    // default or, in one case, bypass Request.
    Request(P_MISSION_DECK_BUY_REQ::CreateBuilder().SetGuid(guid).SetDeckNum(deckNum), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_MISSION_START_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1, int kestrelId2,
                                               int kestrelId3, int kestrelId4, int kestrelId5, int64_t friendGuid)
{
    // Comes before the request is built and handed over, so notices are already paused by the time
    // the start goes out.
    PauseNotices();
    const auto request = P_MISSION_START_REQ::CreateBuilder()
                             .SetGuid(guid)
                             .SetMapId(mapId)
                             .SetDifficult(difficulty)
                             .SetFGuid(friendGuid);
    // The order inside the braces is the line-up order, with kestrelId1 first. The list has five
    // entries whatever the ids are, so an unfilled position must still be passed by the caller
    // rather than left out, or later heroes would move up.
    Request(WithHeroes(request, {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_MISSION_END_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1, int kestrelId2,
                                             int kestrelId3, int kestrelId4, int kestrelId5, bool isWin,
                                             const List<S_KESTREL_STATS>& kestrelStats,
                                             const List<S_MONSTER_STATS>& monsterStats, int clearGrade)
{
    const auto request = P_MISSION_END_REQ::CreateBuilder()
                             .SetGuid(guid)
                             .SetMapId(mapId)
                             .SetDifficult(difficulty)
                             .SetClearGrade(clearGrade);
    // Works from the inside out: WithOutcome puts the win flag and both stat lists on the request,
    // then WithHeroes adds the line-up to what it returns. The clear grade is not part of that
    // shared outcome, which is why it is set above on the packet itself.
    Request(WithHeroes(WithOutcome(request, isWin, kestrelStats, monsterStats),
                       {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_MISSION_ENTRY_INIT_REQ(int64_t guid, int mapId, int difficulty)
{
    Request(P_MISSION_ENTRY_INIT_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetDifficult(difficulty));
}

void OrvexRPGNetwork::SEND_P_MISSION_SWEEP_ITEM_REQ(int64_t guid, int mapId, int difficulty)
{
    // Logged when the sweep is asked for, not when it succeeds, so an entry alone does not prove
    // that the sweep was granted. The log takes the map's table row, hence the lookup by mapId,
    // while the packet carries just the id.
    LogManager::MissionSweepStartLog(MapAdventureData::GetTableData(mapId), difficulty);
    Request(P_MISSION_SWEEP_ITEM_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetDifficult(difficulty));
}

void OrvexRPGNetwork::SEND_P_MISSION_FIRST_CLEAR_REWARD_REQ(int64_t guid, int mapId, int difficulty)
{
    Request(P_MISSION_FIRST_CLEAR_REWARD_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetDifficult(difficulty));
}

void OrvexRPGNetwork::SEND_P_DOW_START_REQ(int64_t guid, int mapId, int kestrelId1, int kestrelId2, int kestrelId3,
                                           int kestrelId4, int kestrelId5, int64_t friendGuid)
{
    PauseNotices();
    const auto request = P_DOW_START_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetFGuid(friendGuid);
    Request(WithHeroes(request, {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_DOW_END_REQ(int64_t guid, int mapId, int kestrelId1, int kestrelId2, int kestrelId3,
                                         int kestrelId4, int kestrelId5, bool isWin,
                                         const List<S_KESTREL_STATS>& kestrelStats,
                                         const List<S_MONSTER_STATS>& monsterStats, int clearGrade)
{
    const auto request = P_DOW_END_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetClearGrade(clearGrade);
    Request(WithHeroes(WithOutcome(request, isWin, kestrelStats, monsterStats),
                       {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_DOW_ENTRY_INIT_REQ(int64_t guid, int mapId)
{
    Request(P_DOW_ENTRY_INIT_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId));
}

void OrvexRPGNetwork::SEND_P_DOW_SWEEP_ITEM_REQ(int64_t guid, int mapId)
{
    // DOW requests have no difficulty, so the log gets a fixed 0 in that place. The row comes from
    // the daily dungeon table, not the adventure table used by the other sweeps; the same mapId
    // must not be looked up in the wrong one.
    LogManager::MissionSweepStartLog(StageDailyDungeonData::GetTableData(mapId), 0);
    Request(P_DOW_SWEEP_ITEM_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId));
}

void OrvexRPGNetwork::SEND_P_HELL_MISSION_START_REQ(int64_t guid, int mapId, const Deck& deck, int titanframeId)
{
    const auto request =
        P_HELL_MISSION_START_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetTitanframeId(titanframeId);
    // The deck must not be null, as it is dereferenced without a test. HeroesOf takes the line-up
    // from it, replacing the five separate ids of the other mission kinds.
    Request(WithHeroes(request, HeroesOf(*deck)));
}

void OrvexRPGNetwork::SEND_P_HELL_MISSION_TITANFRAME_SUMMON_REQ(int64_t guid, int mapId, int titanframeId)
{
    Request(P_HELL_MISSION_TITANFRAME_SUMMON_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetTitanframeId(
        titanframeId));
}

void OrvexRPGNetwork::SEND_P_HELL_MISSION_END_REQ(int64_t guid, int mapId, const Deck& deck, int titanframeId,
                                                  bool isWin, int clearGrade, int useEnergy,
                                                  const List<S_KESTREL_STATS>& kestrelStats,
                                                  const List<S_MONSTER_STATS>& monsterStats,
                                                  const List<S_TITANFRAME_STATS>& titanframeStats)
{
    const auto request = P_HELL_MISSION_END_REQ::CreateBuilder()
                             .SetGuid(guid)
                             .SetMapId(mapId)
                             .SetTitanframeId(titanframeId)
                             .SetClearGrade(clearGrade)
                             .SetUseEnergy(useEnergy)
                             .AddRangeTitanframeStats(titanframeStats);
    // Passes HellMissionStopwatch explicitly, where the other end requests leave that argument of
    // WithOutcome at its default; dropping it would still compile but use the wrong stopwatch. The
    // deck is dereferenced here too and must not be null. Titanframe stats were added above
    // because WithOutcome is given just hero and monster stats.
    Request(WithHeroes(WithOutcome(request, isWin, kestrelStats, monsterStats, HellMissionStopwatch), HeroesOf(*deck)));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_MISSION_START_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1,
                                                          int kestrelId2, int kestrelId3, int kestrelId4,
                                                          int kestrelId5, int titanframeId)
{
    PauseNotices();
    const auto request = P_TITANFRAME_MISSION_START_REQ::CreateBuilder()
                             .SetGuid(guid)
                             .SetMapId(mapId)
                             .SetDifficult(difficulty)
                             .SetTitanframeId(titanframeId);
    Request(WithHeroes(request, {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_MISSION_END_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1,
                                                        int kestrelId2, int kestrelId3, int kestrelId4, int kestrelId5,
                                                        bool isWin, const List<S_KESTREL_STATS>& kestrelStats,
                                                        const List<S_MONSTER_STATS>& monsterStats, int clearGrade)
{
    // The titanframe id is not a parameter, unlike in the start request: it is read from
    // UserManager at the moment of sending. The user's titanframe must therefore exist and still
    // be the one that fought, or the end would name a different one than the start did.
    const auto request = P_TITANFRAME_MISSION_END_REQ::CreateBuilder()
                             .SetGuid(guid)
                             .SetMapId(mapId)
                             .SetDifficult(difficulty)
                             .SetClearGrade(clearGrade)
                             .SetTitanframeId(UserManager::userTitanframe()->charID());
    Request(WithHeroes(WithOutcome(request, isWin, kestrelStats, monsterStats),
                       {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5}));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_MISSION_ENTRY_INIT_REQ(int64_t guid, int mapId, int difficulty)
{
    // The one reply whose id is not the next after its request's.
    const auto request =
        P_TITANFRAME_MISSION_ENTRY_INIT_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetDifficult(difficulty);
    // Request expects a reply numbered one above the request, so a request with id 100 would wait
    // for 101. That rule does not fit this pair, so the packet is built by hand and the ack id is
    // named outright. Switching to Request would leave it waiting for the wrong reply.
    SendPacketGameAndWait(P_TITANFRAME_MISSION_ENTRY_INIT_REQ::PacketId, request.Build(),
                          P_TITANFRAME_MISSION_ENTRY_INIT_ACK::PacketId);
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_MISSION_SWEEP_ITEM_REQ(int64_t guid, int mapId, int difficulty)
{
    // Titanframe maps are looked up in the same adventure table as ordinary missions, with the
    // real difficulty.
    LogManager::MissionSweepStartLog(MapAdventureData::GetTableData(mapId), difficulty);
    Request(
        P_TITANFRAME_MISSION_SWEEP_ITEM_REQ::CreateBuilder().SetGuid(guid).SetMapId(mapId).SetDifficult(difficulty));
}

} // namespace orvex
