#pragma once

#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "protocol/account/AccountTypes.h"
#include "protocol/hero/HeroList.h"
#include "protocol/robot/RobotShooter.h"
#include "protocol/store/Purchase.h"
#include "protocol/tower/EventDungeon.h"
#include "state/AdventureDeck.h"
#include "state/BenefitInfo.h"
#include "state/EventBuff.h"
#include "state/GameItem.h"
#include "state/Mail.h"
#include "state/MapInfo.h"
#include "state/Orb.h"
#include "state/QuestInfo.h"
#include "state/TitanframeInfo.h"
#include "state/TutorialKind.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/shops/ShopData.h"
#include "tables/records/stages/StageDailyDungeonData.h"

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <string>

namespace orvex {

class AreaInfoData;
class AttendPackageInfo;
class BuyCounter;
class Character;
class EventDungeonMapListData;
class EventQuestInfo;
class Friend;
class GameUser;
class GrowthPackInfo;
class KestrelData;
class MapAdventureData;
class MonthPackInfo;
class P_ORB_ITEM_EQUIP_ACK;
class P_ORB_ITEM_UNEQUIP_ACK;
class P_PIECE_SHOP_BUY_ACK;
class P_PIECE_SHOP_INFO_ACK;
class P_PUSH_REWARD_EVENT_INFO_ACK;
class P_TOWER_INFO_ACK;
class S_AD_VIEW_REWARD_INFO;
class S_FRIEND;
class S_ITEM;
class S_TITANFRAME_PARTS_ENCHANT;
class S_USER_BASIC_INFO;
class ShopBMData;
class TowerData;
enum class EEquipUpgradableCheck : int32_t;
enum class EFriendState : int32_t;

namespace legacy {
struct sCard;
struct sItem;
} // namespace legacy

/// How the lobby shows the button of a piece of content (`UILobbyScene::EShowStep`).
ENUM(EShowStep, HIDE, LOCK, OPEN, UNSUMMONTITANFRAME, EPICCLOSE);

/// Everything that the server has told the client about the logged-in player. The data are static, and the reply
/// handlers write them; the one instance runs the clock. Main thread only.
///
/// An observable is never replaced, so its observers outlast a log-out. A stamp is the game time of a group's last
/// change: writing a new one raises the group's event, and a screen that was away compares it with its own copy.
/// A time given as an `int` counts seconds on the server's clock. Each topic has its own source file.
class UserManager final : public SingletonComponent<UserManager> {
public:
    static void Describe(Type<UserManager>& type);

    using AdventureDeck = orvex::AdventureDeck;
    using AttendPackageInfo = orvex::AttendPackageInfo;
    using BuyCounter = orvex::BuyCounter;
    using CharacterSaveData = orvex::CharacterSaveData;
    using EEquipUpgradableCheck = orvex::EEquipUpgradableCheck;
    using EventQuestInfo = orvex::EventQuestInfo;
    using GrowthPackInfo = orvex::GrowthPackInfo;
    using Mail = orvex::Mail;
    using MAIL_LIST_TYPE = orvex::MAIL_LIST_TYPE;
    using MapInfo = orvex::MapInfo;
    using MonthPackInfo = orvex::MonthPackInfo;
    using QuestInfo = orvex::QuestInfo;
    using TitanframeInfo = orvex::TitanframeInfo;

    using EventOn = Event<>;
    using EventOnBM = Event<int>;
    using EventOnDeck = orvex::EventOnDeck;
    using EventOnDeckNo = orvex::EventOnDeckNo;
    using EventOnMapInfo = Event<const Ref<MapInfo>&>;
    using OnChangedEventDungeon = Event<>;
    using OnEventInitTitanframe = Event<const Ref<TitanframeInfo>&>;

    // ---- Life cycle and clock ----

    static constexpr float UPDATE_TIME_INTERVAL = 0.5f;

    /// Ends a visit, and forgets the account.
    void LogOut();
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    // The store has nothing to do at these two steps of the start-up.
    void OnInitApp() {}
    void InitGame() {}

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnUpdate() override;
    /// Starts the next interval when it gives true.
    bool isUpdateTime();
    /// Clears what the next login may not overwrite, because its replies carry it only for some accounts.
    static void ClearOptionalState();
    /// What a log-out clears of the account, and shutdown too.
    static void ForgetAccount();

    float m_fNextUpdateTime = std::numeric_limits<float>::lowest();

    // ---- Account and currencies ----
public:
    static constexpr int SERIES_PACKAGE_AVAILABLE_TIME = 172800;
    static constexpr auto KEY_SERIES_PACK_SHOWN_TIME = "KEY_SERIES_PACK_SHOWN_TIME";

    static EventOn onNickName;
    static EventOn onUpdateGuideQuestEndTime;

    static ObLong& UserNo() { return s_nUserNo; }
    static const std::string& UserUniqueID() { return s_userUniqueID; }
    static void UserUniqueID(std::string id) { s_userUniqueID = std::move(id); }
    static const std::string& UserName() { return s_userNickName; }
    static void SetUserName(const std::string& szName);
    static std::string UserLevelName();
    static bool IsNeedInitNick() { return s_isNeedInitNick; }
    static void IsNeedInitNick(bool value) { s_isNeedInitNick = value; }
    static DateTime userNickChangeTime() { return s_dateNickChangeTime; }
    static void userNickChangeTime(DateTime time) { s_dateNickChangeTime = time; }
    static EAccountTransfer IsAccountTransfer() { return s_eAccountTransfer; }
    static void IsAccountTransfer(EAccountTransfer value) { s_eAccountTransfer = value; }
    static ObLong& LeaderKestrelUID() { return s_nLeaderKestrelUID; }
    static ObInt& ExpRefineryLevel() { return s_iExpRefineryLevel; }
    static ObByte& UserMissionDeckCount() { return s_byMissionDeckCount; }
    static bool MissionAutoMode() { return s_bMissionAutoMode; }
    static void MissionAutoMode(bool value) { s_bMissionAutoMode = value; }
    static BenefitInfo& CurBenefitInfo() { return s_curBenefitInfo; }
    static int GetLimitCount(BENEFIT_KIND eKind) { return s_curBenefitInfo.GetBenefitCount(eKind); }

    /// While the instance exists, the level, the stamina maxima and the friend limit follow this.
    static ObInt& UserExp() { return s_iExp; }
    static ObInt& UserLevel() { return s_iLevel; }
    // The player's level opens the league and the rift, and with them their shops.
    static bool IsDimWarAvailable();
    static bool IsDimRiftLevelAvailable();
    /// Observes `UserExp`. The login calls it for an account without experience, which changes nothing.
    static void OnChangedUserExp();
    /// How far the player is through the level, 0 to 1.
    static float GetUserExpRatio(int& userLevelExp, int& userLevelExpMax);
    static float GetUserExpRatio();

    // These four follow their server values, and are written only through those.
    static ObInt& UserStamina() { return s_iStamina; }
    static ObInt& UserGold() { return s_iGold; }
    static ObInt& UserCrystal() { return s_iCrystal; }
    static ObInt& UserTitanframeStamina() { return s_iTitanframeStamina; }
    static int staminaServer() { return s_iStaminaServer; }
    static void staminaServer(int value);
    static int goldServer() { return s_iGoldServer; }
    static void goldServer(int value);
    static int crystalServer() { return s_iCrystalServer; }
    static void crystalServer(int value);
    static int titanframeStaminaServer() { return s_iTitanframeStaminaServer; }
    static void titanframeStaminaServer(int value);
    static void ApplyUserStamina() { s_iStamina.Value(s_iStaminaServer); }
    static void ApplyUserGold() { s_iGold.Value(s_iGoldServer); }
    static void ApplyUserCrystal() { s_iCrystal.Value(s_iCrystalServer); }
    static void ApplyUserTitanframeStamina() { s_iTitanframeStamina.Value(s_iTitanframeStaminaServer); }

    static ObInt& UserHonor() { return s_iHonor; }
    static ObInt& UserFriendPoint() { return s_iFriendPoint; }
    static ObInt& UserGuildCoin() { return s_iGuildCoin; }
    /// A copy that the guild manager keeps current.
    static ObInt& UserRaidStamina() { return s_iRaidStamina; }
    static ObInt& UserRCoin() { return s_iRCoin; }
    static ObInt& UserPiecePoint() { return s_iPiecePoint; }
    static ObInt& UserPowerToken() { return s_iUserPowerToken; }
    static ObInt& UserRiftPoint() { return s_iRiftPoint; }

    // Between replies the client refills both kinds of stamina itself.
    static ObInt& UserMaxStamina() { return s_iMaxStamina; }
    static ObInt& UserMaxTitanframeStamina() { return s_iMaxTitanframeStamina; }
    /// Seconds to the next point; 0 when full.
    static float staminaRemainTime() { return s_fStaminaRemainTime; }
    static float titanframeStaminaRemainTime() { return s_fTitanframeStaminaRemainTime; }
    static void SetStaminaRefillTime(int iLastGenSecond);
    static void SetTitanframeStaminaRefillTime(int iLastGenSecond);
    /// Seconds until it is full; negative when it is.
    static int GetFullStaminaRechargeRemainTime();
    static int GetFullTitanframeStaminaRechargeRemainTime();
    static void UpdateStamina();
    static void UpdateTitanframeStamina();

    static ObByte& UserAttendCount() { return s_byAttendCount; }
    static ObInt& UserAttendTime() { return s_iAttendTime; }
    static ObInt& LastReceivedEventAttendDay() { return s_iLastReceivedEventAttendDay; }
    static ObInt& EventAttendLastReceiveTime() { return s_iLastEventAttendReceivedTime; }
    static ObInt& NewUserAttendId() { return s_iNewUserAttendId; }
    static ObInt& NewUserAttendDay() { return s_iNewUserAttendDay; }
    static ObInt& NewUserAttendTime() { return s_iNewUserAttendTime; }
    static ObInt& ReturnUserAttendId() { return s_iReturnUserAttendId; }
    static ObInt& ReturnUserAttendDay() { return s_iReturnUserAttendDay; }
    static ObInt& ReturnUserAttendTime() { return s_iReturnUserAttendTime; }
    /// In a new month this also starts `UserAttendCount` again.
    static bool IsAttendTodayAvailable();
    static bool IsNewReturnAttendAvailable();
    static bool IsEventAttendAvailable();
    static bool IsEventAttendReceivable();

    /// The series whose package is offered for two days after the guide quest; below 1 for none.
    static ObInt& UserSeriesNo() { return s_iSeriesNo; }
    /// Refused for an account without a series.
    static bool SetGuideQuestEndTime(int iEndTime);
    static int SeriesPackageRemainSeconds();
    static bool s_bIsSeriesPackageSoldOut();
    static bool IsSeriesPackageAvailable();
    /// Hides the series banner until the local day ends.
    static bool NotShowToday_SeriesPack();
    static void NotShowToday_SeriesPack(bool value);

private:
    static void ClearAccount();
    static void ClearDailyAccount(bool bMonthly);

    static std::string s_userNickName;
    static std::string s_userUniqueID;
    static ObLong s_nUserNo, s_nLeaderKestrelUID;
    static ObInt s_iExp, s_iLevel, s_iExpRefineryLevel, s_iSeriesNo;
    static ObByte s_byMissionDeckCount, s_byAttendCount;
    static ObInt s_iStamina, s_iMaxStamina, s_iTitanframeStamina, s_iMaxTitanframeStamina, s_iRaidStamina;
    static ObInt s_iGold, s_iCrystal, s_iHonor, s_iFriendPoint, s_iGuildCoin;
    static ObInt s_iRCoin, s_iPiecePoint, s_iUserPowerToken, s_iRiftPoint;
    static ObInt s_iAttendTime, s_iLastReceivedEventAttendDay, s_iLastEventAttendReceivedTime;
    static ObInt s_iNewUserAttendId, s_iNewUserAttendDay, s_iNewUserAttendTime;
    static ObInt s_iReturnUserAttendId, s_iReturnUserAttendDay, s_iReturnUserAttendTime;
    static BenefitInfo s_curBenefitInfo;
    static inline int s_iStaminaServer = 0, s_iGoldServer = 0, s_iCrystalServer = 0, s_iTitanframeStaminaServer = 0;
    static inline DateTime s_nextStaminaGenTime, s_nextTitanframeStaminaGenTime, s_dateNickChangeTime;
    static inline float s_fStaminaRemainTime = 0, s_fTitanframeStaminaRemainTime = 0;
    static inline bool s_bMissionAutoMode = false, s_isNeedInitNick = false;
    static inline EAccountTransfer s_eAccountTransfer = EAccountTransfer::TRANSFER_NONE;
    static inline int s_iGuideQuestEndTime = 0;

    // ---- Heroes. During a visit these read and write the visited player's. ----
public:
    /// By unique id, which for a player's hero is its table id.
    using Heroes = Dictionary<int64_t, Ref<Character>>;

    /// What a roster is expected to stay within. It is no limit.
    static constexpr int MAX_KESTREL_SIZE = 100;

    static EventOn onKestrelUpdated;

    static Heroes& DicUserCharacters() { return isVisitOtherUser ? s_dicOtherUserCharacters : s_dicUserCharacters; }
    static Heroes& userKestrels() { return DicUserCharacters(); }
    static List<Ref<Character>> lstSortedUserKestrels();
    static float userKestrelUpdatedTime() { return s_userKestrelUpdatedTime; }
    static void userKestrelUpdatedTime(float time);

    static Ref<Character> GetCharacter(int64_t lUID);
    static Ref<Character> GetCharacterID(int iKestrelID);
    static Ref<Character> LearderKestrel();
    /// 0 for a hero that is not owned.
    static int GetEvolution(int iKestrelID);
    /// Nothing for a negative series.
    static std::optional<List<int>> GetSeriesKestrelIds(int iSeriesID);

    // Each gives nothing for an id that the table lacks. The last two also queue a robot that the hero unlocks.
    static Ref<Character> AddCharacter(const legacy::sCard& card);
    static Ref<Character> AddCharacter(const P_KESTREL_LIST_ACK::Types::S_MY_KESTREL& kestrel);
    static Ref<Character> AddCharacter(int iKestrelID);
    static Ref<Character> AddCharacter(const S_KESTREL& kestrel);
    static void AddKestrelCharacter(const Ref<Character>& character, bool bCheckTitanframe);
    static void AddPlayerCharacter(const Ref<Character>& character, bool bCheckTitanframe);
    static void AddOtherCharacter(const Ref<Character>& character);
    static void DelCharacter(int64_t lUID);
    static void ClearCharacters();

    static void CheckNewTitanframeSummonable(int iKestrelID);
    /// The robots that have just become obtainable. The lobby takes them from the front.
    static std::deque<int>& newSummonableTitanframes() { return s_queueNewSummonableTitanframes; }

    // These point the lobby tutorial at the hero that they find.
    static bool IsKestrelSummonAvilable();
    static bool IsKestrelEquipUpgradable(KESTREL_EQUIP& outEquipKind, EEquipUpgradableCheck eCheck, bool checkMaterial);
    static bool IsKestrelUpgradable();
    static bool IsKestrelLevelUpAvailable();

    static bool IsLevelUpAvailable(const Ref<Character>& character, int iUserLevel);
    // "New" means that there is something to do: a hero can grow or be summoned.
    static bool IsKestrelNew();
    static int GetKestrelNewCount();
    /// The series in which a hero has evolved since the book last showed it.
    static int GetKestrelBookNewCount();
    /// Whether a hero is fully grown.
    static bool IsKestrelAvaiablePiecePointShop();
    /// The fully grown heroes of which the player holds pieces.
    static List<Ref<const KestrelData>> CollectKestrelAvaiablePiecePointShop();

    /// The items that the heroes still need in order to grow, as of the last hero stamp.
    static const List<int>& UserKestrelNeedItemIdList();
    static List<int> GetNeedItemList();
    static bool IsItemNeedKestrelExist(int iItemID);
    static bool IsItemNeedKestrelExist(const Ref<const ItemData>& itemData);

private:
    static Heroes s_dicUserCharacters, s_dicOtherUserCharacters;
    static std::deque<int> s_queueNewSummonableTitanframes;
    static std::optional<List<int>> s_lstUserKestrelNeedItemId;
    static inline float s_userKestrelUpdatedTime = 0;
    static inline bool s_bKestrelNeedItemListRefresh = true;

    // ---- Items. A stack's uid is its item id, and a stack that runs out stays. ----
public:
    using Items = Dictionary<int64_t, Ref<GameItem>>;

    /// What an inventory is expected to stay within. It is no limit.
    static constexpr int MAX_ITEM_SIZE = 100;
    static constexpr int POWER_TOKEN_ITEM_ID = 1100;

    static EventOn onItemUpdated;

    static const Items& userItems() { return s_dicUserItems; }
    static float userItemUpdatedTime() { return s_userItemUpdatedTime; }
    static void userItemUpdatedTime(float time);

    static Ref<GameItem> GetItem(int64_t lUID);
    static Ref<GameItem> GetItemID(int iItemID);
    static int GetItemCount(int iItemID);
    static int GetKestrelSelectTicketCount();

    // Each gives the stack, or nothing for an id that the table lacks.
    static Ref<GameItem> SetItem(int64_t lUID, int iItemID, int iAmount, bool bUpdateEvent, bool bCheckSummonable);
    static Ref<GameItem> SetItem(const legacy::sItem& item);
    static Ref<GameItem> SetItem(const S_ITEM& item, bool bUpdateEvent, bool bCheckSummonable);
    static Ref<GameItem> AddItem(int64_t lUID, int iItemID, int iAmount, bool bUpdateEvent, bool bCheckSummonable);
    static void ClearItems();

    /// Queues the hero whose pieces have just reached what its summon takes.
    static void CheckNewKestrelSummonable(const Ref<GameItem>& item, int iPrevAmount);
    /// The lobby takes them from the front.
    static std::deque<int>& newSummonableKestrels() { return s_queueNewSummonableKestrels; }

private:
    static bool AreTutorialsOver();
    /// A stack of another item under that uid is replaced.
    static Ref<GameItem> GetOrAddStack(int64_t lUID, int iItemID);

    static Items s_dicUserItems;
    static std::deque<int> s_queueNewSummonableKestrels;
    static inline float s_userItemUpdatedTime = 0;

    // ---- Orbs. `bNotice` raises `onUpdateOrbInfo` after a change. ----
public:
    /// By serial number, worn or not.
    using Orbs = Dictionary<int64_t, Ref<Orb>>;

    static EventOn onUpdateOrbInfo;

    static const Orbs& UserOrbs() { return s_dicUserOrbs; }
    static Ref<Orb> GetOrb(int64_t lSerialNo);
    /// The orbs that nobody wears.
    static int GetAvailableOrbCount();
    /// Finds a spare orb and a hero who could wear it.
    static bool GetAvailableOrb(Ref<Orb>& outOrb, int64_t& outKestrelUID);

    static void SetOrbList(const List<S_ORB>& lstOrbs);
    /// An orb that is worn by a hero who is not owned is dropped.
    static Ref<Orb> SetOrb(const S_ORB& serverOrb, bool bNotice);
    static Ref<Orb> AddOrb(int64_t lSerialNo, int iOrbID, bool bNotice);
    static void EquipOrb(const Ref<Orb>& orb, int iKestrelID, bool bNotice);
    static void EquipOrb(const P_ORB_ITEM_EQUIP_ACK& ack);
    static void UnEquipOrb(const Ref<Orb>& orb, int iKestrelID, bool bNotice);
    static void UnEquipOrb(const P_ORB_ITEM_UNEQUIP_ACK& ack);
    /// Takes a worn orb off and removes it. The event is raised once, whatever `bNotice` says.
    static void DestroyOrb(const Ref<Character>& character, int64_t lSerialNo, bool bNotice);
    /// Leaves the slot of a hero who wears it alone.
    static void RemoveOrb(int64_t lSerialNo, bool bNotice);

private:
    static void StoreOrb(const Ref<Orb>& orb, bool bNotice);
    static void ClearOrbs();

    static Orbs s_dicUserOrbs;

    // ---- Robots. During a visit these read and write the visited player's. ----
public:
    using Titanframes = Dictionary<int, Ref<TitanframeInfo>>;

    static OnEventInitTitanframe onEventInitTitanframe;
    static EventOn onRefreshHangerOpen, onRefreshTitanframeEnergy, onRefreshHanderParts, onRefreshPartsUpdate;
    static EventOn onDurability, OnTitanframeUpdate;
    /// The hangar runs its tutorial while this is 0.
    static inline int s_iTitanframeTutorial = 0;

    static Titanframes& DicUserTitanframeInfo()
    {
        return isVisitOtherUser ? s_dicOtherUserTitanframeInfo : s_dicUserTitanframeInfo;
    }
    static Titanframes& UserTitanframeInfo() { return DicUserTitanframeInfo(); }
    static Ref<TitanframeInfo> GetUserTitanframeInfo(int iTitanframeId);
    static float userTitanframeUpdateTime() { return s_userTitanframeUpdateTime; }
    static void userTitanframeUpdateTime(float time);

    /// Lists every robot of the table as not yet collected.
    static void CreateBasicTitanframeInfo();
    static void SetTitanframeInfo(const S_TITANFRAME& titanframe);
    static void SetTitanframePartsInfo(const S_TITANFRAME_PARTS& parts);
    static void SetTitanframePartsEnchantInfo(const S_TITANFRAME_PARTS_ENCHANT& enchant);
    /// Makes a robot that was just obtained an owned one, and sets `IsTitanframeFirstGet` to whether it is the first.
    /// Nothing for a robot without a record.
    static Ref<TitanframeInfo> ObtainTitanframe(int iTitanframeId);
    static void ClearTitanframeInfo();

    static int LeaderTitanframeId() { return s_iLeaderTitanframeId; }
    static Ref<TitanframeInfo> LeaderTitanframeInfo() { return GetUserTitanframeInfo(s_iLeaderTitanframeId); }
    static void SetLeaderTitanframeId(int iTitanframeId) { s_iLeaderTitanframeId = iTitanframeId; }
    /// The equipped robot, or else the first owned one, or else 0.
    static int GetEquippedTitanframeId();
    /// The series of the first owned robot, or 0.
    static int GetDefaultHaveTitanframeSeriesID();
    static int GetOwnTitanframeCount();
    static bool IsTitanframeFirstGet() { return s_bIsTitanframeFirstGet; }
    static void IsTitanframeFirstGet(bool value) { s_bIsTitanframeFirstGet = value; }

    // The parts under upgrade, each listed once.
    static const List<int>& PartsEnchantId() { return s_lstPartsUpgrade; }
    static int PartsEnchantCount() { return s_lstPartsUpgrade.Count(); }
    static void AddUpgradeParts(int iPartsId);
    static void RemoveUpgradeParts(int iPartsId);

    /// The robot that goes into battle.
    static Ref<Character> CharTitanframe();
    static void CharTitanframe(const Ref<Character>& character);
    static Ref<Character> userTitanframe() { return CharTitanframe(); }
    static void userTitanframe(const Ref<Character>& character) { CharTitanframe(character); }
    /// Builds it anew from a robot's record.
    static Ref<Character> InitTitanframe(int iTitanframeId);
    /// The same for `GetEquippedTitanframeId`.
    static Ref<Character> InitTitanframe();
    /// Builds it at level 1, whatever the player owns.
    static Ref<Character> TutoTitanframe(int iTitanframeId);
    static void ClearTitanframe();

    static ObInt& UserTitanframeSummon() { return s_iTitanframeSummon; }
    static ObInt& UserMaxTitanframeSummon() { return s_iMaxTitanframeSummon; }
    /// When the recharge of a summon began.
    static DateTime titanframeRechargeUpdateTime() { return s_dateUpdatedTitanframeRechargeTime; }
    static void titanframeRechargeUpdateTime(DateTime time);
    static float fTitanframeRechargeRemainTime() { return s_fTitanframeRechargeRemainTime; }
    static void UpdateTitanframeRechargeRemainTime();
    static int GetTitanframeSummonRechargeItemCount();

    // "Ready" means owned.
    static bool CheckUserTitanframeReady(int iTitanframeId);
    static bool CheckUserTitanframeReadyBySeries(int iSeriesID);
    /// Whether the player has all the heroes that unlock the robot.
    static bool CheckUserTitanframeKestrels(int iTitanframeId);
    /// Whether the robot is owned and has the energy for a hell mission.
    static bool CheckTitanframeEnergy(int iTitanframeId);
    /// A series below 1 stands for any.
    static bool CheckHellMissionEntryAvailable(int iSeriesID);
    static bool CheckTitanframeReservable();
    static bool CheckTitanframeReservable(const Ref<Character>& character);
    // These four first mark the robots whose heroes are complete as `FINISH_COLLECT`.
    static TitanframeInfo::STATE CheckTitanframeState();
    static EShowStep CheckTitanframeHangerOpen();
    static int GetTitanframeNewCount();
    static bool IsTitanframeNew();

private:
    friend TitanframeInfo;

    void UpdateTitanframeEnergy();

    static Titanframes s_dicUserTitanframeInfo, s_dicOtherUserTitanframeInfo;
    static Ref<Character> s_charTitanframe, s_otherUserCharTitanframe;
    static List<int> s_lstPartsUpgrade;
    static ObInt s_iTitanframeSummon, s_iMaxTitanframeSummon;
    static inline int s_iLeaderTitanframeId = 0;
    static inline bool s_bIsTitanframeFirstGet = false;
    static inline DateTime s_dateUpdatedTitanframeRechargeTime;
    static inline float s_fTitanframeRechargeRemainTime = 0, s_userTitanframeUpdateTime = 0;

    // ---- Robot team mode ----
public:
    using S_TITANFRAME_BOX = P_TITANFRAME_TPS_INFO_ACK::Types::S_TITANFRAME_BOX;
    using S_TEAM_TITANFRAME_INFO = P_TITANFRAME_TPS_TEAM_INFO_ACK::Types::S_TEAM_TITANFRAME_INFO;

    static EventOn OnTitanframeInfoUpdated, OnTitanframeExtractItemUpdated;

    /// By slot number. A box that is closed has no end time.
    static const Dictionary<int, S_TITANFRAME_BOX>& TitanframeRewardBoxDic() { return _dictTitanframeRewardBox; }
    /// The slot of the box that is being opened, or 0.
    static int TitanframeRewardOpenSlotNo() { return _iTitanframeRewardOpenSlotNo; }
    static int TitanframeRewardSlotCount() { return _iTitanframeRewardSlotCnt; }
    static int ExtractionItemId() { return _iExtractionItemId; }
    static int ExtractionItemCount() { return _iExtractionItemCount; }
    static DateTime ExtractionItemEndTime() { return _dtExtractionItemEndTime; }
    /// The highest map reached.
    static int TitanframeBattleMapId() { return _iTitanframeBattleMapId; }
    static const List<S_TEAM_TITANFRAME_INFO>& TitanframeTeamListFriend() { return _lstTitanframeTeamFriend; }
    static const List<S_TEAM_TITANFRAME_INFO>& TitanframeTeamListGuild() { return _lstTitanframeTeamGuild; }
    static float TitanframeInfoUpdateTime() { return _fTitanframeInfoUpdateTime; }
    static void TitanframeInfoUpdateTime(float time);

    /// Replaces the boxes, and takes the other fields that the reply has. Raises neither event.
    static void SetTitanframeBattleInfo(const P_TITANFRAME_TPS_INFO_ACK& ack);
    static void SetTitanframeMapID(int iMapID);
    static void UpdateTitanframeBoxInfo(int iSlot, int iBoxId);
    /// Any argument below 1 means that no box is being opened, and empties the slot.
    static void UpdateTitanframeBoxOpenInfo(int iSlot, int iBoxId, int iEndTime);
    static void UpdateTitanframeBoxSlotCount(int iCount);
    static void UpdateTitanframeItemExtractInfo(int iItemId, int iEndTime);
    static void SetTitanframeBattleTeamInfo(const P_TITANFRAME_TPS_TEAM_INFO_ACK& ack);
    static void SetTitanframeBattleFriendHelperTime(int64_t lGuid, int iHelperTime);
    static void SetTitanframeBattleGuildHelperTime(int iHelperTime);

private:
    static void ClearTitanframeTeam();

    static Dictionary<int, S_TITANFRAME_BOX> _dictTitanframeRewardBox;
    static List<S_TEAM_TITANFRAME_INFO> _lstTitanframeTeamFriend, _lstTitanframeTeamGuild;
    static inline float _fTitanframeInfoUpdateTime = 0;
    static inline int _iExtractionItemCount = 0, _iExtractionItemId = 0;
    static inline DateTime _dtExtractionItemEndTime;
    static inline int _iTitanframeBattleMapId = 0, _iTitanframeRewardOpenSlotNo = 0, _iTitanframeRewardSlotCnt = 0;

    // ---- Missions, sweeps and the daily reset. A difficulty is a `DIFFICULTY` as a number. ----
public:
    static EventOnMapInfo onMapInfo;

    static Ref<MapInfo> GetMapInfo(int iMapID);
    static int GetMapClearCountToday(int iMapID, int iDifficulty);
    static int GetMapClearCountAccum(int iMapID, int iDifficulty);
    static int GetMissionClearGrade(int iMapId, int iDifficulty);

    static void SetMapInfo(const MapInfo::S_MISSION& mission);
    static void SetMapInfoTitanframe(const MapInfo::S_TITANFRAME_MISSION& mission);
    static void SetMapInfo(int iMapID, int iDifficulty, int iEntryCount, int iResetCount);
    static void IncMapClearCount(int iMapID, int iDifficulty);
    static void SetMissionClearGrade(int iMapId, int iDifficulty, int iClearGrade);
    static void SetMissionFirstClearRewardState(int iMapID, int iDiffculty, EMissionFirstClearRewardState eState);
    static void SetMissionFirstClearRewardState(const Ref<MapInfo>& mapInfo, int iDiffculty,
                                                EMissionFirstClearRewardState eState);
    static bool GetMissionFirstClearRewardAvailable(int iMapID, int iDifficulty);
    /// First-clear rewards come with the clear, so none is ever counted as waiting.
    static int GetMissionFirstClearRewardCount(int /*iAreaID*/, int /*iDifficulty*/) { return 0; }
    static void ClearMissionMapInfo();
    /// Also clears the day-of-week dungeons.
    static void ClearMapInfo();

    static bool IsMapLocked(const Ref<const MapAdventureData>& mapData, int iDifficulty);
    /// Whether every map of the area has the best grade at `HARD`.
    static bool CheckHellCondition(int iAreaID);
    static bool IsHellAreaLocked(const Ref<const MapAdventureData>& mapData, int iDifficulty);
    /// The stage to play next or, with `bClearOnly`, the last one cleared; 0 for none.
    static int GetAreaCurrentlyStageNo(const Ref<const AreaInfoData>& areaInfo, int iDiffculty, bool bClearOnly);
    static int GetAreaCurrentlyStageNo(const Ref<const MapAdventureData>& mapData, int iDiffculty, bool bClearOnly);
    static int GetAreaCurrentlyStageNo(int iAreaID, int iDiffculty, bool bClearOnly);

    // The map that was started last.
    static void SetLastMissionStageID(int iMapID, int iDifficulty);
    static int GetLastMissionStageID(int iDifficulty);
    static void SetLastTitanframeMissionStageID(int iMapID, int iDifficulty);
    static int GetLastTitanframeMissionStageID(int iDifficulty);

    /// How many sweeps of a stage of any kind the player can make now.
    static int CheckSweepAvailableCount(const Ref<const IMapData>& mapData, int iDifficulty);
    static int CheckSweepAvailableCount(const Ref<const StageDailyDungeonData>& mapData);
    static int CheckSweepAvailableCount(const Ref<const TowerData>& mapData);
    static int CheckTitanframeSweepAvailableCount(const Ref<const MapAdventureData>& mapData, int iDifficulty);

    /// Starts each daily or weekly counter again whose period is over.
    static void RefreshDailyInitLocal();
    static void ClearDailyMapInfo();
    static void ClearDailyInitLocal() { s_dateDailyRefreshCheckingLocal = {}; }

private:
    static void StoreMapInfo(const Ref<MapInfo>& mapInfo);
    static Ref<MapInfo> GetOrAddMapInfo(int iMapID);

    static Dictionary<int, Ref<MapInfo>> s_dicUserMapInfo;
    static inline std::array<int, MapInfo::DIFFICULTY_COUNT> s_arrLastTriedMissionStageID{};
    static inline std::array<int, MapInfo::DIFFICULTY_COUNT> s_arrLastTriedTitanframeMissionStageID{};
    static inline DateTime s_dateDailyRefreshCheckingLocal;

    // ---- Day-of-week dungeons ----
public:
    using DAILY_NO = StageDailyDungeonData::DAILY_NO;

    static EventOn onChangedDowEntryCount;

    /// The local time at which the entry counts began.
    static DateTime UserDoWRefreshTime() { return s_dateDOWRefreshTime; }
    static void UserDoWRefreshTime(DateTime time) { s_dateDOWRefreshTime = time; }
    static int GetDowEntryCount(DAILY_NO eDailyNo);
    static void SetDowEntryCount(DAILY_NO eDailyNo, int iEntryCount, bool bNotice);
    static void IncreaseDowEntryCount(DAILY_NO eDailyNo);
    /// Takes one decimal digit a day, Monday in the lowest.
    static void SetServerDowEntryCount(int iServerEntryCount);
    static void ClearDowEntryCount() { SetServerDowEntryCount(0); }

    /// The highest difficulty cleared, from 1; with `bNext` the highest that is open.
    static int GetDOWMapClearDiff(DAILY_NO eDailyNo, bool bNext);
    static void SetDOWMapClearDiff(DAILY_NO eDailyNo, int iClearDiff);
    // Here a difficulty counts from 0, and the best grade stays.
    static int GetDowClearGrade(DAILY_NO eDailyNo, int iDifficulty);
    static void SetDowClearGrade(DAILY_NO eDailyNo, int iDifficulty, int iClearGrade);
    /// Takes one decimal digit a difficulty. Set the day's cleared difficulty first.
    static void SetDowClearGrade(DAILY_NO eDailyNo, int iServerClearGradeValue);

    static bool IsDOWUnlocked(const Ref<const StageDailyDungeonData>& mapData);
    /// Open, and not yet cleared.
    static bool IsDOWTopOpenDiff(const Ref<const StageDailyDungeonData>& mapData);
    static bool IsDOWEnterAvailable(const Ref<const StageDailyDungeonData>& mapData);
    static bool isDOWAvailable();
    /// The first day with an entry left, or else Monday.
    static DAILY_NO GetDowEntryAvailableDailyNo();

private:
    static Dictionary<DAILY_NO, std::array<int, StageDailyDungeonData::DIFFICULTY_COUNT>> s_dicDowClearGrade;
    static Dictionary<DAILY_NO, int> s_dicDowEntryCount;
    static inline std::array<int, ToInt(DAILY_NO::SATURDAY)> s_arrDOWClearDiff{};
    static inline DateTime s_dateDOWRefreshTime;

    // ---- Tower ----
public:
    static constexpr int MAX_TOWER_ENTRY_COUNT = 5;

    static EventOn OnResponseTowerInfo;

    static bool isTowerAvailable();
    static ObInt& UserTowerEntryCount() { return s_iTowerEntryCount; }
    static bool isEnoughTowerEntryCount() { return s_iTowerEntryCount < MAX_TOWER_ENTRY_COUNT; }
    static DateTime UserTowerEntryInitTime() { return s_dateTowerEntryInitTime; }
    static void UserTowerEntryInitTime(DateTime time) { s_dateTowerEntryInitTime = time; }
    static DateTime TowerInfoInitTime() { return s_dateTowerInfoInitTime; }
    /// Leads to `OnResponseTowerInfo`: at once while the last reply is fresh.
    static void RequestTowerInfo();
    static void SetTowerInfo(const P_TOWER_INFO_ACK& ack);
    /// Zeroes the entries when they date from an earlier day.
    static void ClearTowerEntryInfo();
    static void ClearTowerInfo();

    static int TowerRouletteTime() { return s_iTowerRouletteTime; }
    static void SetTowerRouletteTime(int iValue) { s_iTowerRouletteTime = iValue; }
    /// Seconds until the next free spin.
    static int TowerRouletteRemainTime();

private:
    static ObInt s_iTowerEntryCount;
    static inline DateTime s_dateTowerEntryInitTime, s_dateTowerInfoInitTime;
    static inline int s_iTowerRouletteTime = 0, s_iTowerRouletteRemainTime = 0;

    // ---- Event dungeons ----
public:
    using S_EVENT_DUNGEON = P_EVENT_DUNGEON_INFO_ACK::Types::S_EVENT_DUNGEON;
    ENUM(EEventDungeonUnlockResultReason, UNLOCK, LIMIT_LEVEL, NOT_CLEAR);

    static OnChangedEventDungeon onChangedEventDungeon;

    static bool IsEventDungeonAvailable();
    static void SetEventDungeonList(const List<S_EVENT_DUNGEON>& dungeons);
    static DateTime GetEventDungeonInitTime(int dungeonID);
    // These two give false and 0 for a dungeon that the server did not list.
    static bool GetEventDungeonDifficulty(int dungeonID, int& difficulty);
    static bool GetEventDungeonUsedEntryCount(const Ref<const EventDungeonMapListData>& dungeonMapData,
                                              int& entryCount);
    static bool CheckEventDungeonByLevel(int dungeonID, int difficulty, EEventDungeonUnlockResultReason& reason);
    static bool IsEventDungeonUnlock(int dungeonID, int difficulty, EEventDungeonUnlockResultReason& reason);
    /// Whether the listed progress dates from an earlier day or an earlier run of the event.
    static bool IsEventDungeonReset(int dungeonID, int difficulty);

private:
    static std::optional<S_EVENT_DUNGEON> FindEventDungeon(int dungeonID);

    static List<S_EVENT_DUNGEON> eventDungeonList;

    // ---- Quests. The lobby's view leaves out stage, collection and guide quests; no types means all types. ----
public:
    using Quests = Dictionary<int, Ref<QuestInfo>>;
    using QuestTypes = List<QUEST_TYPE>;

    static constexpr auto KEY_INIT_USER_DAILY_QUEST_INIT_ITEM = "KEY_INIT_USER_DAILY_QUEST_INIT_ITEM";

    static EventOn onQuestUpdated;
    /// The tab on which the quest window opens, as `GetQuestWaitRewardCount` last found it.
    static inline QUEST_TYPE RewardWaitQuestType = QUEST_TYPE::DAILY;

    static const Quests& userQuests() { return s_dicUserQuestInfo; }
    static Ref<QuestInfo> GetQuestInfo(int iQuestID);
    static bool IsQuestComplete(int iQuestID);
    static void SetQuestInfo(const Ref<QuestInfo>& questInfo);
    static void SetQuestInfo(const S_QUEST& serverQuestInfo, bool bNoticeComplete);
    /// Completes the other listed quests of the chain.
    static void CheckSameSubTypeQuest(const Ref<QuestInfo>& questInfo);
    /// Lists the first quest of each missing chain. `WEEKLY` takes in the daily chains.
    static void CreateBasicQuests(QuestData::RESET eResetType);
    static void NoticeQuestRefresh();
    static void ClearQuestInfo();

    // The local times of the last resets.
    static DateTime userDailyQuestInitTime() { return s_userDailyQuestInitTime; }
    static void userDailyQuestInitTime(DateTime time) { s_userDailyQuestInitTime = time; }
    static DateTime userWeeklyQuestInitTime() { return s_userWeeklyQuestInitTime; }
    static void userWeeklyQuestInitTime(DateTime time) { s_userWeeklyQuestInitTime = time; }
    static void InitUserDailyQuestInitTime();
    // Each starts its quests again if their period is over, and tells whether it did.
    static bool ClearDailyQuestInfo();
    static bool ClearWeekQuestInfo();
    static void RefreshQuestInfo();

    /// Whether the quest is shown.
    static bool IsCheckQuestValid(const Ref<const QuestData>& questData, bool isLobbyQuest,
                                  const QuestTypes& arrTypes = {});
    static bool IsCheckQuestValid(const Ref<QuestInfo>& questInfo, bool isLobbyQuest, const QuestTypes& arrTypes = {});
    static bool IsQuestWaitReward(int iQuestID, bool isLobbyQuest);
    static bool IsQuestWaitReward(bool isLobbyQuest, const QuestTypes& arrTypes = {});
    /// In the lobby's view a due alert of new quests counts as one more.
    static int GetQuestWaitRewardCount(bool isLobbyQuest, const QuestTypes& arrTypes = {});
    static bool IsKestrelCollectQuestWaitReward(int iSeriesTID);
    static int GetAreaRepeatRewardCount(int iAreaID, int iDifficulty);
    /// True from the moment at which the reward is earned.
    static bool IsLinkAccountRewardReceived();

private:
    static void RestartQuests(QuestData::RESET eResetType);

    static Quests s_dicUserQuestInfo;
    static inline DateTime s_userDailyQuestInitTime, s_userWeeklyQuestInitTime;

    // ---- Mail ----
public:
    using Mails = Dictionary<int64_t, Ref<Mail>>;

    static constexpr float MAIL_REFRESH_INTERVAL = 600;
    static constexpr int MAIL_NOTICE_EXPIRE_DAYS = 30;

    static EventOn onMailInfoUpdated;

    /// Expired mails are among them.
    static const Mails& userMails() { return s_dicMails; }
    static Ref<Mail> GetMail(int64_t lMailGuid);
    static bool isNewMail() { return s_isNewMail || !s_dicMails.IsEmpty(); }
    /// 0 while the server holds mail that has not been fetched.
    static int iNewMailCount() { return s_isNewMail ? 0 : s_dicMails.Count(); }
    static float GetAdBonusRate(EMailCode eMailCode);

    static void SetMails(const List<Mail::S_MAIL>& lstMails);
    static void DelMail(int64_t lMailGuid);
    /// Leads to `onMailInfoUpdated`: at once while the last list is fresh.
    static void RefreshMails();
    /// Makes the next `RefreshMails` ask the server.
    static void RefreshMailListTime(bool isNewMail);
    static void SetNewMail(bool bExistNewMail) { s_isNewMail = bExistNewMail; }
    static void ClearMails();

private:
    static Mails s_dicMails;
    static inline DateTime s_dateMailListTime;
    static inline bool s_isNewMail = false;

    // ---- Timed bonuses ----
public:
    static void SetBuffItem(EventBuff::TYPE eType, ItemFuncData::TYPE eFuncType, int iEndTime);
    static void SetBuffEvent(EventBuff::TYPE eType, float fValue, DateTime dateEnd);
    static void SetGuildBuff(int iGuildBuffID, float fValue, int iEndTime);
    // These give nothing for a buff that was never set.
    static Ref<EventBuff> GetBuffItem(EventBuff::TYPE eType);
    static Ref<EventBuff> GetBuffEvent(EventBuff::TYPE eType);
    static Ref<EventBuffGuild> GetGuildBuff(EventBuff::TYPE eType);
    /// 0 unless the guild's buff runs and applies to the mode.
    static float GetGuildBuffValue(PLAY_MODE ePlayMode, EventBuff::TYPE eType);
    /// The running item and event buffs together, as of the clock's last tick. Never empty.
    static Ref<EventBuff> GetGameBuff(EventBuff::TYPE eType);
    static void RefreshBuff(EventBuff::TYPE eType);
    static void ClearGuildBuff();
    static void ClearEvent();

private:
    void UpdateEvent();

    static Dictionary<EventBuff::TYPE, Ref<EventBuff>> s_dicItemBuffs, s_dicEventBuffs, s_dicGameBuffs;
    static Dictionary<int, Ref<EventBuffGuild>> s_dicGuildBuffs;
    static Dictionary<int, Ref<EventSale>> s_dicEventSales;

    // ---- Visits, during which the screens show another player's heroes and robots ----
public:
    struct VisitOtherUserInfo {
        int level = 0;
        std::string name;
    };

    static VisitOtherUserInfo s_visitOtherUserInfo;

    static bool IsVisitOtherUser() { return isVisitOtherUser; }
    static void SetVisitOtherUserInfo(int iLevel, const std::string& szName);
    static void SetVisitOtherUser(const List<S_KESTREL>& lstKestrels, const List<S_TITANFRAME>& lstTitanframes,
                                  const List<S_ORB>& lstOrbs);
    static void ClearVisitOtherUser();

private:
    static inline bool isVisitOtherUser = false;

    // ---- Lobby tutorials ----
public:
    /// The finished ones, as a set of `TUTORIAL_KIND`.
    static inline int64_t NewTutorialProgress = 0;

    /// Whether any of the kinds is finished.
    static bool DidTutorialKind(int64_t lKind) { return (NewTutorialProgress & lKind) != 0; }
    static bool DidTutorialKind(TUTORIAL_KIND eKind) { return DidTutorialKind(int64_t(eKind)); }
    /// Also tells the server.
    static void CompleteTutorialKind(int64_t lKind);
    static void CompleteTutorialKind(TUTORIAL_KIND eKind) { CompleteTutorialKind(int64_t(eKind)); }
    /// For an account with an empty set: fills it from what the player has already done.
    static void SendOldTutorialToNewTutorialValue();

    // ---- Game shops ----
public:
    /// What one of the five shops with a changing stock has on sale.
    struct ShopGroupState {
        ObInt groupID;
        /// A bit for each slot that is sold out.
        ObInt slotState;
        ObInt refreshCount;
        DateTime updatedTime;
        /// Seconds until the next free refresh.
        float remainTime = 0;

        bool IsSoldOut(int slotIndex) const;
        void SetSoldOut(int slotIndex);
        void SetUpdatedTime(DateTime time);
        void UpdateRemainTime();
        void Clear();
    };

    static EventOn OnCompletePieceChestInfo;

    // For code that treats the five shops alike.
    static ShopGroupState& itemShop() { return s_itemShop; }
    static ShopGroupState& honorShop() { return s_honorShop; }
    static ShopGroupState& guildShop() { return s_guildShop; }
    static ShopGroupState& piecePointShop() { return s_piecePointShop; }
    static ShopGroupState& dimRiftShop() { return s_dimRiftShop; }

    static ObInt& UserShopGroupID() { return s_itemShop.groupID; }
    static ObInt& UserShopSlotState() { return s_itemShop.slotState; }
    static ObInt& UserShopRefreshCount() { return s_itemShop.refreshCount; }
    static DateTime shopInfoUpdatedTime() { return s_itemShop.updatedTime; }
    static void shopInfoUpdatedTime(DateTime time) { s_itemShop.SetUpdatedTime(time); }
    static float shopGroupRemainTime() { return s_itemShop.remainTime; }
    static bool IsShopSlotSoldOut(int slotIndex) { return s_itemShop.IsSoldOut(slotIndex); }
    static void SetShopSlotSoldOut(int slotIndex) { s_itemShop.SetSoldOut(slotIndex); }

    static ObInt& UserHonorShopGroupID() { return s_honorShop.groupID; }
    static ObInt& UserHonorShopSlotState() { return s_honorShop.slotState; }
    static ObInt& UserHonorShopRefreshCount() { return s_honorShop.refreshCount; }
    static DateTime honorShopInfoUpdatedTime() { return s_honorShop.updatedTime; }
    static void honorShopInfoUpdatedTime(DateTime time) { s_honorShop.SetUpdatedTime(time); }
    static float honorShopGroupRemainTime() { return s_honorShop.remainTime; }
    static bool IsHonorShopSlotSoldOut(int slotIndex) { return s_honorShop.IsSoldOut(slotIndex); }
    static void SetHonorShopSlotSoldOut(int slotIndex) { s_honorShop.SetSoldOut(slotIndex); }

    static ObInt& UserGuildShopGroupID() { return s_guildShop.groupID; }
    static ObInt& UserGuildShopSlotState() { return s_guildShop.slotState; }
    static ObInt& UserGuildShopRefreshCount() { return s_guildShop.refreshCount; }
    static DateTime guildShopInfoUpdatedTime() { return s_guildShop.updatedTime; }
    static void guildShopInfoUpdatedTime(DateTime time) { s_guildShop.SetUpdatedTime(time); }
    static float guildShopGroupRemainTime() { return s_guildShop.remainTime; }
    static bool IsGuildShopSlotSoldOut(int slotIndex) { return s_guildShop.IsSoldOut(slotIndex); }
    static void SetGuildShopSlotSoldOut(int slotIndex) { s_guildShop.SetSoldOut(slotIndex); }

    static ObInt& UserPiecePointShopGroupID() { return s_piecePointShop.groupID; }
    static ObInt& UserPiecePointShopSlotState() { return s_piecePointShop.slotState; }
    static ObInt& UserPiecePointShopRefreshCount() { return s_piecePointShop.refreshCount; }
    static DateTime piecePointShopInfoUpdatedTime() { return s_piecePointShop.updatedTime; }
    static void piecePointShopInfoUpdatedTime(DateTime time) { s_piecePointShop.SetUpdatedTime(time); }
    static float piecePointShopGroupRemainTime() { return s_piecePointShop.remainTime; }
    static bool IsPiecePointShopSlotSoldOut(int slotIndex) { return s_piecePointShop.IsSoldOut(slotIndex); }
    static void SetPiecePointShopSlotSoldOut(int slotIndex) { s_piecePointShop.SetSoldOut(slotIndex); }

    static ObInt& UserDimRiftShopGroupID() { return s_dimRiftShop.groupID; }
    static ObInt& UserDimRiftShopSlotState() { return s_dimRiftShop.slotState; }
    static ObInt& UserDimRiftShopRefreshCount() { return s_dimRiftShop.refreshCount; }
    static DateTime DimRiftShopInfoUpdatedTime() { return s_dimRiftShop.updatedTime; }
    static void DimRiftShopInfoUpdatedTime(DateTime time) { s_dimRiftShop.SetUpdatedTime(time); }
    static float DimRiftShopGroupRemainTime() { return s_dimRiftShop.remainTime; }
    static bool IsDimRiftShopSlotSoldOut(int slotIndex) { return s_dimRiftShop.IsSoldOut(slotIndex); }
    static void SetDimRiftShopSlotSoldOut(int slotIndex) { s_dimRiftShop.SetSoldOut(slotIndex); }

    static Ref<BuyCounter> GetBuyCounter(ShopData::BUY_COUNT_TYPE type);
    static void SetBuyCounter(ShopData::BUY_COUNT_TYPE type, int count, DateTime refreshTime);
    static int GetBuyCount(ShopData::BUY_COUNT_TYPE type);

    static int PieceChestGroupId() { return s_iPieceChestGroupId; }
    /// How many the player has bought of each slot, numbered from 1.
    static Dictionary<int, ObInt>& PieceChestSlotInfoDic() { return s_dicPieceChestSlotInfo; }
    static int PieceChestInitTime() { return s_iPieceChestInitTime; }
    static void SetPieceChestInfo(const P_PIECE_SHOP_INFO_ACK& ack);
    static void SetPieceChestBuy(const P_PIECE_SHOP_BUY_ACK& ack);

    // The free chest and the rewarded adverts. Dates are local. Asking whether an advert is available starts a new
    // day's count.
    static float freeGachaRemainTime() { return s_fFreeGachaRemainTime; }
    static bool FreeGachaAvailable() { return s_fFreeGachaRemainTime == 0; }
    static DateTime dateLastFreeGacha() { return s_dateLastFreeGacha; }
    static void dateLastFreeGacha(DateTime date);
    static ObInt& GachaADWatchCount() { return s_iGachaADWatchCount; }
    static DateTime dateLastGachaADInitTime() { return s_dateLastGachaADInitTime; }
    /// Also stores it on the device, as the seconds that `VornDefines::GetLocalDateTime` turns back into it.
    static void dateLastGachaADInitTime(DateTime date);
    static bool IsGachaADWatchAvailable();
    static ObInt& LastLobbyADRewardDataID() { return s_iLastLobbyADRewardDataID; }
    static ObInt& LobbyAdWatchCount() { return s_iLobbyADWatchCount; }
    static DateTime dateLastLobbyADInitTime() { return s_dateLastLobbyADInitTime; }
    static void dateLastLobbyADInitTime(DateTime date) { s_dateLastLobbyADInitTime = date; }
    static bool IsLobbyADWatchAvailable();
    static void SetADInfo(const S_AD_VIEW_REWARD_INFO& adInfo);

    static void UpdateFreeGachaRemainTime();
    static void UpdateShopGroupRemainTime() { s_itemShop.UpdateRemainTime(); }
    static void UpdateHonorShopGroupRemainTime() { s_honorShop.UpdateRemainTime(); }
    static void UpdateGuildShopGroupRemainTime() { s_guildShop.UpdateRemainTime(); }
    static void UpdatePiecePointShopGroupRemainTime() { s_piecePointShop.UpdateRemainTime(); }
    static void UpdateDimRiftShopGroupRemainTime() { s_dimRiftShop.UpdateRemainTime(); }
    static void ClearShopInfo();

private:
    static ShopGroupState s_itemShop, s_honorShop, s_guildShop, s_piecePointShop, s_dimRiftShop;
    static Dictionary<ShopData::BUY_COUNT_TYPE, Ref<BuyCounter>> s_dicBuyCounters;
    static ObInt s_iGachaADWatchCount, s_iLastLobbyADRewardDataID, s_iLobbyADWatchCount;
    static inline DateTime s_dateLastFreeGacha, s_dateLastGachaADInitTime, s_dateLastLobbyADInitTime;
    static inline float s_fFreeGachaRemainTime = 0;
    static Dictionary<int, ObInt> s_dicPieceChestSlotInfo;
    static inline int s_iPieceChestGroupId = 0, s_iPieceChestInitTime = 0;

    // ---- Paid shop ----
public:
    using S_BUY_INFO = P_BM_SHOP_BUY_LIST_ACK::Types::S_BUY_INFO;

    static constexpr int BM_MIN_LEVEL = 0;
    static constexpr int BM_MAX_LEVEL = 999;
    static constexpr int ATTEND_PACKAGE_1_SHOP_ID = 105;
    static constexpr int ATTEND_PACKAGE_2_SHOP_ID = 106;
    static constexpr int ATTEND_PACKAGE_1_AVAILABLE_SECOND = 1209600;
    static constexpr int ATTEND_PACKAGE_2_AVAILABLE_SECOND = 1814400;
    static constexpr std::array<std::string_view, 5> LIST_COUNTRY_CODE_ATTEND_PACK_1 = {"IN", "VN", "ID", "TH", "BR"};

    // A log-out drops the listeners of these six.
    static EventOn OnUpdateBMInfo, OnUpdateMonthPackInfo, OnUpdateGoldMonthPackInfo, OnUpdatePowerTokenMonthPackInfo;
    static EventOnBM OnUpdateGrowthPackInfo, OnUpdateAttendPack;

    static Ref<MonthPackInfo> userMonthPackInfo, userGoldMonthPackInfo, userPowerTokenMonthPackInfo;
    /// Empty until it is first needed.
    static List<Ref<GrowthPackInfo>> userGrowthPackInfoList;

    static std::optional<S_BUY_INFO> GetShopBMBuyInfo(int iShopBMId);
    /// Stores a purchase record, and the state of the package that it started.
    static void SetShopBMBuyInfo(int iShopBMId, int iBuyCount, int iBuyTime, int iMonthProductEndTime, int iRecvParam,
                                 bool bReceivedBonusGem);
    static void SetBMShopBuyInfoList(const List<S_BUY_INFO>& lstBuyInfo);
    /// Purchases from before a product's new sale no longer count towards its limit.
    static void UpdateBMBuyInfo(const List<P_BM_SHOP_CHANGED_LIST_ACK::Types::S_BM_SHOP_CHANGED_LIST>& lstChangedBM);

    /// Whether the product may be bought now: it is active, and the three tests below hold.
    static bool CheckShopBMBuyInfo(const Ref<const ShopBMData>& shopBMData);
    static bool CheckShopBMBuyInfo(int iShopBMId);
    static bool CheckBMBuyTime(const Ref<const ShopBMData>& shopBMData);
    static bool CheckBMBuyCount(const Ref<const ShopBMData>& shopBMData, int iBuyCount);
    static bool CheckBMBuyLevel(const Ref<const ShopBMData>& shopBMData);
    /// A free draw opens once in each sale.
    static bool CheckBMIsFreeGacha(const Ref<const ShopBMData>& bmData);
    static bool CheckShowSpecialPackageTab();

    // Monthly packages: running, claimable today, near enough to its end to be bought again, and a day's claim.
    static bool IsAvailableMonthPack();
    static bool IsAvailableGoldMonthPack();
    static bool IsAvailablePowerTokenMonthPack();
    static bool IsMonthPackReceivable();
    static bool IsGoldMonthPackReceivable();
    static bool IsPowerTokenMonthPackReceivable();
    static bool IsMonthPackRePurchasable();
    static bool IsGoldMonthPackRePurchasable();
    static bool IsPowerTokenMonthPackRePurchasable();
    static void SetMonthPackRecvTime(int iRecvTime);
    static void SetGoldMonthPackRecvTime(int iRecvTime);
    static void SetPowerTokenMonthPackRecvTime(int iRecvTime);

    static void InitGrowthPackageInfoList();
    static void SetGrowthPackageInfoList(int iShopBMId, int iRecvParam);
    /// On offer, or bought and not yet used up.
    static bool IsGrowthPackAvailable(int iShopBMId);
    static bool IsGrowthPackReceivable(int iShopBMId);
    /// Only the lowest step whose goal is met may be claimed.
    static bool IsGrowthPackParamValid(const Ref<GrowthPackInfo>& growPackInfo, bool bOpenPopup);

    static void SetAttendPackageInfo(const S_BUY_INFO& buyInfo);
    static Ref<AttendPackageInfo> GetAttendPackage(int iShopBMId);
    static bool IsAttendPackReceivable(int iShopBMId);
    static bool IsAttendPackPurchaseable(int iShopBMId);
    /// Whether the package is shown at all.
    static bool IsAttendPackAvailable(int iShopBMId);
    static int GetAttendPackAvailableSeconds(int iShopBMId);

    static void ClearBMInfo();
    static void ClearMonthPackData();
    static void ClearGoldMonthPackData();
    static void ClearPowerTokenMonthPackData();
    static void ClearGrowthPackData();
    static void ClearAttendPackData();

private:
    static Dictionary<int, S_BUY_INFO> s_dicBMShopBuyInfo;
    static Dictionary<int, Ref<AttendPackageInfo>> s_dicAttendPackage;

    // ---- Event quests and timed rewards ----
public:
    static constexpr int PUSH_REWARD_GRACE_PERIOD = 604800;

    /// A log-out drops its listeners.
    static EventOn onEventQuestUpdated;

    // None of these raises the event: a writer calls `NoticeEventQuestRefresh` after its changes.
    static const Dictionary<int, Ref<EventQuestInfo>>& UserEventQuestInfo() { return s_dicUserEventQuestInfo; }
    static Ref<EventQuestInfo> GetEventQuestInfo(int iQuestID);
    /// The chain's present quest.
    static Ref<EventQuestInfo> GetEventQuestInfoSubtype(int iSubtype);
    static void SetEventQuestInfo(const Ref<EventQuestInfo>& questInfo);
    static void SetServerEventQuestInfo(const S_QUEST& serverQuestInfo, bool bNoticeComplete);
    static void RemoveEventQuestInfo(int iQuestId);
    /// False for a completed quest that has a successor.
    static bool IsEventQuestValid(int iQuestID);
    static bool IsEventQuestReward(int iQuestID);
    static bool IsEventQuestComplete(int iQuestID);
    static int GetAvailableEventQuestCount();
    static int GetEventQuestWaitRewardCount();
    static void NoticeEventQuestRefresh() { onEventQuestUpdated.Raise(); }

    // The push-reward event: the player chooses a hero, and gets its pieces once the cool time has passed.
    static bool IsPushRewardEventOn();
    /// In the event's last week no new hero can be chosen.
    static bool IsPushRewardOnGracePeriod();
    static ObInt& PushRewardSelectedKestrelId() { return s_iPushRewardSelectedKestrelId; }
    static ObInt& PushRewardSelectedRewardCount() { return s_iPushRewardSelectedRewardCount; }
    static ObInt& PushRewardCoolTime() { return s_iPushRewardCoolTime; }
    static DateTime LastPushRewardSelectTime() { return s_dtLastPushRewardSelectTime; }
    static void LastPushRewardSelectTime(DateTime time) { s_dtLastPushRewardSelectTime = time; }
    static DateTime NextPushRewardReceivableTime();
    static float PushRewardRemainSeconds();
    static bool IsPushRewardNeedSelect();
    static bool IsPushRewardReceivable();
    static void SetPushRewardInfo(const P_PUSH_REWARD_EVENT_INFO_ACK& ack);
    /// Follows each change of the choice. There is no service to schedule a reminder with.
    static void RegisterPushRewardNoti() {}

    static void ClearEventQuest();

private:
    static void ClearPushReward();

    static Dictionary<int, Ref<EventQuestInfo>> s_dicUserEventQuestInfo;
    static ObInt s_iPushRewardSelectedKestrelId, s_iPushRewardSelectedRewardCount, s_iPushRewardCoolTime;
    static inline DateTime s_dtLastPushRewardSelectTime;

    // ---- Friends ----
public:
    static constexpr float FRIEND_RECV_REFRESH_INTERVAL = 180;
    static constexpr float FRIEND_RECOMMENDATION_REFRESH_INTERVAL = 5;

    static EventOn onFriendsUpdated, onFriendRecommendUpdated;
    /// Friend points that arrived while the player was away, and have not been shown.
    static inline int receivedFriendPoint = 0;

    /// By user number, pending requests included.
    static const Dictionary<int64_t, Ref<Friend>>& userFriendLists() { return s_dicFriendLists; }
    static const Dictionary<int64_t, Ref<GameUser>>& userFriendRecommends() { return s_dicRecommendFriendLists; }
    static int friendCount();
    /// The requests that wait for the player's answer.
    static int friendRecvCount();
    static Ref<Friend> GetFriend(int64_t lGuid);

    static void SetFriendList(const List<S_FRIEND>& lstFriends);
    static void SetFriendRecommendList(const List<S_USER_BASIC_INFO>& lstUsers);
    static Ref<Friend> AddFriend(const S_FRIEND& friendInfo);
    static void DelFriend(int64_t lGuid);
    static void SetFriendState(int64_t lGuid, EFriendState eState);
    // Each asks the server, or raises its event at once while the last list is fresh.
    static void RefreshFriends();
    static void RefreshFriendRecommendation();
    static void ClearFriendList();

private:
    static Dictionary<int64_t, Ref<Friend>> s_dicFriendLists;
    static Dictionary<int64_t, Ref<GameUser>> s_dicRecommendFriendLists;
    static inline DateTime s_dateFriendList, s_dateFriendRecommendList;
};

} // namespace orvex
