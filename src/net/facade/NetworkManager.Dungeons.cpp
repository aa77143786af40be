/*
 * Starts, ends, lists and recharges the daily dungeon, the event dungeon and the tower. Online, a
 * request goes to the server and the method returns; offline, a reply is built on the spot and
 * handed to the same kind of handler through `Deliver`. The starts pass the input gate first,
 * while the ends do not, so a result is not dropped because of a recent tap. The tower methods
 * take no deck from the caller but read the stored tower deck through `TowerHeroIds`.
 */
#include "net/NetworkManager.h"
#include "protocol/common/MakeReward.h"

#include "modes/TowerManager.h"
#include "net/facade/Facade.h"
#include "net/senders/BattleRequests.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/Tower.h"
#include "state/UserManager.h"
#include "state/character/Character.h"

namespace orvex {

using namespace facade;

namespace {

/// The table ids of the tower deck's heroes, with 0 for an empty slot; nothing without that deck.
std::optional<List<int>> TowerHeroIds()
{
    // Without a tower deck both tower battle requests stop silently, online and offline alike.
    const auto deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TOWER);
    if (!deck)
        return std::nullopt;

    List<int> ids;
    // Empty slots are kept as 0 rather than skipped, so that an id's position remains its slot.
    // Heroes 1101 and 1205 in slots 0 and 2 give 1101, 0, 1205 and then zeros up to `SIZE`.
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        const auto hero = deck->GetCharacter(slot);
        ids.Add(hero ? hero->charID() : 0);
    }
    return ids;
}

} // namespace

void NetworkManager::RequestDayGameStart(int iMapID, const Deck& deckData, int64_t lFriendUID)
{
    // The gate is asked first, so a call with an unfit deck uses it up too, and a corrected one is
    // refused within the next second.
    if (!PassesInputGate() || !HasFiveSlots(deckData))
        return;

    // `deckData` may be dereferenced and split into five names only after `HasFiveSlots` has let
    // it through.
    const BattleHeroes heroes = HeroesOf(*deckData);
    const auto [a, b, c, d, e] = heroes;
    if (IsOnline())
        return Server()->SEND_P_DOW_START_REQ(UserNo(), iMapID, a, b, c, d, e, lFriendUID);

    Deliver(WithHeroes(Success<P_DOW_START_ACK>(), heroes).SetMapId(iMapID).SetFGuid(lFriendUID));
}

void NetworkManager::RequestFinishDayGame(int iMapID, const Deck& deckData, FINISH_TYPE eFinishType, int iClearGrade,
                                          const HeroStats& heroes, const MonsterStats& monsters)
{
    if (!HasFiveSlots(deckData))
        return;

    // Whatever is not `WIN` counts as a loss, here and in the other two end requests.
    const bool isWin = eFinishType == FINISH_TYPE::WIN;
    const auto [a, b, c, d, e] = HeroesOf(*deckData);
    if (IsOnline())
        return Server()->SEND_P_DOW_END_REQ(UserNo(), iMapID, a, b, c, d, e, isWin, heroes, monsters, iClearGrade);

    // A map missing from the table gets no reply at all. A loss is answered with map 0: map 305
    // comes back as 305 when won and as 0 when lost. The battle statistics are not used offline.
    if (StageDailyDungeonData::GetTableData(iMapID))
        Deliver(Success<P_DOW_END_ACK>().SetIsWin(isWin).SetMapId(isWin ? iMapID : 0).SetClearGrade(iClearGrade));
}

void NetworkManager::RequestDayStageRecharge(int iMapID)
{
    if (IsOnline())
        return Server()->SEND_P_DOW_ENTRY_INIT_REQ(UserNo(), iMapID);

    Deliver(Success<P_DOW_ENTRY_INIT_ACK>());
}

void NetworkManager::RequestEventDungeonInfo()
{
    if (IsOnline())
        return Server()->SEND_P_EVENT_DUNGEON_INFO_REQ();

    Deliver(Success<P_EVENT_DUNGEON_INFO_ACK>());
}

// The heroes come as five separate ids, so there is no deck to check, and they are passed on as
// given.
void NetworkManager::RequestEventDungeonStart(int dungeonId, int diff, int kestrelId1, int kestrelId2, int kestrelId3,
                                              int kestrelId4, int kestrelId5, int friendId)
{
    if (!PassesInputGate())
        return;
    if (IsOnline()) {
        return Server()->SEND_P_EVENT_DUNGEON_START_REQ(dungeonId, diff, kestrelId1, kestrelId2, kestrelId3, kestrelId4,
                                                        kestrelId5, friendId);
    }

    auto reply =
        WithHeroes(Success<P_EVENT_DUNGEON_START_ACK>(), {kestrelId1, kestrelId2, kestrelId3, kestrelId4, kestrelId5});
    Deliver(reply.SetDungeonId(dungeonId).SetDiff(diff).SetFriendKestrelId(friendId));
}

void NetworkManager::RequestEventDungeonEnd(int dungeonID, int difficulty, FINISH_TYPE eFinishType,
                                            const HeroStats& heroes, const MonsterStats& monsters)
{
    const bool isWin = eFinishType == FINISH_TYPE::WIN;
    if (IsOnline())
        return Server()->SEND_P_EVENT_DUNGEON_END_REQ(dungeonID, difficulty, isWin, heroes, monsters);

    Deliver(Success<P_EVENT_DUNGEON_END_ACK>().SetIsWin(isWin));
}

void NetworkManager::RequestTowerInfo()
{
    if (IsOnline())
        return Server()->SEND_P_TOWER_INFO_REQ(UserNo());

    Deliver(Success<P_TOWER_INFO_ACK>().SetFloor(0).SetEntryCount(0));
}

void NetworkManager::RequestTowerTopRank()
{
    if (IsOnline())
        return Server()->SEND_P_TOWER_TOP_RANK_REQ();

    // Built from the bare builder instead of `Success`, so no result code and no ranks are set.
    Deliver(P_TOWER_TOP_RANK_ACK::CreateBuilder());
}

void NetworkManager::RequestTowerStart(int iStageNo)
{
    // Gated as every battle start is: Start tapped twice paid the floor twice and entered it twice, and the second
    // entry's loading screen loaded the battle's scene again under the running battle, which then had no party.
    if (!PassesInputGate())
        return;
    // Read after the gate and before the online check, as both the request and the offline reply
    // need the ids.
    const auto heroIds = TowerHeroIds();
    if (!heroIds)
        return;
    if (IsOnline())
        return Server()->SEND_P_TOWER_START_REQ(UserNo(), iStageNo, *heroIds);

    // The reply carries the stamina that remains, not the cost: 50 with a cost of 6 is sent as 44.
    // Without tower data there is no cost to take off, and no reply is delivered.
    if (const auto current = TowerManager::Instance()->GetTowerData(0)) {
        auto reply = WithHeroes(Success<P_TOWER_START_ACK>(), HeroesOf(*heroIds));
        Deliver(
            reply.SetFloor(iStageNo).SetStamina(UserManager::UserStamina() - current->m_iUseStamina).SetStaminaTime(0));
    }
}

void NetworkManager::RequestTowerEnd(FINISH_TYPE eFinishType, int iFloor, const HeroStats& heroes,
                                     const MonsterStats& monsters)
{
    const bool isWin = eFinishType == FINISH_TYPE::WIN;
    // The offline reply does not carry these ids, yet a missing deck still prevents it.
    const auto heroIds = TowerHeroIds();
    if (!heroIds)
        return;
    if (IsOnline())
        return Server()->SEND_P_TOWER_END_REQ(UserNo(), iFloor, isWin, heroes, monsters, *heroIds);

    // The reward list gets one entry with zero values, whether the floor was won or lost.
    Deliver(Success<P_TOWER_END_ACK>().SetFloor(iFloor).SetIsWin(isWin).AddRewardList(MakeReward({}, 0, 0)));
}

void NetworkManager::RequestTowerRoulette()
{
    if (IsOnline())
        return Server()->SEND_P_TOWER_ROULETTE_REQ(UserNo());

    Deliver(
        Success<P_TOWER_ROULETTE_ACK>().SetRouletteTime(0).AddRewardList(MakeReward(ERewardType::RW_GOLD, 0, 10000)));
}

} // namespace orvex
