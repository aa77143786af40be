// The fields that need a constructor. Defined in the header, they would be compiled into each of its many users.

#include "state/UserManager.h"

namespace orvex {

// Account and currencies
UserManager::EventOn UserManager::onNickName;
UserManager::EventOn UserManager::onUpdateGuideQuestEndTime;
std::string UserManager::s_userNickName;
std::string UserManager::s_userUniqueID;
ObLong UserManager::s_nUserNo;
ObLong UserManager::s_nLeaderKestrelUID;
ObInt UserManager::s_iExp;
// Compared with the level limits of the day-of-week dungeons, the tower, the event dungeons and
// the friend list.
ObInt UserManager::s_iLevel;
ObInt UserManager::s_iExpRefineryLevel;
ObInt UserManager::s_iSeriesNo;
ObByte UserManager::s_byMissionDeckCount;
ObByte UserManager::s_byAttendCount;
ObInt UserManager::s_iStamina;
ObInt UserManager::s_iMaxStamina;
ObInt UserManager::s_iTitanframeStamina;
ObInt UserManager::s_iMaxTitanframeStamina;
ObInt UserManager::s_iRaidStamina;
ObInt UserManager::s_iGold;
ObInt UserManager::s_iCrystal;
ObInt UserManager::s_iHonor;
ObInt UserManager::s_iFriendPoint;
ObInt UserManager::s_iGuildCoin;
ObInt UserManager::s_iRCoin;
ObInt UserManager::s_iPiecePoint;
ObInt UserManager::s_iUserPowerToken;
ObInt UserManager::s_iRiftPoint;
ObInt UserManager::s_iAttendTime;
ObInt UserManager::s_iLastReceivedEventAttendDay;
ObInt UserManager::s_iLastEventAttendReceivedTime;
ObInt UserManager::s_iNewUserAttendId;
ObInt UserManager::s_iNewUserAttendDay;
ObInt UserManager::s_iNewUserAttendTime;
ObInt UserManager::s_iReturnUserAttendId;
ObInt UserManager::s_iReturnUserAttendDay;
ObInt UserManager::s_iReturnUserAttendTime;
BenefitInfo UserManager::s_curBenefitInfo;

// Heroes
UserManager::EventOn UserManager::onKestrelUpdated;
UserManager::Heroes UserManager::s_dicUserCharacters;
UserManager::Heroes UserManager::s_dicOtherUserCharacters;
std::deque<int> UserManager::s_queueNewSummonableTitanframes;
// Optional, so that having no list stays distinct from having an empty one.
std::optional<List<int>> UserManager::s_lstUserKestrelNeedItemId;

// Items
UserManager::EventOn UserManager::onItemUpdated;
UserManager::Items UserManager::s_dicUserItems;
std::deque<int> UserManager::s_queueNewSummonableKestrels;

// Orbs
UserManager::EventOn UserManager::onUpdateOrbInfo;
UserManager::Orbs UserManager::s_dicUserOrbs;

// Robots
UserManager::OnEventInitTitanframe UserManager::onEventInitTitanframe;
UserManager::EventOn UserManager::onRefreshHangerOpen;
UserManager::EventOn UserManager::onRefreshTitanframeEnergy;
UserManager::EventOn UserManager::onRefreshHanderParts;
UserManager::EventOn UserManager::onRefreshPartsUpdate;
UserManager::EventOn UserManager::onDurability;
UserManager::EventOn UserManager::OnTitanframeUpdate;
UserManager::Titanframes UserManager::s_dicUserTitanframeInfo;
UserManager::Titanframes UserManager::s_dicOtherUserTitanframeInfo;
// Starts as a null reference, as does the one below, so check it before use.
Ref<Character> UserManager::s_charTitanframe;
Ref<Character> UserManager::s_otherUserCharTitanframe;
List<int> UserManager::s_lstPartsUpgrade;
ObInt UserManager::s_iTitanframeSummon;
ObInt UserManager::s_iMaxTitanframeSummon;

// Robot team mode
UserManager::EventOn UserManager::OnTitanframeInfoUpdated;
UserManager::EventOn UserManager::OnTitanframeExtractItemUpdated;
Dictionary<int, UserManager::S_TITANFRAME_BOX> UserManager::_dictTitanframeRewardBox;
List<UserManager::S_TEAM_TITANFRAME_INFO> UserManager::_lstTitanframeTeamFriend;
List<UserManager::S_TEAM_TITANFRAME_INFO> UserManager::_lstTitanframeTeamGuild;

// Missions
UserManager::EventOnMapInfo UserManager::onMapInfo;
Dictionary<int, Ref<MapInfo>> UserManager::s_dicUserMapInfo;

// Day-of-week dungeons
UserManager::EventOn UserManager::onChangedDowEntryCount;
// One grade per difficulty for each day, with index 0 for the first difficulty. SetDowClearGrade
// only ever raises a grade.
Dictionary<UserManager::DAILY_NO, std::array<int, StageDailyDungeonData::DIFFICULTY_COUNT>>
    UserManager::s_dicDowClearGrade;
// Entries already used, not entries left. The server sends all days packed into the digits of a
// single number.
Dictionary<UserManager::DAILY_NO, int> UserManager::s_dicDowEntryCount;

// Tower
UserManager::EventOn UserManager::OnResponseTowerInfo;
// Belongs together with s_dateTowerEntryInitTime: ClearTowerEntryInfo sets the count back to 0
// when that time is from before the daily refresh.
ObInt UserManager::s_iTowerEntryCount;

// Event dungeons
UserManager::OnChangedEventDungeon UserManager::onChangedEventDungeon;
// Replaced as a whole by SetEventDungeonList. Lookups walk it from the front and take the first
// entry with a matching ID.
List<UserManager::S_EVENT_DUNGEON> UserManager::eventDungeonList;

// Quests
UserManager::EventOn UserManager::onQuestUpdated;
UserManager::Quests UserManager::s_dicUserQuestInfo;

// Mail
UserManager::EventOn UserManager::onMailInfoUpdated;
UserManager::Mails UserManager::s_dicMails;

// Timed bonuses
Dictionary<EventBuff::TYPE, Ref<EventBuff>> UserManager::s_dicItemBuffs;
// Setting a buff here replaces its object, while item and guild buffs are renewed in place.
Dictionary<EventBuff::TYPE, Ref<EventBuff>> UserManager::s_dicEventBuffs;
// Derived by RefreshBuff from the two dictionaries above. A value written here by hand would be
// lost at the next refresh.
Dictionary<EventBuff::TYPE, Ref<EventBuff>> UserManager::s_dicGameBuffs;
// Keyed by the guild buff ID, which GetGuildBuff takes from the number of the buff type.
Dictionary<int, Ref<EventBuffGuild>> UserManager::s_dicGuildBuffs;
// Emptied by ClearEvent along with the buffs.
Dictionary<int, Ref<EventSale>> UserManager::s_dicEventSales;

// Visits
UserManager::VisitOtherUserInfo UserManager::s_visitOtherUserInfo;

// Game shops
UserManager::EventOn UserManager::OnCompletePieceChestInfo;
// Each shop has its own state, with a mask that marks sold-out slots by index, from 0 to 31.
UserManager::ShopGroupState UserManager::s_itemShop;
UserManager::ShopGroupState UserManager::s_honorShop;
UserManager::ShopGroupState UserManager::s_guildShop;
UserManager::ShopGroupState UserManager::s_piecePointShop;
UserManager::ShopGroupState UserManager::s_dimRiftShop;
// SetBuyCounter updates an existing counter in place, so references to it stay current. A type
// without a counter reads as 0 purchases.
Dictionary<ShopData::BUY_COUNT_TYPE, Ref<BuyCounter>> UserManager::s_dicBuyCounters;
// IsGachaADWatchAvailable sets this back to 0 after the daily refresh, so read it after that call
// to get today's count.
ObInt UserManager::s_iGachaADWatchCount;
ObInt UserManager::s_iLastLobbyADRewardDataID;
// Reset by IsLobbyADWatchAvailable after the daily refresh, and overwritten when SetADInfo brings
// a count from the server.
ObInt UserManager::s_iLobbyADWatchCount;
// Keyed by slot number from 1 to 12. A missing key means that the server did not list the slot,
// which differs from a count of 0.
Dictionary<int, ObInt> UserManager::s_dicPieceChestSlotInfo;

// Paid shop
UserManager::EventOn UserManager::OnUpdateBMInfo;
UserManager::EventOn UserManager::OnUpdateMonthPackInfo;
UserManager::EventOn UserManager::OnUpdateGoldMonthPackInfo;
UserManager::EventOn UserManager::OnUpdatePowerTokenMonthPackInfo;
UserManager::EventOnBM UserManager::OnUpdateGrowthPackInfo;
UserManager::EventOnBM UserManager::OnUpdateAttendPack;
Ref<MonthPackInfo> UserManager::userMonthPackInfo;
Ref<MonthPackInfo> UserManager::userGoldMonthPackInfo;
Ref<MonthPackInfo> UserManager::userPowerTokenMonthPackInfo;
List<Ref<GrowthPackInfo>> UserManager::userGrowthPackInfoList;
Dictionary<int, UserManager::S_BUY_INFO> UserManager::s_dicBMShopBuyInfo;
Dictionary<int, Ref<AttendPackageInfo>> UserManager::s_dicAttendPackage;

// Event quests and timed rewards
UserManager::EventOn UserManager::onEventQuestUpdated;
// Keyed by the TID of the quest's table row. A new record for the same TID replaces the quest
// object.
Dictionary<int, Ref<EventQuestInfo>> UserManager::s_dicUserEventQuestInfo;
// Zero here and in the count below means that no reward has been chosen yet.
ObInt UserManager::s_iPushRewardSelectedKestrelId;
ObInt UserManager::s_iPushRewardSelectedRewardCount;
// In seconds, added to the time of the last choice to find when the reward can be received.
ObInt UserManager::s_iPushRewardCoolTime;

// Friends
UserManager::EventOn UserManager::onFriendsUpdated;
// Also raised by AddFriend when the new friend was among the recommended users.
UserManager::EventOn UserManager::onFriendRecommendUpdated;
// Keyed by Guid and shared by entries of different states, such as friends and received requests,
// so its size is not the number of friends.
Dictionary<int64_t, Ref<Friend>> UserManager::s_dicFriendLists;
// Keyed by Guid. AddFriend takes a user out of here once they are in the friend list.
Dictionary<int64_t, Ref<GameUser>> UserManager::s_dicRecommendFriendLists;

} // namespace orvex
