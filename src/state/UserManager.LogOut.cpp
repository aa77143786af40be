/*
 * Brings the player state back to its defaults so that nothing of one account reaches the next.
 * Two entries share one core: LogOut and the shutdown step RestoreDefaults both end a visit and
 * then run ForgetAccount, which calls the clearing routine of one group of fields after another.
 * LogOut also tells the scenes and the black shop, while RestoreDefaults resets the update times
 * instead. A new static field that belongs to an account needs a line in one of these routines, or
 * its value carries over.
 */
#include "state/UserManager.h"

#include "features/shop/BlackShopManager.h"
#include "foundation/LogManager.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/scene/Engine.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

namespace {

// Writes through Value in the order of the arguments, so observers run in that order too. Where
// one observer writes another field, the order of the list matters.
void Zero(auto&... observables)
{
    (observables.Value(0), ...);
}

// RestoreDefaults is handed over here for the shutdown phase; look here when asking who runs it.
const FrameStep restoreDefaults(Phase::Shutdown, "player state", &UserManager::RestoreDefaults);

} // namespace

void UserManager::LogOut()
{
    // First, or the routines below would clear the visited player's heroes and robots and keep the account's own.
    ClearVisitOtherUser();
    s_visitOtherUserInfo = {};
    // The last account's notices must not be shown to the next one.
    UIPopupQuestNotice::ForgetNotices();

    AdventureScene::LogOut();
    ArenaScene::LogOut();
    // Tested because there may be no instance, and then there is nothing to log out.
    if (const auto blackShop = BlackShopManager::Instance())
        blackShop->LogOut();

    // The scenes and the shop have been told by now, while the account's data was still in place;
    // ClearAccount, reached from here, wipes even the user number.
    ForgetAccount();
    LogManager::ClosePlayLog();
}

void UserManager::RestoreDefaults()
{
    // A log-out's own part: the managers and scenes that it also tells are gone by now, and asking for one would make
    // it again.
    ClearVisitOtherUser();
    s_visitOtherUserInfo = {};
    ForgetAccount();
    // Frame times of the last launch, which the clock of the next starts below.
    s_userItemUpdatedTime = s_userKestrelUpdatedTime = s_userTitanframeUpdateTime = _fTitanframeInfoUpdateTime = 0;
    s_isNewMail = false;
    s_arrLastTriedMissionStageID = s_arrLastTriedTitanframeMissionStageID = {};
}

// Runs at shutdown as well, so nothing called from here may ask for a manager or scene that is
// gone by then.
void UserManager::ForgetAccount()
{
    ClearDailyInitLocal();
    ClearShopInfo();
    ClearMapInfo();
    ClearItems();
    AdventureDeck::ClearDeck();
    ClearCharacters();
    ClearTitanframe();
    ClearAccount();
    ClearQuestInfo();
    ClearEventQuest();
    ClearMails();
    ClearFriendList();
    ClearEvent();
    ClearTitanframeInfo();
    ClearTowerInfo();
    ClearBMInfo();
    ClearOrbs();
    ClearPushReward();
    ClearTitanframeTeam();
    ClearOptionalState();
    s_bMissionAutoMode = false;
}

void UserManager::ClearOptionalState()
{
    Zero(s_iNewUserAttendId, s_iNewUserAttendDay, s_iNewUserAttendTime);
    Zero(s_iReturnUserAttendId, s_iReturnUserAttendDay, s_iReturnUserAttendTime);
    Zero(s_iExpRefineryLevel, s_iTowerEntryCount, s_iRaidStamina);
    s_isNeedInitNick = false;
    s_eAccountTransfer = EAccountTransfer::TRANSFER_NONE;
    s_iGuideQuestEndTime = 0;
    NewTutorialProgress = 0;
    s_iTitanframeTutorial = 0;
    s_bIsTitanframeFirstGet = false;
    s_dateDOWRefreshTime = s_dateTowerEntryInitTime = {};
    eventDungeonList.Clear();
    s_dicPieceChestSlotInfo.Clear();
    s_iPieceChestGroupId = s_iPieceChestInitTime = 0;
}

void UserManager::ClearAccount()
{
    s_userNickName.clear();
    s_userUniqueID.clear();
    Zero(s_nLeaderKestrelUID, s_nUserNo);
    // The observer of the experience writes the level, the maxima and the deck count, so those come after it.
    for (ObInt* progress : {&s_iExp, &s_iLevel}) {
        // Experience goes first and level second, so whatever the first write makes the observer
        // put into the level is overwritten with 0.
        progress->Value(0);
        progress->ResetPrevalue();
    }
    Zero(s_iStamina, s_iMaxStamina, s_iGold, s_iCrystal, s_iHonor, s_iFriendPoint, s_iGuildCoin, s_iRCoin);
    Zero(s_iPiecePoint, s_iUserPowerToken, s_byAttendCount, s_byMissionDeckCount);
    Zero(s_iTitanframeStamina, s_iMaxTitanframeStamina, s_iRiftPoint, s_iSeriesNo);
    Zero(s_iAttendTime, s_iLastEventAttendReceivedTime, s_iLastReceivedEventAttendDay);
    s_nextStaminaGenTime = s_nextTitanframeStaminaGenTime = {};
    s_iStaminaServer = s_iGoldServer = s_iCrystalServer = s_iTitanframeStaminaServer = 0;
}

void UserManager::ClearTitanframeTeam()
{
    _dictTitanframeRewardBox.Clear();
    _lstTitanframeTeamFriend.Clear();
    _lstTitanframeTeamGuild.Clear();
    _iExtractionItemCount = _iExtractionItemId = 0;
    _dtExtractionItemEndTime = {};
    _iTitanframeBattleMapId = _iTitanframeRewardOpenSlotNo = _iTitanframeRewardSlotCnt = 0;
}

void UserManager::ShopGroupState::Clear()
{
    Zero(groupID, slotState, refreshCount);
    updatedTime = {};
    remainTime = 0;
}

void UserManager::ClearShopInfo()
{
    s_dicBuyCounters.Clear();
    Zero(s_iLastLobbyADRewardDataID, s_iLobbyADWatchCount, s_iGachaADWatchCount);
    s_dateLastLobbyADInitTime = s_dateLastGachaADInitTime = s_dateLastFreeGacha = {};
    s_fFreeGachaRemainTime = 0;
    // Pointers, since a list of the groups themselves would hold copies and leave the real ones
    // untouched.
    for (ShopGroupState* shop : {&s_itemShop, &s_honorShop, &s_guildShop, &s_piecePointShop, &s_dimRiftShop})
        shop->Clear();
}

void UserManager::ClearBMInfo()
{
    // The event is emptied and not raised, here and in the pack routines below, so clearing the
    // data does not announce itself.
    OnUpdateBMInfo.Clear();
    s_dicBMShopBuyInfo.Clear();
    ClearMonthPackData();
    ClearGoldMonthPackData();
    ClearPowerTokenMonthPackData();
    ClearGrowthPackData();
    ClearAttendPackData();
    ShopBMData::KestrelShopStartTime = ShopBMData::KestrelShopEndTime = 0;
    ShopBMData::s_CurrentKestrelShopDiscountList.Clear();
}

void UserManager::ClearMonthPackData()
{
    // Code that reads a month pack must allow for null after this.
    userMonthPackInfo = nullptr;
    OnUpdateMonthPackInfo.Clear();
}

void UserManager::ClearGoldMonthPackData()
{
    userGoldMonthPackInfo = nullptr;
    OnUpdateGoldMonthPackInfo.Clear();
}

void UserManager::ClearPowerTokenMonthPackData()
{
    userPowerTokenMonthPackInfo = nullptr;
    OnUpdatePowerTokenMonthPackInfo.Clear();
}

void UserManager::ClearGrowthPackData()
{
    userGrowthPackInfoList.Clear();
    OnUpdateGrowthPackInfo.Clear();
}

void UserManager::ClearAttendPackData()
{
    OnUpdateAttendPack.Clear();
    s_dicAttendPackage.Clear();
}

void UserManager::ClearEventQuest()
{
    onEventQuestUpdated.Clear();
    s_dicUserEventQuestInfo.Clear();
}

void UserManager::ClearPushReward()
{
    Zero(s_iPushRewardSelectedKestrelId, s_iPushRewardSelectedRewardCount, s_iPushRewardCoolTime);
    s_dtLastPushRewardSelectTime = {};
}

void UserManager::ClearFriendList()
{
    s_dicFriendLists.Clear();
    s_dicRecommendFriendLists.Clear();
    // The times go back together with the lists, or they would describe lists that are gone.
    s_dateFriendList = s_dateFriendRecommendList = {};
    receivedFriendPoint = 0;
}

} // namespace orvex
