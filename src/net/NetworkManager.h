#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/heroes/KestrelData.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvex {

class IDeck;
class PriceListData;
class RewardData;
class S_DIM_WAR_ENEMY;
class S_GACHA_REWARD;
class S_KESTREL;
class S_KESTREL_STATS;
class S_MONSTER_STATS;
class S_PRICE;
class S_REWARD;
class S_TITANFRAME_STATS;
enum class EAccountTransfer : int32_t;
enum class EGuildMemberStatisticsAction : int32_t;
enum class EGuildType : int32_t;
enum class ERefreshType : int32_t;
enum class EVote : int32_t;

namespace legacy {
struct sCard;
} // namespace legacy

/// How a battle ended.
ENUM(FINISH_TYPE, NONE = -1, LOSE, WIN, GIVEUP);

/// What screens and battles ask of the game server. An operation checks what the client can check, and gives up
/// silently when that fails. Then it sends its request; in the developers' offline mode (`StandaloneServer`) it makes
/// up the reply instead, whose handler has run by the time it returns. Each topic has its own source file.
///
/// Operations marked "gated" ignore a second call within a second of the first.
class NetworkManager {
public:
    using Deck = Ref<const IDeck>;
    using HeroStats = List<S_KESTREL_STATS>;
    using MonsterStats = List<S_MONSTER_STATS>;

    // ---- Missions. The three starts are gated. The senders measure the play time themselves. ----

    /// Each is false when nothing was asked: the gate was shut or the team lacked a slot. `lFriendUID` is 0 for none.
    static bool RequestGameStart(int iMapID, uint8_t byDeckNo, uint8_t byDifficulty, int64_t lFriendUID);
    static bool RequestHellMissionStart(int iMapID, int iTitanframeID);
    static bool RequestStartTitanframeMission(int iMapID, int iDeckNo, uint8_t byDifficulty, int iTitanframeId);
    static void RequestFinishStage(int iMapID, const Deck& deckData, uint8_t byDifficulty, FINISH_TYPE eFinishType,
                                   int iClearGrade, const HeroStats& heroes, const MonsterStats& monsters);
    static void RequestFinishTitanframeStage(int iMapID, const Deck& deckData, uint8_t byDifficulty,
                                             FINISH_TYPE eFinishType, int iClearGrade, const HeroStats& heroes,
                                             const MonsterStats& monsters);
    static void RequestFinishHellStage(int iMapID, const Deck& deckData, int iTitanframeID, FINISH_TYPE eFinishType,
                                       int iClearGrade, int iUsedTitanframeEnergy, const HeroStats& heroes,
                                       const MonsterStats& monsters, const List<S_TITANFRAME_STATS>& robots);
    /// Buys the day's entries back, for a stage of either kind. Opens the shortage popup when the player cannot pay.
    static void RequestRechargeStageEntryCount(int iMapID, int iDifficulty);
    static void RequestRechargeTitanframeStageEntryCount(int iMapID, int iDifficulty);
    /// The reward for a first clear.
    static void RequestRewardItem(int64_t lGuid, int iMapId, int iDiff);

    // One run each.
    static void RequestMissionSweep(int iMapId, int iDiff);
    static void RequestTitanframeMissionSweep(int iMapId, int iDiff);
    static void RequestDowSweep(int iMapId);
    static void RequestTowerSweep(int iFloor);

    // ---- Dungeons and the tower. The two dungeon starts and the tower's are gated. ----

    static void RequestDayGameStart(int iMapID, const Deck& deckData, int64_t lFriendUID);
    static void RequestFinishDayGame(int iMapID, const Deck& deckData, FINISH_TYPE eFinishType, int iClearGrade,
                                     const HeroStats& heroes, const MonsterStats& monsters);
    static void RequestDayStageRecharge(int iMapID);

    static void RequestEventDungeonInfo();
    static void RequestEventDungeonStart(int dungeonId, int diff, int kestrelId1, int kestrelId2, int kestrelId3,
                                         int kestrelId4, int kestrelId5, int friendId);
    static void RequestEventDungeonEnd(int dungeonID, int difficulty, FINISH_TYPE eFinishType, const HeroStats& heroes,
                                       const MonsterStats& monsters);

    static void RequestTowerInfo();
    static void RequestTowerTopRank();
    static void RequestTowerStart(int iStageNo);
    static void RequestTowerEnd(FINISH_TYPE eFinishType, int iFloor, const HeroStats& heroes,
                                const MonsterStats& monsters);
    static void RequestTowerRoulette();

    // ---- League ----

    static void RequestDimWarInfo();
    static void RequestDimWarEnemies(int iWeekId);
    /// Gated. Opponents are numbered from 1.
    static void RequestStartPvP(const Deck& iDeck, int iEnemyNo);
    static void RequestFinishPvP(bool bWin, int iEnemyNo, int64_t lEnemyGuid);
    static void RequestDimWarReward(int iWeekId);
    static void RequestDimWarSeasonRewardSelect(int iRotationNo, int iIndex, int iItemId, int iWeekId);
    /// No server knows guild battles any more, so their result goes nowhere.
    static void RequestFinishGuildBattle(bool bWin, int64_t lEnemyUID);

    // ---- Heroes and items ----

    static void RequestKestrelUpgrade(int64_t lKestrelUID);
    static void RequestKestrelEvolution(int64_t lKestrelUID);
    static void RequestKestrelGet(int iKestrelID);
    static void RequestChangeIcon(int64_t lKestrelUID);
    static void RequestExpUpgrade(int iLevel);
    static void RequestExpUse(int iKestrelId, int iUseExpGem);
    /// A slot other than the six skills raises an error.
    static void RequestKestrelSkillLevelUp(int kestrelID, int skillID, KestrelData::SKILLSLOT skillSlot);
    // Both are gated.
    static void RequestEquipUpgrade(int64_t lKestrelUID, int iEquipID, KESTREL_EQUIP eEquipType);
    static void RequestEquipEvolution(int64_t lKestrelUID, int iEquipID, KESTREL_EQUIP eEquipType);

    static void RequestEnchantInfo(int64_t lGuid);
    static void RequestEnchantStart(int64_t lGuid, int iSlotNo, int iKestrelId);
    static void RequestEnchantEnd(int64_t lGuid, int iSlotNo, int iKestrelId, bool bIsPaid);
    static void RequestEnchantReset(int64_t lGuid, bool bIsPaid);

    static void RequestItemSell(int64_t lItemUID, int iItemID, int iAmount);
    static void RequestItemSwap(int64_t lItemUID, int iItemID);
    static void RequestItemCombine(int iItemId, int iAmount);
    static void RequestPieceChestUse(int iItemId);
    static void RequestOrbChestOpen(int iItemId);
    /// Fuses three free orbs; offline nothing happens.
    static void RequestOrbItemUpgrade(int64_t lOrbSerialNo1, int64_t lOrbSerialNo2, int64_t lOrbSerialNo3);
    /// `bOverwrite` replaces the orb in the slot, which is destroyed.
    static void RequestOrbEquip(int64_t lOrbSerialNo, int iKestrelId, int iSlotNo, bool bOverwrite);
    static void RequestOrbUnEquip(int64_t lOrbSerialNo, int iKestrelId, int iSlotNo);
    static void RequestItemUseTreasureChest(int iItemId);

    // ---- Robots ----

    static void RequestSummonTitanframe(int iTitanframeId);
    static void RequestSummonHellTitanframe(int iMapID, int iTitanframeId);
    /// Gated.
    static void RequestGetTitanframe(int iTitanframeId);
    static void RequestEnchantTitanframe(int iTitanframeId, int iEnchant);
    static void RequestEquipTitanframe(int iOldTitanframeId, int iNewTitanframeId);
    static void RequestItemUseTitanframeSummon(int iItemId);
    static void RequestTitanframePartsInfo(int64_t lGuid);
    static void RequestTitanframePartsEnchantStart(int64_t lGuid, int iPartsId, int iTitanframeId, int iPartsTpye,
                                                   bool bIsTutorial);
    static void RequestTitanframePartsEnchantEnd(int64_t lGuid, int iPartsId, int iTitanframeId, int iPartsType,
                                                 bool bIsPaid);
    static void RequestTitanframePartsEnchantAllEnd(int64_t lGuid, int iTitanframeId);
    static void RequestTitanframeCharge(int iTitanframeId);

    // ---- Shops ----

    static void RequestBuyShopItem(int iShopItemID);
    /// Asks whether the product may be bought; the reply starts the payment.
    static void RequestBuyShopBMItem(int iShopBMItemId);
    /// Picks prize `iOrder` of a piece draw; offline the prize comes at once and for nothing.
    static void RequestBMShopGachaSelect(int iOrder, int iProductId, int iRewardId, int iCount);
    static void RequestReceiveMonthlyPackageReward(int iShopBMId);
    static void RequestReceiveGrowthPackageReward(int iShopBMId, int iRecvParam);
    /// A chest that is not free is confirmed first.
    static void BuyChestItem(int iShopID, bool bFree);
    static void RequestShopPick(int iShopID, bool bFree);
    static void RequestFuncShopBuy(int iShopId, std::string_view szNickName);
    static void RequestItemShopRefresh(ERefreshType eRefreshType);
    static void RequestHonorShopRefresh(ERefreshType eRefreshType);
    static void RequestPiecePointShopRefresh(ERefreshType eRefreshType);
    static void RequestRiftShopRefresh(ERefreshType eRefreshType);
    static void RequestGuildShopRefresh(int iGuildGuid, ERefreshType eRefreshType);
    static void RequestPieceShopInfo();
    static void RequestPieceShopBuy(int iGroupId, int iSlotId);
    // A slot of a refreshing shop; slots count from 1.
    static void RequestItemShopBuy(int iGroupID, int iSlotNo);
    static void RequestHonorShopBuy(int iGroupID, int iSlotNo);
    static void RequestPiecePointShopBuy(int iGroupID, int iSlotNo);
    static void RequestRiftShopBuy(int iGroupID, int iSlotNo);
    /// Trades all of a fully enchanted hero's pieces for piece points.
    static void RequestPieceSwitchToPoint(int iKestrelId);
    /// Power balls for a reward pack; the server draws the pack.
    static void RequestPowerBallGacha(int iGachaId);
    /// An offer of the black market; slots count from 1.
    static void RequestBlackShopBuy(int iOfferId, int iItemId, int iSlotNo, int iCount);

    // ---- Quests, attendance, research and the account. The two quest completions are gated. ----

    static void RequestQuestComplete(int iQuestID);
    static void RequestEventQuestList();
    static void RequestEventQuestComplete(int iQuestId, int iQuestSubType);
    /// Asks once, and not at all when the chain is complete.
    static void RequestGuideQuestInfo();
    static void RequestGuideQuestReward(int questId);
    static void RequestAttendanceReward(int iDay);
    static void RequestAttendanceNewReturnUser(int iDay, int iGroupId);
    static void RequestEventAttend(int iAttendDay);

    static void RequestResearchStartReq(int iSlotNo, int iResearchId, const Deck& deckData);
    static void RequestResearchEndReq(int iSlotNo, int iResearchId);
    static void RequestBuyResearchSlotReq(int iSlotNo);

    static void RequestTutorialLevel(int64_t tutorialLevel);
    static void RequestFriendList();
    static void RequestUserVisitTowerInfo(int64_t guid);
    static void RequestUserVisitDimWarInfo(int64_t guid);
    static void RequestEscalation(int64_t lGuid, EAccountTransfer eAgree, std::string_view platformAccountId,
                                  std::string_view accessToken);

    // ---- The player's guild ----

    static void RequestCreateGuild(std::string_view szGuildName, EGuildType eType, int iGuildSymbol, int iJoinExp,
                                   std::string_view szGuildIntro, int iCountryCode);
    static void RequestGuildInfo();
    static void RequestGuildAttendance();
    static void RequestGuildLeave(bool isKick = false, int64_t lKickTargetGuid = 0);
    static void RequestGuildMemberKick(int64_t lKickTargetGuid) { RequestGuildLeave(true, lKickTargetGuid); }
    static void RequestGuilMasterImpeachReq();
    static void RequestGuilMasterImpeachVote(EVote eVote);
    static void RequestGuildBuffInfo();
    static void RequestGuildBuffBuy(int iBuffId);
    /// Slots count from 1.
    static void RequestGuildShopBuy(int iGroupID, int iSlotNo);

    static constexpr int OwnTradeRequest = 1;
    static constexpr int GuildTradeRequests = 2;
    static void RequestGuildTradeMyReqInfo() { RequestGuildTradeList(OwnTradeRequest); }
    static void RequestGuildTradeList(int iType = GuildTradeRequests);
    static void RequestGuildTradeReqItem(int iItemID);
    static void RequestGuildTradeGiveItem(int64_t lUserGuid, int iItemID);
    static void RequestGuildTradeRecvGetItem();

    // Raid slots count from 1. The start is gated.
    static void RequestGuildRaidStartReq(int iRaidNo, int iMonsterId, const Deck& deckData);
    static void RequestGuildRaidEndReq(int iRaidNo, int iMonsterId, int64_t lDamage, const Deck& deckData,
                                       const HeroStats& heroes);
    static void RequestGuildRaidInfo();
    static void RequestGuildRaidMonsterCoolTime();
    static void RequestGuildRaidOpen(int iRaidNo, int iMonsterId);
    static void RequestGuildRaidTopRank();
    static void RequestGuildRaidRevive();
    static void RequestGuildRaidMember(int iRaidNo);

    static void RequestGuildQuestInfo();
    static void RequestGuildQuestStart(int iGuildQuestId, int iQuestListSubId);
    static void RequestGuildQuestCancel(int iGuildQuestId, int iQuestSubId);
    static void RequestGuildQuestReward(int iGuildQuestId, int iQuestSubId);
    static void RequestGuildActionStatistics();
    static void RequestGuilMemberdActionStatistics(EGuildMemberStatisticsAction eAction);

    // ---- The records that offline replies are made of ----

    /// Seconds since the server's epoch, without any change of zone.
    static int64_t GetServerTime(DateTime time);
    /// One draw of a reward pack: at most one reward of each group.
    static List<S_REWARD> GenRewards(int iRewardPackID);
    static List<S_GACHA_REWARD> GenGachaResults(int iRewardPackID);
    // A missing list costs nothing.
    static S_PRICE GetServerPrice(int iPriceListID, int iBuyCount);
    static S_PRICE GetServerPrice(const Ref<const PriceListData>& priceListData, int iBuyCount);
    static S_REWARD GetReward(const Ref<const RewardData>& rewardData);
    static S_KESTREL GetKestrel(const legacy::sCard& cardInfo);
    static S_KESTREL GetEmptyKestrel();
    /// An opponent with the first five cards; nothing without any.
    static std::optional<S_DIM_WAR_ENEMY> GetDimWarEnemy(int iEnemyNo, const List<legacy::sCard>& cards);
};

} // namespace orvex
