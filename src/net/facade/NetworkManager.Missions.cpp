/*
 * Starts, finishes, resets and sweeps the stages of adventure, hell, titanframe, daily and tower
 * missions. A start checks the input gate and the deck, then goes to the server or is answered at
 * once. Offline, ClearOf works out what a stage costs and pays, and the Payout templates copy that
 * into the reply that the mission type needs. Entry resets are checked against the price list
 * before either path. The last tried stage is saved when a mission starts, while rewards and
 * stamina reach the player's state through the replies.
 */
#include "net/NetworkManager.h"

#include "foundation/VornDefines.h"
#include "net/facade/Facade.h"
#include "net/senders/BattleRequests.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "protocol/tower/Tower.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

using namespace facade;

namespace {

// Adds the event's share while the event is on: with a value of 0.5, 1000 becomes 1500. The bonus
// is cut to a whole number, so 5 becomes 7, not 7.5.
int WithBuff(int amount, EventBuff::TYPE type)
{
    const auto buff = UserManager::GetGameBuff(type);
    return amount + (buff->isEventOn() ? Math::TruncateToInt(static_cast<float>(amount) * buff->fValue) : 0);
}

/// What one clear of a stage costs and pays offline. The default value is a defeat's.
struct Clear {
    // Zero marks a defeat; Payout reads it to decide whether to draw rewards.
    int mapId = 0;
    int difficulty = 0;
    // What remains after the entry cost, not the cost itself.
    int staminaLeft = 0;
    // The device's time in server seconds, sent along with staminaLeft as the moment it was
    // counted.
    int staminaTime = 0;
    int gold = 0;
    int userExp = 0;
    int rewardPack = 0;
};

/// Nothing for a stage or a difficulty that the table lacks.
std::optional<Clear> ClearOf(int mapId, int difficulty, int stamina, bool isWin = true)
{
    // The stage and difficulty are checked before the result, so a defeat on an unknown stage also
    // gives nothing instead of an empty Clear.
    const auto stage = MapAdventureData::GetTableData(mapId);
    const auto info = stage ? stage->GetMapDiffInfo(difficulty) : nullptr;
    if (!info)
        return std::nullopt;
    if (!isWin)
        return Clear();
    // The entry cost depends on the mission type as well as the difficulty: 60 stamina and a cost
    // of 6 leave 54. Nothing here stops the result from going below zero. Gold and experience get
    // their own event bonuses.
    return Clear{
        .mapId = mapId,
        .difficulty = difficulty,
        .staminaLeft = stamina - info->GetEntryStamina(stage->MissionType()),
        .staminaTime = DeviceNow(),
        .gold = WithBuff(info->m_iRewardGold, EventBuff::TYPE::GOLD_UP),
        .userExp = WithBuff(info->m_iRewardUserExp, EventBuff::TYPE::USER_EXP_UP),
        .rewardPack = info->m_iRewardPack,
    };
}

// Fills the fields that the finish and sweep replies share and returns the unfinished reply, so
// that callers can go on adding to it.
template <class Reply>
auto Payout(const Clear& clear)
{
    auto reply = Success<Reply>();
    reply.SetMapId(clear.mapId).SetRewardGold(clear.gold).SetRewardUserExp(clear.userExp);
    // Rewards are drawn at random at this point, so a second call for the same clear can pay
    // differently. A defeat draws none.
    if (clear.mapId != 0)
        reply.AddRangeRewardList(NetworkManager::GenRewards(clear.rewardPack));
    return reply;
}

// For missions that spend the ordinary stamina.
template <class Reply>
auto MissionPayout(const Clear& clear)
{
    auto reply = Payout<Reply>(clear);
    reply.SetDifficult(clear.difficulty).SetStamina(clear.staminaLeft).SetStaminaTime(clear.staminaTime);
    return reply;
}

// Same as MissionPayout, but the stamina goes into the titanframe fields. The Clear must therefore
// have been made from the titanframe stamina, or the wrong balance would be reported.
template <class Reply>
auto RobotMissionPayout(const Clear& clear)
{
    auto reply = Payout<Reply>(clear);
    reply.SetDifficult(clear.difficulty);
    reply.SetTitanframeStamina(clear.staminaLeft).SetTitanframeStaminaTime(clear.staminaTime);
    return reply;
}

// One ticket is enough, since a sweep uses one.
bool HasSweepTicket()
{
    return UserManager::GetItemCount(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET) > 0;
}

S_ITEM OneSweepTicket()
{
    return Item(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET, 1);
}

// Keeps the stage in two places, the data manager and UserManager; both must be told, or they
// would disagree about the last stage.
void RememberMission(int mapId, int difficulty)
{
    Vorn5DataManager::lastTriedMapID(mapId);
    Vorn5DataManager::lastTriedMapDifficulty(difficulty);
    UserManager::SetLastMissionStageID(mapId, difficulty);
}

// What a reset costs: the price list, and how many resets were already made on this stage and
// difficulty, which picks the price in that list.
struct EntryReset {
    int priceListId;
    int buyCount;
};

/// Nothing for a stage that the player has not entered, or when they cannot pay, which opens the shortage popup.
std::optional<EntryReset> CheckEntryReset(int mapId, int difficulty)
{
    const auto progress = UserManager::GetMapInfo(mapId);
    const auto stage = MapAdventureData::GetTableData(mapId);
    // One test covers three gaps: no progress on the stage, no table row, or no such difficulty.
    const auto info = progress && stage ? stage->GetMapDiffInfo(difficulty) : nullptr;
    if (!info)
        return std::nullopt;

    const EntryReset reset{info->m_iRechargeList, progress->GetResetCount(difficulty)};
    const auto prices = PriceListData::GetTableData(reset.priceListId);
    // A missing price list lets the reset through, since there is nothing to check. Otherwise
    // CheckCondition decides for the price of the next reset.
    return !prices || prices->CheckCondition(reset.buyCount) ? std::optional(reset) : std::nullopt;
}

// The entry count returns to 0 and the reset count grows by one, while the price is the one before
// the growth: after 2 resets, the price for count 2 is charged and 3 is reported.
template <class Reply>
void DeliverEntryReset(int mapId, int difficulty, EntryReset reset)
{
    auto reply = Success<Reply>();
    reply.SetMapId(mapId).SetDifficult(difficulty).SetEntryCount(0).SetResetCount(reset.buyCount + 1);
    Deliver(reply.SetPrice(NetworkManager::GetServerPrice(reset.priceListId, reset.buyCount)));
}

} // namespace

// Starts an adventure mission with the chosen deck. True means that the request was sent or
// answered offline, not that the server accepted it; false means that input was blocked or the
// deck was too short.
bool NetworkManager::RequestGameStart(int iMapID, uint8_t byDeckNo, uint8_t byDifficulty, int64_t lFriendUID)
{
    if (!PassesInputGate())
        return false;
    // Saved before the deck is checked, so a stage refused for its deck still counts as the last
    // one tried.
    RememberMission(iMapID, byDifficulty);
    const Deck deck = AdventureDeck::GetDeck(byDeckNo);
    if (!HasFiveSlots(deck))
        return false;

    const BattleHeroes heroes = HeroesOf(*deck);
    // The request takes the five heroes as separate arguments, while the offline reply takes them
    // as one value, so both forms are kept.
    const auto [a, b, c, d, e] = heroes;
    if (IsOnline()) {
        Server()->SEND_P_MISSION_START_REQ(UserNo(), iMapID, byDifficulty, a, b, c, d, e, lFriendUID);
        return true;
    }

    auto reply = WithHeroes(Success<P_MISSION_START_ACK>(), heroes);
    Deliver(reply.SetMapId(iMapID).SetDifficult(byDifficulty).SetFGuid(lFriendUID));
    return true;
}

// Hell missions have a deck of their own and one difficulty, so neither is a parameter. The whole
// deck goes into the request, not five separate heroes.
bool NetworkManager::RequestHellMissionStart(int iMapID, int iTitanframeID)
{
    if (!PassesInputGate())
        return false;
    RememberMission(iMapID, ToInt(DIFFICULTY::HELL));
    const Deck deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::HELL);
    if (!HasFiveSlots(deck))
        return false;
    if (IsOnline()) {
        Server()->SEND_P_HELL_MISSION_START_REQ(UserNo(), iMapID, deck, iTitanframeID);
        return true;
    }

    auto reply = WithHeroes(Success<P_HELL_MISSION_START_ACK>(), HeroesOf(*deck));
    Deliver(reply.SetMapId(iMapID).SetTitanframeId(iTitanframeID));
    return true;
}

bool NetworkManager::RequestStartTitanframeMission(int iMapID, int iDeckNo, uint8_t byDifficulty, int iTitanframeId)
{
    if (!PassesInputGate())
        return false;
    // Titanframe missions keep their own last stage, apart from the one that RememberMission
    // saves, so that playing one kind does not move the other's.
    Vorn5DataManager::lastTriedTitanframeMapID(iMapID);
    Vorn5DataManager::lastTriedTitanframeMapDifficulty(byDifficulty);
    UserManager::SetLastTitanframeMissionStageID(iMapID, byDifficulty);
    const Deck deck = AdventureDeck::GetDeck(iDeckNo);
    if (!HasFiveSlots(deck))
        return false;

    const BattleHeroes heroes = HeroesOf(*deck);
    const auto [a, b, c, d, e] = heroes;
    if (IsOnline()) {
        Server()->SEND_P_TITANFRAME_MISSION_START_REQ(UserNo(), iMapID, byDifficulty, a, b, c, d, e, iTitanframeId);
        return true;
    }

    auto reply = WithHeroes(Success<P_TITANFRAME_MISSION_START_ACK>(), heroes);
    Deliver(reply.SetMapId(iMapID).SetDifficult(byDifficulty).SetTitanframeId(iTitanframeId));
    return true;
}

// Reports the end of an adventure stage. The battle statistics go only to the server; the offline
// reply is built from the stage table and the player's stamina.
void NetworkManager::RequestFinishStage(int iMapID, const Deck& deckData, uint8_t byDifficulty, FINISH_TYPE eFinishType,
                                        int iClearGrade, const HeroStats& heroes, const MonsterStats& monsters)
{
    // Must come before the deck is dereferenced below, as the test also turns away a null deck.
    if (!HasFiveSlots(deckData))
        return;

    // Any finish other than WIN counts as a defeat.
    const bool isWin = eFinishType == FINISH_TYPE::WIN;
    const auto [a, b, c, d, e] = HeroesOf(*deckData);
    if (IsOnline()) {
        return Server()->SEND_P_MISSION_END_REQ(UserNo(), iMapID, byDifficulty, a, b, c, d, e, isWin, heroes, monsters,
                                                iClearGrade);
    }

    // A defeat is answered too, with zero gold and experience and no rewards. Only an unknown
    // stage or difficulty goes unanswered.
    if (const auto clear = ClearOf(iMapID, byDifficulty, UserManager::UserStamina(), isWin))
        Deliver(MissionPayout<P_MISSION_END_ACK>(*clear).SetIsWin(isWin).SetClearGrade(iClearGrade));
}

void NetworkManager::RequestFinishTitanframeStage(int iMapID, const Deck& deckData, uint8_t byDifficulty,
                                                  FINISH_TYPE eFinishType, int iClearGrade, const HeroStats& heroes,
                                                  const MonsterStats& monsters)
{
    if (!HasFiveSlots(deckData))
        return;

    const bool isWin = eFinishType == FINISH_TYPE::WIN;
    const auto [a, b, c, d, e] = HeroesOf(*deckData);
    if (IsOnline()) {
        return Server()->SEND_P_TITANFRAME_MISSION_END_REQ(UserNo(), iMapID, byDifficulty, a, b, c, d, e, isWin, heroes,
                                                           monsters, iClearGrade);
    }

    // Starts from the titanframe stamina, which RobotMissionPayout then reports in the matching
    // fields.
    if (const auto clear = ClearOf(iMapID, byDifficulty, UserManager::UserTitanframeStamina(), isWin))
        Deliver(RobotMissionPayout<P_TITANFRAME_MISSION_END_ACK>(*clear).SetIsWin(isWin).SetClearGrade(iClearGrade));
}

void NetworkManager::RequestFinishHellStage(int iMapID, const Deck& deckData, int iTitanframeID,
                                            FINISH_TYPE eFinishType, int iClearGrade, int iUsedTitanframeEnergy,
                                            const HeroStats& heroes, const MonsterStats& monsters,
                                            const List<S_TITANFRAME_STATS>& robots)
{
    if (!HasFiveSlots(deckData))
        return;

    const bool isWin = eFinishType == FINISH_TYPE::WIN;
    if (IsOnline()) {
        return Server()->SEND_P_HELL_MISSION_END_REQ(UserNo(), iMapID, deckData, iTitanframeID, isWin, iClearGrade,
                                                     iUsedTitanframeEnergy, heroes, monsters, robots);
    }

    // Stamina is passed as 0 because Payout, used directly here, does not put it in the reply. The
    // difficulty is left out for the same reason.
    const auto clear = ClearOf(iMapID, ToInt(DIFFICULTY::HELL), 0, isWin);
    if (!clear)
        return;
    auto reply = Payout<P_HELL_MISSION_END_ACK>(*clear);
    // Drawn from the same pack as the normal rewards but in a separate draw, so the two lists can
    // differ. Offline each win gets it, not just the first.
    if (isWin)
        reply.AddRangeFirstClearReward(GenRewards(clear->rewardPack));
    // Offline the energy is always reported full, whatever iUsedTitanframeEnergy says.
    reply.SetTitanframeEnergy(FullRobotEnergy).SetTitanframeEnergyTime(OrvexRPGNetwork::CurrentLocalTimeStamp());
    Deliver(reply.SetIsWin(isWin).SetClearGrade(iClearGrade));
}

// Buys back the entries of a stage. Callers need not know the mission type, as titanframe stages
// are passed on to their own request.
void NetworkManager::RequestRechargeStageEntryCount(int iMapID, int iDifficulty)
{
    const auto stage = MapAdventureData::GetTableData(iMapID);
    // Passed on before CheckEntryReset runs, since the other method checks for itself; checking
    // here too could open the shortage popup twice.
    if (stage && stage->MissionType() == MapAdventureData::MISSIONTYPE::TITANFRAME)
        return RequestRechargeTitanframeStageEntryCount(iMapID, iDifficulty);

    // Checked on the client even when online, so a player who cannot pay sees the popup and no
    // request is sent.
    const auto reset = CheckEntryReset(iMapID, iDifficulty);
    if (!reset)
        return;
    if (IsOnline())
        return Server()->SEND_P_MISSION_ENTRY_INIT_REQ(UserNo(), iMapID, iDifficulty);

    DeliverEntryReset<P_MISSION_ENTRY_INIT_ACK>(iMapID, iDifficulty, *reset);
}

// The titanframe counterpart, which can also be called directly. It does not look at the mission
// type again.
void NetworkManager::RequestRechargeTitanframeStageEntryCount(int iMapID, int iDifficulty)
{
    const auto reset = CheckEntryReset(iMapID, iDifficulty);
    if (!reset)
        return;
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_MISSION_ENTRY_INIT_REQ(UserNo(), iMapID, iDifficulty);

    DeliverEntryReset<P_TITANFRAME_MISSION_ENTRY_INIT_ACK>(iMapID, iDifficulty, *reset);
}

// Collects the reward for clearing a stage the first time on a difficulty. Offline it does not
// check whether the stage was cleared or the reward already taken.
void NetworkManager::RequestRewardItem(int64_t lGuid, int iMapId, int iDiff)
{
    if (lGuid <= 0 || iMapId <= 0)
        return;
    if (IsOnline())
        return Server()->SEND_P_MISSION_FIRST_CLEAR_REWARD_REQ(lGuid, iMapId, iDiff);

    const auto stage = MapAdventureData::GetTableData(iMapId);
    if (!stage)
        return;
    // The order is the difficulty's index: 0 is easy, 1 is normal and 2 is hard.
    const List<int> packs{stage->m_iFirstClearRewardEasy, stage->m_iFirstClearRewardNormal,
                          stage->m_iFirstClearRewardHard};
    // A pack of 0 means that this difficulty has no first clear reward, and then no reply is
    // delivered.
    if (const int pack = packs.Get(iDiff); pack > 0) {
        auto reply = Success<P_MISSION_FIRST_CLEAR_REWARD_ACK>();
        Deliver(reply.SetMapId(iMapId).SetDifficult(iDiff).AddRangeReward(GenRewards(pack)));
    }
}

void NetworkManager::RequestMissionSweep(int iMapId, int iDiff)
{
    if (IsOnline())
        return Server()->SEND_P_MISSION_SWEEP_ITEM_REQ(UserNo(), iMapId, iDiff);

    // A sweep counts as a win, so ClearOf charges stamina and pays in full. The stage is looked up
    // before the ticket, and both are needed for a reply. The used ticket is listed in the reply.
    if (const auto clear = ClearOf(iMapId, iDiff, UserManager::UserStamina()); clear && HasSweepTicket())
        Deliver(MissionPayout<P_MISSION_SWEEP_ITEM_ACK>(*clear).AddUseItemList(OneSweepTicket()));
}

void NetworkManager::RequestTitanframeMissionSweep(int iMapId, int iDiff)
{
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_MISSION_SWEEP_ITEM_REQ(UserNo(), iMapId, iDiff);

    // As for the ordinary sweep, but paid from the titanframe stamina.
    if (const auto clear = ClearOf(iMapId, iDiff, UserManager::UserTitanframeStamina()); clear && HasSweepTicket())
        Deliver(RobotMissionPayout<P_TITANFRAME_MISSION_SWEEP_ITEM_ACK>(*clear).AddUseItemList(OneSweepTicket()));
}

// The handlers of these two take the ticket themselves.

void NetworkManager::RequestDowSweep(int iMapId)
{
    if (IsOnline())
        return Server()->SEND_P_DOW_SWEEP_ITEM_REQ(UserNo(), iMapId);

    // The daily dungeon has its own table, and its reply carries just the stage and its rewards,
    // with no stamina, gold or experience.
    if (const auto stage = StageDailyDungeonData::GetTableData(iMapId); stage && HasSweepTicket()) {
        auto reply = Success<P_DOW_SWEEP_ITEM_ACK>();
        Deliver(reply.SetMapId(iMapId).AddRangeRewardList(GenRewards(stage->m_iCompleteRewardID)));
    }
}

void NetworkManager::RequestTowerSweep(int iFloor)
{
    if (IsOnline())
        return Server()->SEND_P_TOWER_SWEEP_ITEM_REQ(UserNo(), iFloor);

    // The floor's second reward pack is the one drawn for a sweep. A floor without a table row, or
    // a player without a ticket, gets no reply.
    if (const auto floor = TowerData::GetTableData(iFloor); floor && HasSweepTicket())
        Deliver(
            Success<P_TOWER_SWEEP_ITEM_ACK>().SetFloor(iFloor).AddRangeRewardList(GenRewards(floor->m_iRewardId02)));
}

} // namespace orvex
