/*
 * Sends the requests of the DIM_WAR and DIM_RIFT modes: information, battles, decks, rewards,
 * rankings and the shop. A battle is a start request, whose hero list is taken from the caller's
 * deck by HeroesOf and WithHeroes, and later an end request, whose play time comes from
 * StopBattleClock. The two are tied only by the values that the caller passes to both, such as the
 * enemy or the rift number, since these methods remember none of them between calls.
 */
#include "net/OrvexRPGNetwork.h"
#include "net/senders/BattleRequests.h"
#include "protocol/league/League.h"
#include "protocol/rift/Rift.h"
#include "state/IDeck.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_DIM_WAR_INFO_REQ(int64_t guid)
{
    Request(P_DIM_WAR_INFO_REQ::CreateBuilder().SetGuid(guid));
}

// The deck is dereferenced for its heroes, so the caller must pass one that is set.
void OrvexRPGNetwork::SEND_P_DIM_WAR_START_REQ(int64_t guid, const Deck& deck, int enemyNo, int64_t enemyGuid,
                                               int weekId)
{
    // Comes first, so that notices are already paused when the request is handed over.
    PauseNotices();
    const auto request =
        P_DIM_WAR_START_REQ::CreateBuilder().SetGuid(guid).SetEnemyNo(enemyNo).SetEnemyGuid(enemyGuid).SetWeekId(
            weekId);
    Request(WithHeroes(request, HeroesOf(*deck)));
}

// Building this request also stops the battle clock, so call it once for a battle, when the battle
// is over. No stats are sent, only the result, the opponent, the week and the play time.
void OrvexRPGNetwork::SEND_P_DIM_WAR_END_REQ(int64_t guid, bool isWin, int enemyNo, int64_t enemyGuid, int weekId)
{
    Request(P_DIM_WAR_END_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetIsWin(isWin)
                .SetEnemyNo(enemyNo)
                .SetEnemyGuid(enemyGuid)
                .SetWeekId(weekId)
                .SetPlayTime(StopBattleClock()));
}

void OrvexRPGNetwork::SEND_P_DIM_WAR_TOP_RANK_REQ()
{
    Request(P_DIM_WAR_TOP_RANK_REQ::CreateBuilder());
}

// The league is the only field. The ranking request above is sent with no field at all.
void OrvexRPGNetwork::SEND_P_DIM_WAR_LEAGUE_TOP_RANK_REQ(ELeagueId leagueId)
{
    Request(P_DIM_WAR_LEAGUE_TOP_RANK_REQ::CreateBuilder().SetLeagueId(leagueId));
}

void OrvexRPGNetwork::SEND_P_DIM_WAR_WEEK_REWARD_REQ(int64_t guid, int weekId)
{
    Request(P_DIM_WAR_WEEK_REWARD_REQ::CreateBuilder().SetGuid(guid).SetWeekId(weekId));
}

// The slots come as pairs of hero id and position, all plain ints, so a shifted argument compiles
// unnoticed. Hero 12 at position 3 in slot 1, for example, is passed as 12, 3 directly after the
// guid. All five pairs are written on every call, so a change to one slot still needs the values
// of the other four.
void OrvexRPGNetwork::SEND_P_DIM_WAR_DECK_CHANGE_REQ(int64_t guid, int slot1KestrelId, int slot1Position,
                                                     int slot2KestrelId, int slot2Position, int slot3KestrelId,
                                                     int slot3Position, int slot4KestrelId, int slot4Position,
                                                     int slot5KestrelId, int slot5Position)
{
    Request(P_DIM_WAR_DECK_CHANGE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetSlot1KestrelId(slot1KestrelId)
                .SetSlot1Position(slot1Position)
                .SetSlot2KestrelId(slot2KestrelId)
                .SetSlot2Position(slot2Position)
                .SetSlot3KestrelId(slot3KestrelId)
                .SetSlot3Position(slot3Position)
                .SetSlot4KestrelId(slot4KestrelId)
                .SetSlot4Position(slot4Position)
                .SetSlot5KestrelId(slot5KestrelId)
                .SetSlot5Position(slot5Position));
}

void OrvexRPGNetwork::SEND_P_DIM_WAR_REFRESH_ENEMY_REQ(int64_t guid, ERefreshType refreshType, int weekId)
{
    Request(P_DIM_WAR_REFRESH_ENEMY_REQ::CreateBuilder().SetGuid(guid).SetRefreshType(refreshType).SetWeekId(weekId));
}

void OrvexRPGNetwork::SEND_P_DIM_WAR_ENEMY_DECK_REQ(int64_t guid, int weekId)
{
    Request(P_DIM_WAR_ENEMY_DECK_REQ::CreateBuilder().SetGuid(guid).SetWeekId(weekId));
}

void OrvexRPGNetwork::SEND_P_DIM_WAR_DEFENCE_DECK_REQ(int64_t guid)
{
    Request(P_DIM_WAR_DEFENCE_DECK_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_DIM_WAR_DAY_REWARD_REQ(int64_t guid, EDimWarDayRewardType rewardType, int weekId)
{
    Request(P_DIM_WAR_DAY_REWARD_REQ::CreateBuilder().SetGuid(guid).SetRewardType(rewardType).SetWeekId(weekId));
}

// Group, index, item id and week id are four ints in a row. The compiler accepts them in any
// order, so check the order at each call.
void OrvexRPGNetwork::SEND_P_DIM_WAR_SELECT_WEEK_REWARD_REQ(int64_t guid, int group, int index, int itemId, int weekId)
{
    Request(P_DIM_WAR_SELECT_WEEK_REWARD_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetGroup(group)
                .SetIndex(index)
                .SetItemId(itemId)
                .SetWeekId(weekId));
}

void OrvexRPGNetwork::SEND_P_DIM_RIFT_INFO_REQ(int64_t guid)
{
    Request(P_DIM_RIFT_INFO_REQ::CreateBuilder().SetGuid(guid));
}

// The player's side is sent in two forms, as myDeckInfo and as the hero list taken from deck.
// Nothing here compares them, so it is up to the caller to keep them in step.
void OrvexRPGNetwork::SEND_P_DIM_RIFT_START_REQ(int64_t guid, int dimRiftNo, const Deck& deck,
                                                const S_DIM_RIFT_DECK& myDeckInfo, const S_DIM_RIFT_DECK& enemyDeckInfo)
{
    const auto request = P_DIM_RIFT_START_REQ::CreateBuilder()
                             .SetGuid(guid)
                             .SetDimRiftNo(dimRiftNo)
                             .SetMyDeckInfo(myDeckInfo)
                             .SetEnemyDeckInfo(enemyDeckInfo);
    Request(WithHeroes(request, HeroesOf(*deck)));
}

// Both deck descriptions are sent again with the result, so the caller has to keep them after the
// start request. An empty kestrelStats adds no entries. As in the other mode, filling in the play
// time stops the battle clock.
void OrvexRPGNetwork::SEND_P_DIM_RIFT_END_REQ(int64_t guid, bool isWin, int dimRiftNo,
                                              const S_DIM_RIFT_DECK& myDeckInfo, const S_DIM_RIFT_DECK& enemyDeckInfo,
                                              const List<S_KESTREL_STATS>& kestrelStats)
{
    Request(P_DIM_RIFT_END_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetIsWin(isWin)
                .SetDimRiftNo(dimRiftNo)
                .SetMyDeckInfo(myDeckInfo)
                .SetEnemyDeckInfo(enemyDeckInfo)
                .AddRangeKestrelStats(kestrelStats)
                .SetPlayTime(StopBattleClock()));
}

// The number of the previous rift is sent exactly as given; it is not worked out from the current
// one.
void OrvexRPGNetwork::SEND_P_DIM_RIFT_PREV_RANK_REQ(int64_t guid, int prevDimRiftNo)
{
    Request(P_DIM_RIFT_PREV_RANK_REQ::CreateBuilder().SetGuid(guid).SetPrevDimRiftNo(prevDimRiftNo));
}

void OrvexRPGNetwork::SEND_P_DIM_RIFT_PREV_REWARD_REQ(int64_t guid, int prevDimRiftNo)
{
    Request(P_DIM_RIFT_PREV_REWARD_REQ::CreateBuilder().SetGuid(guid).SetPrevDimRiftNo(prevDimRiftNo));
}

// The combat power is the caller's figure and is not computed from a deck here.
void OrvexRPGNetwork::SEND_P_DIM_RIFT_REFRESH_ENEMY_REQ(int64_t guid, int dimRiftNo, int myCombatPower)
{
    Request(P_DIM_RIFT_REFRESH_ENEMY_REQ::CreateBuilder().SetGuid(guid).SetDimRiftNo(dimRiftNo).SetMyCombatPower(
        myCombatPower));
}

void OrvexRPGNetwork::SEND_P_DIM_RIFT_DENERGY_REWARD_REQ(int64_t guid, int dimRiftNo, int energyQuestId)
{
    Request(P_DIM_RIFT_DENERGY_REWARD_REQ::CreateBuilder().SetGuid(guid).SetDimRiftNo(dimRiftNo).SetDEnergyQuestId(
        energyQuestId));
}

void OrvexRPGNetwork::SEND_P_DIM_RIFT_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType)
{
    Request(P_DIM_RIFT_SHOP_REFRESH_REQ::CreateBuilder().SetGuid(guid).SetRefreshType(refreshType));
}

// The only request of these two modes that passes a duplicate policy of its own.
void OrvexRPGNetwork::SEND_P_DIM_RIFT_SHOP_BUY_REQ(int64_t guid, int group, int buySlot)
{
    Request(P_DIM_RIFT_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetGroup(group).SetBuySlot(buySlot),
            EDuplicate::DROP);
}

} // namespace orvex
