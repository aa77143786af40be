/*
 * Declares the client's link to the game server, from the gateway login to the changes that
 * replies make to the player. A `SEND_` operation builds a message and hands it to `Request` or to
 * one of the two `SendPacketGame` functions; replies enter through `ProcessPacket`, or through
 * `Deliver` when they were made locally. The usual order is `RequestGateway`, which fills the
 * server lists, then `ConnectGameServer`, then the login chain up to `onLoginComplete`.
 * Reconnection rests on a set of timers that are idle at `Never`, some held by the class and some
 * by the instance.
 */
#pragma once

#include "foundation/ServerClock.h"
#include "foundation/SingletonComponent.h"
#include "net/ServerGroups.h"
#include "net/transport/NetworkBase.h"
#include "platform/runtime/Dictionary.h"

#include <limits>
#include <optional>

namespace orvex {

// Names are enough here: the declarations below use these types as references, template arguments
// or return types, none of which needs a complete type. A source file that defines or calls a
// function returning `S_REWARD` by value has to include the full definition itself.
class BlackShopData;
class HttpRequest;
class IDeck;
class S_DIM_RIFT_DECK;
class S_GACHA_REWARD;
class S_ITEM;
class S_KESTREL_STATS;
class S_MONSTER_STATS;
class S_PRICE;
class S_QUEST;
class S_REWARD;
class S_TITANFRAME;
class S_TITANFRAME_PARTS;
class S_TITANFRAME_PARTS_ENCHANT;
class S_TITANFRAME_STATS;
// The fixed underlying type makes each of these enums complete without its list of values, so they
// can be passed by value below. The type given here must match the one in the enum's definition,
// or the program does not compile.
enum class EAccountTransfer : int32_t;
enum class EAdViewRewardType : int32_t;
enum class EDimWarDayRewardType : int32_t;
enum class EEquipType : int32_t;
enum class EGuildMemberGrade : int32_t;
enum class EGuildMemberStatisticsAction : int32_t;
enum class EGuildType : int32_t;
enum class EKestrelSkillSlot : int32_t;
enum class ELeagueId : int32_t;
enum class ELobbyUiType : int32_t;
enum class EOrbEquipType : int32_t;
enum class ERefreshType : int32_t;
enum class EResponseType : int32_t;
enum class EResultCode : int32_t;
enum class ETitanframePartsType : int32_t;
enum class EVote : int32_t;

/// The connection to the game server. Requests leave one at a time through the `SEND_` operations, which never wait;
/// replies go to the handlers in net/handlers/. Main thread only. Each topic has its own source file.
class OrvexRPGNetwork final : public SingletonComponent<OrvexRPGNetwork>, public NetworkBase {
public:
    static void Describe(Type<OrvexRPGNetwork>& type);

    // ---- Keeping the connection ----

    /// How long the connection may stay busy before the request is sent again on a new one.
    static constexpr float WAIT_PACKET_RESPONSE_TIME_SEC = 12;
    /// How long reconnecting may take before the player is asked.
    static constexpr float RECONNECT_TIME = 20;

    /// Switches the watchdog and reconnection on. The reply to the in-game event list sets it.
    static inline bool m_bIsPreventDisconnect = false;
    // Belongs to the class and not to the instance, so it keeps its value when the component is
    // replaced, until something assigns it.
    static inline bool isKickFromServer = false;
    /// The login chain has finished.
    static inline Event<> onLoginComplete;

    // Reads the flag and none of the timers. Being static, it can be asked while no connection
    // object exists.
    static bool isReconnecting() { return m_bisReconnectServer; }
    /// Puts all class-wide state back. The engine's shutdown calls it; nothing else does during a run.
    static void RestoreDefaults();

    void SendPing();
    /// Dropped unless it can leave at once.
    void SEND_P_PING(int64_t lGuid);
    /// False offline, and until `m_bIsPreventDisconnect` is set.
    bool ReconnectGameServer();
    /// Asks whether to try again or to log out.
    void ShowReconnectServer();
    /// Gives the connection up, with a popup that logs out.
    void ShowRetryConfirm();
    void ShowWaitingIndicator(bool bShow);
    void ShowWaitingIndicatorByName(bool bShow, const std::string& name);
    /// Keeps the server clock and the chosen server.
    void OnLogOut();

private:
    // Matches the arguments of `OnSendingFailed`, which are references. An entry holds values
    // instead, because it may wait in the queue long after that call has returned.
    struct FailedPacket {
        Packet m_packet;
        std::string m_szMessage;
    };

    // The idle value of a deadline. A test such as `now >= deadline` stays false with it, so no
    // separate flag is needed to say that a timer is off. Adding 12 seconds to it rounds back to
    // the same number. The direction of the test matters: in `elapsed >= limit`, this value as
    // `elapsed` would be true at once.
    static constexpr float Never = std::numeric_limits<float>::max();

    // These overrides can be private because the callers go through the base types, and access to
    // a virtual function is checked on the type used for the call. `override` turns a changed
    // signature in a base into a compile error instead of a callback that silently stops arriving.
    void OnAwake() override;
    void OnQuit() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnConnectionStarted() override;
    void OnConnectionCompleted() override;
    void OnConnectionEnded() override;
    void OnConnectionError() override;
    bool OnSendingFailed(const Packet& reqPacket, const std::string& errMsg) override;

    // The steps from here on take no arguments and return nothing, apart from the switch of
    // `WaitingPacketResponse`. They can work together only through the timers, flags and queue
    // below, so a change to one of those members has to be checked against each of them.
    void UpdatePing();
    void UpdateFailedQueue();
    void UpdateWaitingPacketResponse();
    void WatchLoginReply();
    void WaitingPacketResponse(bool bEnable);
    void OnNeedReconnectGameServer();
    void OnReconnectLimit();
    void OnReconnectAnswered();
    void OnConfirmFailed();
    void ForgetFailedReconnects();
    // Static, so it can reach the class-wide timers and flags without an instance, but not the
    // failed queue, the ping time or the login deadline, which belong to the object.
    static void StopKeepingConnection();

    // The static members outlive the component. A new instance begins with a ping time of 0 and an
    // empty failed queue, yet finds these three as the previous one left them. That is why
    // `RestoreDefaults` has to cover them.
    static inline float m_fWaitingPacketResponseTime = Never;
    static inline float m_fReconnectTime = Never;
    static inline bool m_bisReconnectServer = false;

    // From here on the state belongs to the instance, and the initialisers set it afresh whenever
    // the component is created.
    float m_fPingTime = 0;
    // Worked off from the front. While `m_bNoticeFailed` is set, the head has to stay in place,
    // since it is the entry being shown. Adding at the back of a `std::deque` leaves references to
    // the head valid, so a failure that arrives meanwhile does not disturb it.
    std::deque<FailedPacket> m_queueFailedPacket;
    /// The head of the failed queue is on screen.
    bool m_bNoticeFailed = false;
    // Starts at `Never` and not at 0, because 0 is a real time. It is separate from the static
    // `m_fReconnectTime`, so resetting one does not reset the other.
    float m_fReconnectElapsedTime = Never;
    /// The request of the login that the watchdog is timing, and when it gives up on its reply.
    Packet m_loginAwaited;
    // Belongs with the packet above: the two have to be set together, or the deadline would run
    // for a different request.
    float m_fLoginReplyTime = Never;

    // ---- Dispatch ----
public:
    /// Hands a reply that never crossed the wire to its handler, inside the call.
    static void Deliver(const WireMessage& reply);

    static std::string GetErrorStringCode(EResultCode resultCode);
    // Like the function above, it returns a string of its own, so the caller may keep the result.
    static std::string GetErrorMsg(EResultCode resultCode);
    /// Leaves the guild locally when the server says that the player is no member.
    static void CheckGuildContentsPacketErrorIfGuildKickOutOrNot(EResultCode eResult);

private:
    // The entry for replies that arrive over the connection. It needs the instance, whereas
    // `Deliver` is static and takes a message that is already at hand.
    void ProcessPacket(const IPacket& packet) override;

    // ---- Server time, as of this frame. It outlasts a log-out. A stamp counts seconds; a week starts on Monday. ----
public:
    // The functions of this block that have a body here pass straight through to `ServerClock`,
    // which holds the clock. This class adds `s_timeClientGap`. Server time and the gap are read
    // as stored values, while local time is computed by a call.
    static DateTime currentServerTime() { return ServerClock::currentServerTime; }
    static DateTime currentLocalTime() { return ServerClock::currentLocalTime(); }
    static TimeSpan localTimeGap() { return ServerClock::localTimeGap; }
    // A stamp is an `int` of seconds, which spans about 68 years from its origin.
    static int CurrentLocalTimeStamp() { return ServerClock::CurrentTimeStamp(); }
    static float currentServerRemainSecondsToday();
    // Counts down to the next Monday. At the very start of a Wednesday, five of the seven days are
    // left, which makes 432000 seconds. A full week is 604800 seconds, and a `float` of that size
    // moves in steps of 1/16 second, so use it for countdowns and not for fine timing.
    static float currentServerRemainSecondsWeek();
    static float currentLocalRemainSecondsToday() { return ServerClock::currentLocalRemainSecondsToday(); }
    static float currentLocalRemainSecondsWeek();

    static DateTime ServerTimeToDateTime(int serverTimeTick);
    // The reverse of `ServerTimeToDateTime`. The result holds whole seconds, so a time of
    // 12:00:00.7 does not survive the round trip with its fraction.
    static int DateTimeToServerTime(DateTime time);

    // The plain and the `Local` variants change day at different moments. With a time gap of 3600
    // seconds, server midnight is 23:00 local time, so the local day turns one hour later. Choose
    // the variant by the clock that governs the feature, and keep to it for that feature.
    static bool IsDailyRefresh(DateTime last) { return ServerClock::IsDailyRefresh(last); }
    static bool IsDailyRefreshLocal(DateTime last) { return ServerClock::IsDailyRefreshLocal(last); }
    static bool IsWeeklyRefresh(DateTime last) { return ServerClock::IsWeeklyRefresh(last); }
    static bool IsWeeklyRefreshLocal(DateTime last) { return ServerClock::IsWeeklyRefreshLocal(last); }

    /// `newServerTime` and `newTimeStamp` name the same instant. Local time runs `iTimeGap` seconds behind it.
    static void SetServerDateTime(DateTime newServerTime, int newTimeStamp, int iTimeGap);
    // Takes a stamp alone. The gap to local time is not part of this call; it comes with
    // `SetServerDateTime`.
    static void SetServerTime(int newTime);
    // Takes no time as input, because `s_timeClientGap` carries what the server said. With a gap
    // of 5 seconds, a device clock at 12:00:00 gives a server time of 12:00:05.
    static void UpdateServerTime();

private:
    /// Server time less the device's.
    static inline TimeSpan s_timeClientGap;

    // ---- Gateway and login ----
public:
    /// True once the server groups are stored; false after the failure's popup has opened.
    static inline Event<bool> onGatewayLoginAck;

    /// Takes the user id and the access token of the platform's signed-in account.
    void RequestGateway(const std::string& userId, const std::string& accessToken);
    void ClearGateway();

    // This and the next accessor return references to the members, not copies. A caller that keeps
    // one sees the contents change with the next gateway reply, so copy what has to stay fixed.
    const List<UIServerGroupInfo>& listGameServers() const { return m_listGameServers; }
    const Dictionary<int, ChatServerInfo>& dictChatServers() const { return m_dictChatServers; }
    // Returns a copy, or an empty optional when no group has this id. Test the result before use.
    std::optional<UIServerGroupInfo> GetServerGroup(int iServerGroupId) const;
    // Starts at 0. It needs the instance; use `GetCurrentServerID` where the connection may not
    // exist.
    int CurrentServerId() const { return s_iCurrentServerId; }
    /// Also marks the group as one on which the player has an account.
    void CurrentServerId(int id);
    /// 0 while the connection does not exist.
    static int GetCurrentServerID();

    /// Connects with the login request as the first frame. A negative age is left out.
    bool ConnectGameServer(int64_t lGuid, std::string_view szNick, std::string_view szAuthToken, int iServerGroupId,
                           std::string_view szOsVersion, int iMarket, std::string_view szCountry,
                           std::string_view szLanguage, std::string_view szDeviceInfo, Callback<> onSeverSelectedError,
                           int iAge, int SelectSeriesNo);
    /// Logs in again on the open connection, with the nickname of a new account.
    void SEND_P_LOGIN_REQ(int64_t lGuid, std::string_view szAuthToken, std::string_view szNickName,
                          std::string_view szOsVersion, int iMarket, std::string_view szCountry,
                          std::string_view szLanguage, std::string_view szDeviceInfo, int iAge, int SelectSeriesNo);

private:
    // The second half of `RequestGateway`. The lists have to be stored before `onGatewayLoginAck`
    // is raised with true, because a listener may read them inside that very call.
    void ResponseGateway(const HttpRequest& request);

    List<UIServerGroupInfo> m_listGameServers;
    Dictionary<int, ChatServerInfo> m_dictChatServers;
    // An ordinary member in spite of its prefix: it lives and dies with the instance. The static
    // `GetCurrentServerID` therefore needs the instance to read it, and answers 0 without one.
    int s_iCurrentServerId = 0;

    // ---- Applying replies to the player. `bNotice` sets the item and hero stamps. No amount is clamped. ----
public:
    // For several rewards use `ProcessRewardList`: two rewards of 100 and 50 in the same currency
    // then reach the player as one change of 150, not as two. This one has no `bNotice` to pass.
    static void ProcessReward(const S_REWARD& rewardInfo);
    /// Changes each currency once, by its total.
    static void ProcessRewardList(const List<S_REWARD>& lstRewards, bool bNotice);
    static void ProcessGachaRewardList(const List<S_GACHA_REWARD>& lstRewards);
    // As amounts are not clamped, a price of 100 against a balance of 80 is not stopped at 0.
    // Check that the player can pay before the request goes out, not here.
    static void ProcessPrice(const S_PRICE& priceInfo);
    static void ProcessPriceList(const List<S_PRICE>& lstPrices);
    // These take used items from their stacks, and tell whether one changed.
    static bool ProcessItem(const S_ITEM& itemInfo, bool bNotice);
    // True if at least one item changed, so an empty list gives false. When editing the loop, call
    // `ProcessItem` for each entry and combine the results afterwards: `changed ||
    // ProcessItem(...)` would skip the remaining items after the first change.
    static bool ProcessItemList(const List<S_ITEM>& lstItems, bool bNotice);

    /// The list that a battle's result shows. It changes nothing.
    static List<S_REWARD> MergeRewards(const List<S_REWARD>& lstRewards, int iUserExp, int iGold);
    // Leaves `rewardOrg` as it is and returns the result, so a call whose return value is ignored
    // has no effect on the reward.
    static S_REWARD AddReward(const S_REWARD& rewardOrg, int iCount);

    // Ordinary quests and event quests have a pair of functions each. Both pairs take the same
    // `S_QUEST` list, so the compiler does not notice a list that goes to the wrong pair.
    static void SetQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete);
    static void ProcessQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete);
    static void SetEventQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete);
    static void ProcessEventQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete);
    static void ProcessTitanframeList(const List<S_TITANFRAME>& lstTitanframes);
    static void ProcessTitanframePartsList(const List<S_TITANFRAME_PARTS>& lstParts);
    static void ProcessTitanframePartsEnchantList(const List<S_TITANFRAME_PARTS_ENCHANT>& lstEnchants);

    // ---- Senders. `guid` is the player's user number. Those that end a battle read its length themselves. ----

    using Deck = Ref<const IDeck>;

    /// What becomes of a request while another that awaits the same reply is still queued.
    enum class EDuplicate { SEND, DROP };

    /// The stopwatch that a hell mission's start reply begins.
    static constexpr auto HellMissionStopwatch = "P_HELL_MISSION_START";

    // `eWaitID` ties the reply to the request. Duplicates are judged by this id and not by
    // content: with `DROP`, while a request awaiting id 1002 is queued, a second one awaiting 1002
    // is discarded even if its fields differ. So `DROP` suits requests that merely fetch
    // information, and not those where each call must count, such as a purchase.
    void SendPacketGameAndWait(EPacketID ePacketID, const WireMessage& message, EPacketID eWaitID,
                               EDuplicate duplicate = EDuplicate::SEND);
    /// For a message that has no reply.
    void SendPacketGame(EPacketID ePacketID, const WireMessage& message);

    // Login chain

    void SEND_P_KESTREL_LIST_REQ(int64_t guid);
    // The requests of this group fetch the player's state, so the player's number is all that most
    // of them need.
    void SEND_P_RESEARCH_INFO_REQ(int64_t guid);
    void SEND_P_ORB_ITEM_LIST_REQ(int64_t guid);
    void SEND_P_ITEM_LIST_REQ(int64_t guid);
    void SEND_P_MISSION_LIST_REQ(int64_t guid);
    void SEND_P_TITANFRAME_MISSION_LIST_REQ(int64_t guid);
    void SEND_P_QUEST_LIST_REQ(int64_t guid);
    void SEND_P_TITANFRAME_LIST_REQ(int64_t guid);
    void SEND_P_BM_SHOP_BUY_LIST_REQ(int64_t guid);
    // Carries no player number, so the request looks the same for each player.
    void SEND_P_BM_SHOP_CHANGED_LIST_REQ();
    void SEND_P_GUIDE_QUEST_INFO_REQ(int64_t guid);
    void SEND_P_PIECE_SHOP_INFO_REQ(int64_t guid);
    void SEND_P_EVENT_QUEST_LIST_REQ(int64_t guid);
    void SEND_P_SHOP_BLACK_INFO_REQ(int64_t guid);

    // Account

    void SEND_P_PLINTH_ACCOUNT_LEAVE_REQ(int64_t guid);
    void SEND_P_TUTORIAL_REQ(int64_t guid, int64_t tutorialLv);
    void SEND_P_LOBBY_UI_CHANGE_REQ(int64_t guid, ELobbyUiType lobbyUiType);
    void SEND_P_SURVEY_SAVE_REQ(int64_t guid, const List<std::string>& answers);
    void SEND_P_ACCOUNT_LINK_REQ(int64_t guid);
    void SEND_P_ON_TIME_STAMINA_REQ(int onTimeStaminaId);
    // The texts are borrowed views, and the request may leave later than this call returns. They
    // have to be copied into the message during the call; a stored view could outlive the caller's
    // string.
    void SEND_P_ACCOUNT_TRANSFER_SAVE_REQ(int64_t guid, EAccountTransfer agree, std::string_view plinthGuid,
                                          std::string_view accessToken);
    void SEND_P_PLINTH_COUPON_USE_REQ(int64_t guid, std::string_view plinthGuid, std::string_view couponCode);
    void SEND_P_NICK_SET_REQ(int64_t guid, std::string_view nick);

    // Heroes

    void SEND_P_SET_LEADER_KESTREL_REQ(int64_t guid, int leaderId);
    // `kestrelId` and `equipId` are both plain `int`. The scoped enum between them stops an
    // argument from sliding one place, but not a straight swap of the two.
    void SEND_P_KESTREL_EQUIP_ITEM_ENCHANT_REQ(int64_t guid, int kestrelId, EEquipType equipType, int equipId);
    void SEND_P_KESTREL_ENCHANT_REQ(int64_t guid, int kestrelId);
    void SEND_P_KESTREL_EVOLUTION_REQ(int64_t guid, int kestrelId);
    void SEND_P_KESTREL_GET_REQ(int64_t guid, int kestrelId);
    // `kestrelId` and `skillId` stand side by side with the same type, so a swapped call compiles.
    void SEND_P_KESTREL_SKILL_LEVEL_UP_REQ(int64_t guid, int kestrelId, int skillId, EKestrelSkillSlot skillSlot);
    void SEND_P_EXP_TOWER_UPGRADE_REQ(int64_t guid, int level);
    void SEND_P_EXP_TOWER_USE_REQ(int64_t guid, int kestrelId, int useExpGem);
    void SEND_P_KESTREL_EQUIP_ITEM_EVOLUTION_REQ(int64_t guid, int kestrelId, EEquipType equipType, int equipId);
    void SEND_P_KESTREL_TIME_ENCHANT_INFO_REQ(int64_t guid);
    void SEND_P_KESTREL_TIME_ENCHANT_START_REQ(int64_t guid, int slotNo, int kestrelId);
    // Repeats the slot and the hero given at the start, since nothing else in the request links
    // the two. `isPaid` separates the paid ending from the ordinary one.
    void SEND_P_KESTREL_TIME_ENCHANT_END_REQ(int64_t guid, int slotNo, int kestrelId, bool isPaid);
    void SEND_P_KESTREL_TIME_ENCHANT_RESET_REQ(int64_t guid, bool isPaid);

    // Items and orbs

    void SEND_P_ITEM_SELL_REQ(int64_t guid, int itemId, int itemCount);
    void SEND_P_ITEM_COMBINE_REQ(int64_t guid, int itemId);
    void SEND_P_ITEM_USE_TREASURE_CHEST_REQ(int64_t guid, int itemId);
    void SEND_P_ITEM_USE_TITANFRAME_SUMMON_REQ(int64_t guid, int itemId);
    void SEND_P_ITEM_USE_PIECE_CHEST_REQ(int64_t guid, int itemId);
    void SEND_P_ITEM_USE_ORB_CHEST_REQ(int64_t guid, int itemId);
    // The hero comes before the item here, while the neighbouring requests have the item right
    // after `guid`. Both are `int`, so the compiler does not catch a mix-up.
    void SEND_P_ITEM_USE_KESTREL_SELECT_TICKET_REQ(int64_t guid, int kestrelId, int itemId);
    void SEND_P_ITEM_COMBINE_AT_ONCE_REQ(int64_t guid, int itemId, int count);
    // Orbs are separate pieces, each with a 64-bit serial number, whereas the items above are
    // addressed by item id and count. Three serial numbers go in for one upgrade.
    void SEND_P_ORB_ITEM_UPGRADE_REQ(int64_t guid, int64_t orbSerialNo1, int64_t orbSerialNo2, int64_t orbSerialNo3);
    void SEND_P_ORB_ITEM_EQUIP_REQ(int64_t guid, int64_t orbSerialNo, int kestrelId, int slot, EOrbEquipType equipType);
    void SEND_P_ORB_ITEM_UNEQUIP_REQ(int64_t guid, int64_t orbSerialNo, int kestrelId, int slot);

    // Robots

    void SEND_P_TITANFRAME_SUMMON_REQ(int64_t guid, int id);
    void SEND_P_TITANFRAME_GET_REQ(int64_t guid, int id);
    void SEND_P_TITANFRAME_ENCHANT_REQ(int64_t guid, int id, int enchant);
    // The order is the robot being replaced, then its successor. Swapped, the call still compiles
    // and asks for the reverse change.
    void SEND_P_TITANFRAME_EQUIP_REQ(int64_t guid, int oldId, int newId);
    void SEND_P_TITANFRAME_PARTS_ENCHANT_START_REQ(int64_t guid, int partsId, int titanframeId,
                                                   ETitanframePartsType partsType, bool isTutorial);
    // Has the same parameter types as the start request, but the last flag means payment here and
    // tutorial there. A call copied from one to the other compiles with the wrong meaning.
    void SEND_P_TITANFRAME_PARTS_ENCHANT_END_REQ(int64_t guid, int partsId, int titanframeId,
                                                 ETitanframePartsType partsType, bool isPaid);
    void SEND_P_TITANFRAME_PARTS_ENCHANT_INFO_REQ(int64_t guid);
    void SEND_P_TITANFRAME_PARTS_ALL_END_REQ(int64_t guid, int titanframeId);
    void SEND_P_TITANFRAME_ENERGY_CHARGE_REQ(int64_t guid, int titanframeId);

    // Missions and day-of-week dungeons

    void SEND_P_MISSION_DECK_BUY_REQ(int64_t guid, int deckNum);
    // Map, difficulty and the five heroes are seven `int` values in a row, so their order rests
    // entirely on the caller.
    void SEND_P_MISSION_START_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1, int kestrelId2,
                                  int kestrelId3, int kestrelId4, int kestrelId5, int64_t friendGuid);
    // Repeats the map, the difficulty and the five heroes. Pass the values the battle was started
    // with, not a deck that may have been edited since. The friend is not sent again.
    void SEND_P_MISSION_END_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1, int kestrelId2, int kestrelId3,
                                int kestrelId4, int kestrelId5, bool isWin, const List<S_KESTREL_STATS>& kestrelStats,
                                const List<S_MONSTER_STATS>& monsterStats, int clearGrade);
    void SEND_P_MISSION_ENTRY_INIT_REQ(int64_t guid, int mapId, int difficulty);
    void SEND_P_MISSION_SWEEP_ITEM_REQ(int64_t guid, int mapId, int difficulty);
    void SEND_P_MISSION_FIRST_CLEAR_REWARD_REQ(int64_t guid, int mapId, int difficulty);
    // Takes no difficulty: the heroes follow the map directly.
    void SEND_P_DOW_START_REQ(int64_t guid, int mapId, int kestrelId1, int kestrelId2, int kestrelId3, int kestrelId4,
                              int kestrelId5, int64_t friendGuid);
    void SEND_P_DOW_END_REQ(int64_t guid, int mapId, int kestrelId1, int kestrelId2, int kestrelId3, int kestrelId4,
                            int kestrelId5, bool isWin, const List<S_KESTREL_STATS>& kestrelStats,
                            const List<S_MONSTER_STATS>& monsterStats, int clearGrade);
    void SEND_P_DOW_ENTRY_INIT_REQ(int64_t guid, int mapId);
    void SEND_P_DOW_SWEEP_ITEM_REQ(int64_t guid, int mapId);
    // The stopwatch begins with the reply to this request, so time that the request spends waiting
    // does not count towards the battle.
    void SEND_P_HELL_MISSION_START_REQ(int64_t guid, int mapId, const Deck& deck, int titanframeId);
    void SEND_P_HELL_MISSION_TITANFRAME_SUMMON_REQ(int64_t guid, int mapId, int titanframeId);
    // Relies on the stopwatch that the start reply began, so that reply must have been handled
    // before this is called.
    void SEND_P_HELL_MISSION_END_REQ(int64_t guid, int mapId, const Deck& deck, int titanframeId, bool isWin,
                                     int clearGrade, int useEnergy, const List<S_KESTREL_STATS>& kestrelStats,
                                     const List<S_MONSTER_STATS>& monsterStats,
                                     const List<S_TITANFRAME_STATS>& titanframeStats);

    // Robot missions

    void SEND_P_TITANFRAME_MISSION_START_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1, int kestrelId2,
                                             int kestrelId3, int kestrelId4, int kestrelId5, int titanframeId);
    // Does not name the robot, which is given at the start; the hell mission's end request, by
    // contrast, does.
    void SEND_P_TITANFRAME_MISSION_END_REQ(int64_t guid, int mapId, int difficulty, int kestrelId1, int kestrelId2,
                                           int kestrelId3, int kestrelId4, int kestrelId5, bool isWin,
                                           const List<S_KESTREL_STATS>& kestrelStats,
                                           const List<S_MONSTER_STATS>& monsterStats, int clearGrade);
    void SEND_P_TITANFRAME_MISSION_ENTRY_INIT_REQ(int64_t guid, int mapId, int difficulty);
    void SEND_P_TITANFRAME_MISSION_SWEEP_ITEM_REQ(int64_t guid, int mapId, int difficulty);

    // Towers and event dungeons

    void SEND_P_TOWER_INFO_REQ(int64_t guid);
    // Heroes come as a list here, so the signature does not fix their number as the five separate
    // parameters of the missions do.
    void SEND_P_TOWER_START_REQ(int64_t guid, int floor, const List<int>& kestrelIds);
    void SEND_P_TOWER_END_REQ(int64_t guid, int floor, bool isWin, const List<S_KESTREL_STATS>& kestrelStats,
                              const List<S_MONSTER_STATS>& monsterStats, const List<int>& kestrelIds);
    void SEND_P_TOWER_ROULETTE_REQ(int64_t guid);
    void SEND_P_TOWER_TOP_RANK_REQ();
    void SEND_P_TOWER_SWEEP_ITEM_REQ(int64_t guid, int floor);
    // The event dungeon's requests carry no player number, so the player can be known only from
    // the connection.
    void SEND_P_EVENT_DUNGEON_INFO_REQ();
    // `friendKestrelId` names a hero, where `friendGuid` in the missions names a player. It is an
    // `int`, so a 64-bit player number passed by mistake would be cut down to 32 bits.
    void SEND_P_EVENT_DUNGEON_START_REQ(int dungeonId, int difficulty, int kestrelId1, int kestrelId2, int kestrelId3,
                                        int kestrelId4, int kestrelId5, int friendKestrelId);
    void SEND_P_EVENT_DUNGEON_END_REQ(int dungeonId, int difficulty, bool isWin,
                                      const List<S_KESTREL_STATS>& kestrelStats,
                                      const List<S_MONSTER_STATS>& monsterStats);
    void SEND_P_INGAME_SEASON_TOWER_REQ();
    void SEND_P_SEASON_TOWER_INFO_REQ(int64_t guid);
    // The season comes before the floor, and both are `int`. The ordinary tower has the floor
    // alone.
    void SEND_P_SEASON_TOWER_START_REQ(int64_t guid, int seasonId, int floor, const List<int>& kestrelIds);
    void SEND_P_SEASON_TOWER_END_REQ(int64_t guid, int seasonId, int floor, bool isWin,
                                     const List<S_KESTREL_STATS>& kestrelStats,
                                     const List<S_MONSTER_STATS>& monsterStats, const List<int>& kestrelIds);

    // Shops

    void SEND_P_ITEM_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType);
    // Names the offer by group and slot, not by item. After a refresh the same slot may hold
    // something else, so send the place from the stock that is currently shown.
    void SEND_P_ITEM_SHOP_BUY_REQ(int64_t guid, int group, int buySlot);
    void SEND_P_SHOP_GACHA_REQ(int64_t guid, int gachaId, bool isFree);
    void SEND_P_HONOR_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType);
    void SEND_P_HONOR_SHOP_BUY_REQ(int64_t guid, int group, int buySlot);
    void SEND_P_SHOP_BUY_REQ(int64_t guid, int shopId);
    void SEND_P_FUNC_SHOP_BUY_REQ(int64_t guid, int shopId, std::string_view nick);
    void SEND_P_PIECE_SHOP_BUY_REQ(int64_t guid, int group, int buySlot);
    void SEND_P_PIECE_POINT_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType);
    void SEND_P_PIECE_POINT_SHOP_BUY_REQ(int64_t guid, int group, int buySlot);
    void SEND_P_PIECE_SWITCH_TO_POINT_REQ(int64_t guid, int kestrelId);
    // Sends the item and the amount along with the slot, unlike the other shops' purchases. The
    // four numbers after `guid` share one type, so check their order.
    void SEND_P_SHOP_BLACK_BUY_REQ(int64_t guid, int id, int itemId, int buySlot, int buyCount);
    void SEND_P_SHOP_BLACK_SLOT_ITEM_REQ(int64_t guid, const List<Ref<const BlackShopData>>& rows);

    // Paid shop

    void SEND_P_BM_SHOP_BUY_CHECK_REQ(int64_t guid, int id);
    // `stampToken` and `productId` are neighbours of the same type, as are the three texts at the
    // end, so swaps compile. `realCash` is a `float`: 9.99 is held as about 9.9899998, so do not
    // test it for equality.
    void SEND_P_BM_SHOP_BUY_REQ(int64_t guid, int id, std::string_view stampToken, std::string_view productId,
                                float realCash, std::string_view currencyType, std::string_view marketId,
                                std::string_view plinthGuid);
    void SEND_P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ(int64_t guid, int id);
    void SEND_P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ(int64_t guid, int id, int recvParam);
    // Same parameter types as the growth product's request above, but the last number is a day of
    // attendance.
    void SEND_P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ(int64_t guid, int id, int attendanceDay);
    void SEND_P_BM_SHOP_GACHA_SELECT_REQ(int64_t guid, int order, int productId, int rewardId);
    void SEND_P_BM_SHOP_RECV_PASS_REWARD_REQ(int64_t guid, bool isPaid, int passRecvTierLv);
    void SEND_P_AD_VIEW_REWARD_REQ(int64_t guid, EAdViewRewardType adType);

    // League

    void SEND_P_DIM_WAR_INFO_REQ(int64_t guid);
    void SEND_P_DIM_WAR_START_REQ(int64_t guid, const Deck& deck, int enemyNo, int64_t enemyGuid, int weekId);
    // Pass the `weekId` of the start. A battle begun late on Sunday can end on Monday, when the
    // current week is already the next one.
    void SEND_P_DIM_WAR_END_REQ(int64_t guid, bool isWin, int enemyNo, int64_t enemyGuid, int weekId);
    void SEND_P_DIM_WAR_TOP_RANK_REQ();
    void SEND_P_DIM_WAR_LEAGUE_TOP_RANK_REQ(ELeagueId leagueId);
    void SEND_P_DIM_WAR_WEEK_REWARD_REQ(int64_t guid, int weekId);
    // Five pairs of hero and position, in slot order. Hero 7 at position 3 in slot 2 goes in as
    // the fourth and fifth arguments, 7 and then 3.
    void SEND_P_DIM_WAR_DECK_CHANGE_REQ(int64_t guid, int slot1KestrelId, int slot1Position, int slot2KestrelId,
                                        int slot2Position, int slot3KestrelId, int slot3Position, int slot4KestrelId,
                                        int slot4Position, int slot5KestrelId, int slot5Position);
    void SEND_P_DIM_WAR_REFRESH_ENEMY_REQ(int64_t guid, ERefreshType refreshType, int weekId);
    void SEND_P_DIM_WAR_ENEMY_DECK_REQ(int64_t guid, int weekId);
    void SEND_P_DIM_WAR_DEFENCE_DECK_REQ(int64_t guid);
    void SEND_P_DIM_WAR_DAY_REWARD_REQ(int64_t guid, EDimWarDayRewardType rewardType, int weekId);
    void SEND_P_DIM_WAR_SELECT_WEEK_REWARD_REQ(int64_t guid, int group, int index, int itemId, int weekId);

    // Rift

    void SEND_P_DIM_RIFT_INFO_REQ(int64_t guid);
    void SEND_P_DIM_RIFT_START_REQ(int64_t guid, int dimRiftNo, const Deck& deck, const S_DIM_RIFT_DECK& myDeckInfo,
                                   const S_DIM_RIFT_DECK& enemyDeckInfo);
    // Takes the descriptions of both decks again, but not the deck object, so the caller has to
    // keep the two descriptions from the start until the battle ends.
    void SEND_P_DIM_RIFT_END_REQ(int64_t guid, bool isWin, int dimRiftNo, const S_DIM_RIFT_DECK& myDeckInfo,
                                 const S_DIM_RIFT_DECK& enemyDeckInfo, const List<S_KESTREL_STATS>& kestrelStats);
    // Expects the number of the earlier rift, not the running one. Both are `int`, so the compiler
    // cannot tell.
    void SEND_P_DIM_RIFT_PREV_RANK_REQ(int64_t guid, int prevDimRiftNo);
    void SEND_P_DIM_RIFT_PREV_REWARD_REQ(int64_t guid, int prevDimRiftNo);
    void SEND_P_DIM_RIFT_REFRESH_ENEMY_REQ(int64_t guid, int dimRiftNo, int myCombatPower);
    void SEND_P_DIM_RIFT_DENERGY_REWARD_REQ(int64_t guid, int dimRiftNo, int energyQuestId);
    void SEND_P_DIM_RIFT_SHOP_REFRESH_REQ(int64_t guid, ERefreshType refreshType);
    void SEND_P_DIM_RIFT_SHOP_BUY_REQ(int64_t guid, int group, int buySlot);

    // Guild membership

    void SEND_P_GUILD_CREATE_REQ(int64_t guid, std::string_view name, EGuildType type, int symbol, int joinExp,
                                 std::string_view intro, int countryCode);
    void SEND_P_GUILD_JOIN_REQ(int64_t guid, int guildGuid);
    // `guid` is the player who acts and `targetGuid` the one acted on. Both are 64-bit numbers
    // side by side, so a swap compiles.
    void SEND_P_GUILD_JOIN_RESPONSE_REQ(int64_t guid, int64_t targetGuid, EResponseType responseType, int guildGuid);
    void SEND_P_GUILD_INVITE_REQ(int64_t guid, int64_t targetGuid, int guildGuid);
    void SEND_P_GUILD_INVITE_RESPONSE_REQ(int64_t guid, int guildGuid, EResponseType responseType);
    // One request serves both leaving and removal, told apart by `isKick`.
    void SEND_P_GUILD_LEAVE_REQ(int64_t guid, int64_t targetGuid, int guildGuid, bool isKick);
    void SEND_P_GUILD_INFO_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_MASTER_GIVE_REQ(int64_t guid, int64_t targetGuid, int guildGuid);
    void SEND_P_GUILD_CHANGE_GRADE_REQ(int64_t guid, int64_t targetGuid, int guildGuid, EGuildMemberGrade grade);
    void SEND_P_GUILD_ATTENDANCE_REQ(int64_t guid, int guildGuid);
    // The fields go out together and none can be marked as unchanged, so give the current value
    // for each one that is not being edited. Symbol and type stand in the opposite order from the
    // create request; the scoped enum makes a mix-up fail to compile.
    void SEND_P_GUILD_CHANGE_INFO_REQ(int64_t guid, int guildGuid, int symbol, EGuildType type, int joinLevel,
                                      int countryCode, std::string_view intro, std::string_view notice);
    void SEND_P_GUILD_SEARCH_REQ(EGuildType searchType, int searchMinMemberCount, int searchMaxMemberCount,
                                 int searchCountryCode, std::string_view searchGuildName);
    void SEND_P_GUILD_MASTER_IMPEACH_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_MASTER_IMPEACH_VOTE_REQ(int64_t guid, int guildGuid, EVote vote);
    // Takes the guild number as 64 bits, while the requests above use `int`. The widening is
    // implicit and loses nothing.
    void SEND_P_GUILD_ACTION_STATISTICS_REQ(int64_t guildGuid);
    void SEND_P_GUILD_MEMBER_ACTION_STATISTICS_REQ(EGuildMemberStatisticsAction action, int64_t guildGuid);

    // Guild activities

    void SEND_P_GUILD_QUEST_INFO_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_SHOP_REFRESH_REQ(int64_t guid, int guildGuid, ERefreshType refreshType);
    void SEND_P_GUILD_SHOP_BUY_REQ(int64_t guid, int guildGuid, int group, int buySlot);
    void SEND_P_GUILD_BUFF_BUY_REQ(int64_t guid, int guildGuid, int buffId);
    void SEND_P_GUILD_BUFF_INFO_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_EXCHANGE_REQUEST_REQ(int64_t guid, int guildGuid, int itemId);
    // `guid` gives and `receiveGuid` receives.
    void SEND_P_GUILD_EXCHANGE_GIVE_REQ(int64_t guid, int guildGuid, int64_t receiveGuid, int itemId);
    void SEND_P_GUILD_EXCHANGE_RECEIVE_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_EXCHANGE_LIST_REQ(int64_t guid, int guildGuid, int type);
    // Start, reward and cancel take the same arguments, so only the function's name tells them
    // apart. `guildQuestId` and `questId` are two different numbers of the same type.
    void SEND_P_GUILD_QUEST_START_REQ(int64_t guid, int guildGuid, int guildQuestId, int questId);
    void SEND_P_GUILD_QUEST_REWARD_REQ(int64_t guid, int guildGuid, int guildQuestId, int questId);
    void SEND_P_GUILD_QUEST_CANCEL_REQ(int64_t guid, int guildGuid, int guildQuestId, int questId);

    // Guild raids

    void SEND_P_GUILD_RAID_INFO_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_RAID_MONSTER_COOLTIME_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_RAID_OPEN_REQ(int64_t guid, int guildGuid, int raidNo, int monsterId);
    void SEND_P_GUILD_RAID_MEMBER_REQ(int64_t guid, int guildGuid, int raidNo);
    void SEND_P_GUILD_RAID_START_REQ(int64_t guid, int guildGuid, int raidNo, const Deck& deck, int monsterId);
    // `damage` has 64 bits, so a total above 2147483647 still fits. The monster comes before the
    // deck here and after it in the start request.
    void SEND_P_GUILD_RAID_END_REQ(int64_t guid, int guildGuid, int raidNo, int monsterId, int64_t damage,
                                   const Deck& deck, const List<S_KESTREL_STATS>& kestrelStats);
    void SEND_P_GUILD_RAID_KESTREL_REVIVAL_REQ(int64_t guid, int guildGuid);
    void SEND_P_GUILD_RAID_TOP_RANK_REQ(int64_t guid, int guildGuid);

    // Quests and events

    void SEND_P_ATTENDANCE_REWARD_REQ(int64_t guid, int attendanceDay);
    void SEND_P_ATTENDANCE_EVENT_REWARD_REQ(int64_t guid, int attendanceDay);
    // The day comes before the id, and both are `int`.
    void SEND_P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ(int64_t guid, int attendanceDay, int attendanceId);
    void SEND_P_INGAME_NOTICE_REQ();
    // Reconnection depends on this request: its reply sets `m_bIsPreventDisconnect`, and until
    // then `ReconnectGameServer` returns false.
    void SEND_P_INGAME_EVENT_REQ();
    void SEND_P_GUIDE_QUEST_REWARD_REQ(int64_t guid, int questId);
    void SEND_P_QUEST_REWARD_REQ(int64_t guid, int questId, int questSubType);
    void SEND_P_EVENT_QUEST_REWARD_REQ(int64_t guid, int questId, int questSubType);
    void SEND_P_PUSH_REWARD_EVENT_INFO_REQ(int64_t guid);
    void SEND_P_PUSH_REWARD_EVENT_SELECT_REQ(int64_t guid, int kestrelId, int itemCount);
    void SEND_P_PUSH_REWARD_EVENT_RECV_REQ(int64_t guid, int kestrelId);

    // Visits, mail and friends

    void SEND_P_USER_VISIT(int64_t userGuid);
    // `userGuid` is the player being looked at, not the caller's own number as `guid` is
    // elsewhere.
    void SEND_P_USER_VISIT_TOWER_INFO(int64_t userGuid);
    void SEND_P_USER_VISIT_DIM_WAR_INFO(int64_t userGuid);
    void SEND_P_USER_VISIT_GUILD_INFO(int64_t userGuid);
    void SEND_P_MAIL_LIST_REQ(int64_t guid);
    // Both attachments are references and cannot be left out, so a mail with one attachment still
    // needs an object for the other.
    void SEND_P_MAIL_RECV_REQ(int64_t guid, int64_t mailGuid, const S_REWARD& attach1, const S_REWARD& attach2,
                              bool isAdBonus);
    void SEND_P_FRIEND_INVITE_REQ(int64_t guid, int64_t friendGuid);
    void SEND_P_FRIEND_INVITE_RESPONSE_REQ(int64_t guid, int64_t friendGuid, EResponseType responseType);
    void SEND_P_FRIEND_DELETE_REQ(int64_t guid, int64_t friendGuid);
    void SEND_P_FRIEND_RECOMMEND_LIST_REQ();
    void SEND_P_FRIEND_POINT_SEND_REQ(int64_t guid, int64_t friendGuid);
    void SEND_P_FRIEND_SEARCH_REQ(int64_t guid, std::string_view friendNick);
    void SEND_P_FRIEND_LIST_REQ(int64_t guid);

    // Research and the power board

    void SEND_P_RESEARCH_START_REQ(int64_t guid, int slot, int researchId, const Deck& deck);
    // Repeats the slot and the research of the start request, but not the deck.
    void SEND_P_RESEARCH_END_REQ(int64_t guid, int slot, int researchId);
    void SEND_P_RESEARCH_SLOT_BUY_REQ(int64_t guid, int extendSlot);
    void SEND_P_POWER_BALL_GACHA_REQ(int64_t guid, int gachaId);
    void SEND_P_POWER_BOARD_INFO_REQ(int64_t guid);
    void SEND_P_POWER_BOARD_SELECT_REQ(int64_t guid, const List<int>& slot);
    void SEND_P_POWER_BOARD_INIT_REQ(int64_t guid);

private:
    /// Sends a request whose reply has the next packet id.
    void Request(const auto& builder, EDuplicate duplicate = EDuplicate::SEND)
    {
        // Accepts any builder whose `Build()` gives a message with a `PacketId`. The message is a
        // local that is gone once this function returns, so whatever is needed for sending later
        // has to be copied during the call below.
        const auto message = builder.Build();
        // A request with id 1001 waits for 1002. Nothing checks that this is really its reply, so
        // a request whose reply is numbered otherwise must call `SendPacketGameAndWait` with the
        // right id.
        SendPacketGameAndWait(message.PacketId, message, EPacketID(int32_t(message.PacketId) + 1), duplicate);
    }
};

} // namespace orvex
