#pragma once

#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/SortedList.h"
#include "protocol/common/Response.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildQuest.h"
#include "state/guild/GuildBuffInfo.h"
#include "state/guild/GuildMember.h"
#include "state/guild/GuildRaid.h"
#include "state/guild/GuildTradeReqMemberInfo.h"
#include "tables/records/guild/GuildQuestList.h"

namespace orvex {

class P_CHAT_GUILD_COMMAND;
class P_GUILD_ACTION_STATISTICS_ACK;
class P_GUILD_BUFF_BUY_ACK;
class P_GUILD_BUFF_INFO_ACK;
class P_GUILD_EXCHANGE_GIVE_ACK;
class P_GUILD_EXCHANGE_LIST_ACK;
class P_GUILD_EXCHANGE_RECEIVE_ACK;
class P_GUILD_EXCHANGE_REQUEST_ACK;
class P_GUILD_LEAVE_ACK;
class P_GUILD_MEMBER_ACTION_STATISTICS_ACK;
class P_KESTREL_EVOLUTION_ACK;
class P_KESTREL_GET_ACK;

/// The player's guild as the server last told it. It decides nothing: the reply handlers write it, and screens follow
/// its events. Each section has its own `GuildManager.<Section>.cpp`. Intervals are in seconds.
class GuildManager final : public SingletonComponent<GuildManager> {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<GuildManager>& type);

    using EventOn = Event<>;
    using EventOnInt = Event<int>;
    using EventOnString = Event<const std::string&>;
    using EventOnJoinType = Event<EGuildType>;

    // ---- The guild ----

    static constexpr float GUILD_INFO_INTERVAL = 60;

    /// 0 outside a guild.
    static inline int GuildGuid = 0;

    EventOnString onGuildName, onGuildIntro, onGuildNotice;
    EventOnJoinType onJoinType;
    EventOn onJoinGuild;

    static bool isJoinedGuild() { return GuildGuid > 0; }
    static bool IsGuildContentAvailable();

    const std::string& GuildName() const { return m_szGuildName; }
    void GuildName(std::string_view value);
    const std::string& GuildIntro() const { return m_szIntro; }
    void GuildIntro(std::string_view value);
    const std::string& GuildNotice() const { return m_szGuildNotice; }
    void GuildNotice(std::string_view value);
    EGuildType JoinType() const { return m_eJoinType; }
    void JoinType(EGuildType value);
    ObInt& GuildSymbol() { return m_iGuildSymbol; }
    ObInt& JoinLevel() { return m_iJoinLevel; }
    ObInt& CountryCode() { return m_iCountryCode; }
    ObInt& MaxMemberCount() { return m_iMaxMemberCount; }
    DateTime GuildCreatedTime() const { return m_dateGuildCreated; }
    DateTime MasterChangedTime() const { return m_dateMasterChange; }

    /// False while the last reply is fresh, so that the caller works from the model.
    bool RefreshGuildInfo(bool bCallFromEnterGuildPanel);
    /// Does nothing while another request is under way.
    void SendGuildInfoReq(bool bReservedOpenGuildPanel);
    void RefreshGuildInfoWhenGuildJoined(int iGuildGuid);
    /// True when the request was made in order to open the guild's lobby.
    bool ReceivedGuildInfo(const P_GUILD_INFO_ACK& ack);
    /// For a request that was refused or will get no reply.
    void AbandonGuildInfoReq() { m_bReqGuildInfo = m_bOpenGuildPanelReserved = false; }
    void SetGuildBasicInfo(const S_GUILD_BASIC_INFO& guildInfo);
    void ReceivedGuildChangeInfo(const P_GUILD_CHANGE_INFO_ACK& ack);
    void CreateGuild(const S_GUILD_BASIC_INFO& guildInfo);
    void ReceivedGuildLeave(const P_GUILD_LEAVE_ACK& ack);
    /// The player is out, and is shown where to join another guild.
    void SetGuildLeave(bool bAlreadyNotGuildUser);
    void ClearGuildInfo(bool bClearGuildBuff);
    void OnLogOut();

    // These tell the guild's chat.
    void ReceivedKestrelEvolve(const P_KESTREL_EVOLUTION_ACK& ack);
    void ReceivedKestrelGet(const P_KESTREL_GET_ACK& ack);

private:
    void OnAwake() override;
    void OnQuit() override;
    void ApplyOwnGuild(const P_GUILD_INFO_ACK& ack);
    void ClearCoreFields();
    void ForgetTheGuildLeft();
    /// True when more than the interval has passed on the server's clock; the stamp then moves to now.
    static bool TakeRefresh(DateTime& stamp, float interval);

    std::string m_szGuildName, m_szIntro, m_szGuildNotice;
    ObInt m_iGuildSymbol, m_iJoinLevel, m_iCountryCode, m_iMaxMemberCount;
    EGuildType m_eJoinType = EGuildType::EGT_NONE;
    DateTime m_dateGuildCreated, m_dateMasterChange;
    float m_fNextGuildInfoRealTime = 0;
    bool m_bReqGuildInfo = false;
    bool m_bOpenGuildPanelReserved = false;

    // ---- Members ----
public:
    /// By user number.
    using Members = Dictionary<int64_t, Ref<GuildMember>>;
    using EventOnGuildMembers = Event<const Members&>;
    using EventOnGuildMemeberLeave = Event<int64_t>;

    static constexpr int MAX_GUILD_MEMBER_COUNT = 30;
    static constexpr int MAX_GUILD_JOIN_WAITING_COUNT = 10;
    static constexpr int TIME_GUILD_CONTENTS_OPEN_SECOND = 86400;

    EventOnGuildMembers onGuildMembers, onWaitingMembers;
    EventOnGuildMemeberLeave onGuildMemeberLeave;

    const Members& guildMembers() const { return m_dicGuildMembers; }
    const Members& waitingMembers() const { return m_dicWaitingMembers; }
    static Ref<GuildMember> GetGuildMember(const Members& dicMembers, int64_t lGuid) { return dicMembers.Get(lGuid); }
    Ref<GuildMember> GetGuildMember(int64_t lMemberGuid) const { return m_dicGuildMembers.Get(lMemberGuid); }
    Ref<GuildMember> GetGuildMemberMine() const;
    static Ref<GuildMember> GetGuildMaster(const Members& dicMembers);
    Ref<GuildMember> GetGuildMaster() const { return GetGuildMaster(m_dicGuildMembers); }
    /// `GUILD_MEMBER` for a stranger.
    EGuildMemberGrade GetGuildMemberGrade(int64_t lMemberGuid) const;
    EGuildMemberGrade GetMyGuildGrade() const;
    /// In server seconds; 0 without a member record.
    int GetMyGuildJoinTime() const;

    void SetGuildMembers(const List<S_GUILD_MEMBER_INFO>& lstMembers);
    void AddGuildMember(const Ref<GuildMember>& memberInfo);
    /// For a member who was expelled.
    void DelGuildMember(int64_t lMemberGuid);
    /// A new master makes the old one an ordinary member.
    void SetGuildMemberGrade(int64_t lMemberGuid, EGuildMemberGrade eGrade);
    Ref<GuildMember> PopWaitingMember(int64_t lMemberGuid);
    void AcceptWaitingMember(int64_t lMemberGuid);
    static void RequestJoinResponse(int64_t lMemberGuid, EResponseType type);

    // The guild's activities are closed to strangers, and to members during their first day. Never when offline.
    bool IsBlockContents() const;
    static bool IsBlockContents(const Ref<GuildMember>& memInfo);
    static bool IsBlockContents(DateTime dateOpenContents);

private:
    void NoticeMembers();

    Members m_dicGuildMembers, m_dicWaitingMembers;

    // ---- Joining: search results, applications and invitations ----
public:
    /// By guild id.
    using Guilds = SortedList<int, S_GUILD_BASIC_INFO>;
    using EventOnGuildList = Event<const Guilds&>;
    using EventOnGuildInvite = Event<int64_t>;

    static constexpr int MIN_GUILD_NAME_LENGTH = 2;
    static constexpr int MAX_GUILD_SEARCH_RESULT = 10;
    static constexpr int MAX_JOIN_REQUEST_COUNT = 10;
    static constexpr int MAX_JOIN_INVITED_COUNT = 10;
    static constexpr float SEARCH_INTERVAL = 3;

    /// The guild to apply to once the pending application has been withdrawn.
    static inline int JoinRequestGuildGuid = 0;
    static inline bool IsAutoCancelJoinRequest = false;
    static inline EventOnGuildInvite onGuildInvite;

    EventOnGuildList onSearchGuilds, onRequestGuilds, onInvitedGuilds;

    const Guilds& searchGuildList() const { return m_lstSearchGuilds; }
    const Guilds& requestJoinGuildList() const { return m_lstRequestGuilds; }
    const Guilds& invitedJoinGuildList() const { return m_lstInvitedGuilds; }
    void AddRequestGuildList(const S_GUILD_BASIC_INFO& guildInfo);
    void AddInvitedGuildList(const S_GUILD_BASIC_INFO& guildInfo);
    void DelRequestGuildList(int iGuildGuid);
    void DelInvitedGuildList(int iGuildGuid);
    /// In seconds of the unscaled clock.
    float nextSearchRealTime() const { return m_fNextSearchRealTime; }
    bool isSearchAvailableTime() const;
    /// A search within the interval of the last one that was sent is dropped.
    void RequestSearchGuild(EGuildType eJoinType, int iMinMemberCount, int iMaxMemberCount, int iCountryCode);
    void RequestSearchGuild(std::string_view szGuildName);
    void SetSearchGuildList(const List<S_GUILD_BASIC_INFO>& lstGuilds);
    // Empty records for a guild that the list lacks.
    S_GUILD_BASIC_INFO GetSearchGuild(int iGuildGuid) const { return m_lstSearchGuilds.Get(iGuildGuid); }
    S_GUILD_BASIC_INFO GetRequestJoinGuild(int iGuildGuid) const { return m_lstRequestGuilds.Get(iGuildGuid); }
    S_GUILD_BASIC_INFO GetInvitedJoinGuild(int iGuildGuid) const { return m_lstInvitedGuilds.Get(iGuildGuid); }
    /// An empty record for a guild that the search did not find.
    S_GUILD_BASIC_INFO PopSearchGuildList(int iGuildGuid);
    /// A search result becomes a pending application.
    void AddJoinGuild(int iGuildGuid) { AddRequestGuildList(PopSearchGuildList(iGuildGuid)); }
    void DelJoinGuild(int iGuildGuid) { DelRequestGuildList(iGuildGuid); }
    void DelInvitedGuild(int iGuildGuid) { DelInvitedGuildList(iGuildGuid); }

    // The players whom this one has invited.
    static void RegisterInviteGuildUser(int64_t userGuid);
    static bool IsAlreadyInviteGuildUser(int64_t userGuid) { return s_alreadyInviteGuildUserSet.Contains(userGuid); }
    static void ClearInvitedGuildUser() { s_alreadyInviteGuildUserSet.Clear(); }

private:
    /// Takes the throttle's turn when it is free.
    bool TakeSearchTurn();

    static inline HashSet<int64_t> s_alreadyInviteGuildUserSet;

    Guilds m_lstSearchGuilds, m_lstRequestGuilds, m_lstInvitedGuilds;
    float m_fNextSearchRealTime = 0;

    // ---- Activity: attendance, the impeachment of the master, and statistics ----
public:
    struct GuildMemberActionStatistics {
        int64_t memberGuid = 0;
        int weekNo = 0;
        int weekCount = 0;
        int totalCount = 0;
    };

    using MemberStatistics = Dictionary<EGuildMemberStatisticsAction, Dictionary<int64_t, GuildMemberActionStatistics>>;
    /// Whether the vote has ended and, if so, the player, the old master and the new one.
    using EventOnGuildMasterImpeachVote =
        Event<bool, const Ref<GuildMember>&, const Ref<GuildMember>&, const Ref<GuildMember>&>;
    using EventOnGuildMemeberActionStatistics = Event<EGuildMemberStatisticsAction>;

    static constexpr float GUILD_ACTION_STATISTICS_REFRESH_INTERVAL = 1800;
    static constexpr float GUILD_MEMEBER_ACTION_STATISTICS_REFRESH_INTERVAL = 1800;

    EventOn onGuildMasterImpeachVoteStart, onGuildActionStatistics;
    EventOnGuildMasterImpeachVote onGuildMasterImpeachMyVote;
    EventOnGuildMemeberActionStatistics OnGuildMemeberActionStatistics;

    ObInt& todayAttendanceCount() { return m_iTodayAttendanceCount; }
    ObInt& yesterdayAttendanceCount() { return m_iYesterdayAttendanceCount; }
    /// The day to which the two counts refer.
    DateTime dateAttendanceCheck() const { return m_dateAttendanceCheck; }
    bool IsAttendanceToday() const;
    /// Rolls the counts when the server's day has changed.
    void RefreshAttendanceCount();
    void CheckAttendanceToday(DateTime dateAttendance);

    bool isMasterImpeachVote() const { return GetMasterImpeachVoteRemainScecond() > 0; }
    EVote masterImpeachMyVote() const { return m_eMasterImpeachVote; }
    int GetMasterImpeachVoteRemainScecond() const;
    /// Rounded up.
    int GetGuildMemberCountByRatio(float ratio) const;
    void ReceivedMasterImpeachVoteStart(int endTime);
    /// A new master ends the vote.
    void ReceivedMasterImpeachMyVote(EVote eVote, int64_t lNewGuildMasterGuid);
    void SetGuildMasterImpeachVoteEnd();

    // Each asks the server, or raises its event at once while the last answer is fresh.
    void RefreshGuildActionStatistics();
    void RefreshGuildMemberActionStatistics(EGuildMemberStatisticsAction eAction);
    /// No screen shows the guild's own statistics, so nothing of them is kept.
    void SetGuildActionStatistics(const P_GUILD_ACTION_STATISTICS_ACK&) {}
    void SetGuildMemberActionStatistics(const P_GUILD_MEMBER_ACTION_STATISTICS_ACK& ack);
    const MemberStatistics& GetGuildMemeberActionStasticsDictionary() const { return dicGuildMemeberActionStastics; }

private:
    static inline DateTime s_dateGuildActionStatisticsRefresh;
    static inline Dictionary<EGuildMemberStatisticsAction, DateTime> s_dateGuildMemeberActionStatisticsRefreshDic;

    ObInt m_iTodayAttendanceCount, m_iYesterdayAttendanceCount;
    DateTime m_dateAttendanceCheck, m_dateMyAttendance;
    int m_iMasterImpeachVoteEndTime = 0;
    EVote m_eMasterImpeachVote = EVote::EV_NONE;
    MemberStatistics dicGuildMemeberActionStastics;

    // ---- Raids. A slot number other than 1 or 2 is ignored. ----
public:
    using S_MEMBER_RAID_INFO = P_GUILD_RAID_MEMBER_ACK::Types::S_MEMBER_RAID_INFO;
    using S_MONSTER_COOLTIME = P_GUILD_RAID_MONSTER_COOLTIME_ACK::Types::S_MONSTER_COOLTIME;
    using EventOnGuildRaid = Event<const Ref<GuildRaid>&>;

    static constexpr int MAX_GUILD_RAID_STAMINA = 60;
    static constexpr float GUILD_RAID_REFRESH_INTERVAL = 10;
    static constexpr float GUILD_RAID_TOP_RANK_REFRESH_INTERVAL = 30;

    EventOn onGuildRaidInfo, onGuildRaidRevive, onGuildRaidMemberList, onGuildRaidMonsterCoolTimeList;
    EventOn onGuildRaidTopRank;
    EventOnGuildRaid onGuildRaid;
    EventOnInt onGuildRaidClear;
    // For the rows of the ranking to find equal scores as they are built.
    int PrevRaidRankScore = 0;
    int RaidRankSameCount = 0;

    // Each asks the server, or raises its event at once while the last answer is fresh.
    void RefreshRaidInfo();
    void RefreshTopRank();

    ObEncInt& RaidStamina() { return m_iRaidStamina; }
    Ref<GuildRaid> GetRaidMonster(int iRaidNo) const { return m_arrRaids.Get(int64_t(iRaidNo) - 1); }
    /// The start button of a raid team, on the ready screen and the team screen alike: the fight against the slot's
    /// boss with the raid deck. Nothing for a slot whose raid is cleared or has ended, without the raid deck, or once
    /// the model is gone; an empty deck says so. Automatic play stops before the request goes out.
    static void RequestRaidStart(int iRaidNo);
    Ref<GuildRaid> GetRaidMonsterById(int iMonsterId) const;
    /// Also when its raid has ended.
    bool IsRaidMonsterOpend(int iMonsterId) const { return bool(GetRaidMonsterById(iMonsterId)); }
    int GetRaidCountInProgress() const;
    void SetRaidMonsters(const List<S_GUILD_RAID_MONSTER_INFO>& lstMonsters);
    void SetRaidMonster(const S_GUILD_RAID_MONSTER_INFO& monsterInfo);
    void SetRaidMonsterHp(int iRaidNo, int64_t lCurrentHp);
    void ClearRaidMonster(int iRaidNo);
    void ClearRaidMonsters();
    const List<S_MONSTER_COOLTIME>& RaidMonsterCoolTimeList() const { return m_lstRaidMonsterCoolTime; }
    void SetRaidMonsterCoolTimeList(const P_GUILD_RAID_MONSTER_COOLTIME_ACK& ack);

    // Reviving the heroes is free once in each local day.
    DateTime RaidRevivalDate() const { return m_dateRaidRevivalTime; }
    void SetRaidRevivalTime(DateTime dateLocal) { m_dateRaidRevivalTime = dateLocal; }
    bool isFreeRaidRevival() const { return ServerClock::IsDailyRefreshLocal(m_dateRaidRevivalTime); }
    ObInt& RaidPaidRevivalCount();
    void RefreshRaidDaily();

    ObInt& RaidRank() { return m_iRaidRank; }
    ObInt& RaidScore() { return m_iRaidScore; }
    ObEncInt& RaidTopScore() { return m_iRaidTopScore; }
    /// A negative value leaves the old one.
    void SetRaidRankInfo(int iRaidRank, int iRaidScore);
    const std::optional<P_GUILD_RAID_TOP_RANK_ACK>& RaidTopRankAck() const { return m_raidTopRankAck; }
    void SetRaidTopRankList(const P_GUILD_RAID_TOP_RANK_ACK& ack);

    /// For the slot that was last asked about.
    const List<S_MEMBER_RAID_INFO>& RaidMemberList() const { return m_lstRaidMember; }
    void SetRaidMemberList(const P_GUILD_RAID_MEMBER_ACK& ack);
    int64_t GetRaidMemberAccureDamage(int64_t lGuid) const;
    /// Gives the member's new total.
    int64_t AddRaidMemberAccureDamage(int64_t lGuid, int64_t lAddedDamage);
    void ClearRaid();

private:
    void OnChangedRaidStamina();

    static inline DateTime s_dateGuildRaidRefresh, s_dateGuildTopRankRefresh;

    List<Ref<GuildRaid>> m_arrRaids = List<Ref<GuildRaid>>::Filled(GuildRaid::MAX_RAID_NO);
    ObEncInt m_iRaidStamina, m_iRaidTopScore;
    ObInt m_iRaidRank, m_iRaidScore, m_dateRaidPaidRevivalCount;
    DateTime m_dateRaidRevivalTime;
    std::optional<P_GUILD_RAID_TOP_RANK_ACK> m_raidTopRankAck;
    List<S_MEMBER_RAID_INFO> m_lstRaidMember;
    List<S_MONSTER_COOLTIME> m_lstRaidMonsterCoolTime;

    // ---- Quests ----
public:
    using S_MEMBER_QUEST_INFO = P_GUILD_QUEST_INFO_ACK::Types::S_MEMBER_QUEST_INFO;
    using EventOnGuildQuest = Event<>;

    /// The terms of a period, in their order. Quests can only be started in the first.
    ENUM(PlayingStatus, NONE, PLAYINGTERM, CONFIRMTERM, BREAKTERM);

    class GuildQuestInfo final : public Object {
    public:
        /// A quest's combined id is its period's id times this, plus its number.
        static constexpr int QuestsPerPeriod = 1000;

        GuildQuestInfo(int iGuildQuestId, int iCurrQuestId, EQuestState eQuestState, int iCount);

        bool isComplete() const { return m_questData && m_iCurrCount >= m_questData->m_iQuestCount; }
        // `QUEST_NONE` and a negative count change nothing.
        void SetQuestState(EQuestState eQuestState);
        void SetCount(int iCount);

        Ref<const GuildQuestList> m_questData;
        int m_iCurrCount = 0;
        EQuestState m_eQuestState = EQuestState::QUEST_NONE;
        int m_iCurrQuestId = 0;
    };

    class QuestMember final : public Object {
    public:
        QuestMember(int64_t guid, int point) : lGuid(guid), iPoint(point) {}

        /// Adds the points, up to the period's limit.
        void SetPoint(int point);

        int64_t lGuid;
        int iPoint;
    };

    static constexpr float GUILD_QUEST_REFRESH_INTERVAL = 600;

    static inline DateTime s_dateGuildQuestRefresh;

    /// The period's `GuildQuestData` row.
    int m_iGuildQuestId = 0;
    List<Ref<QuestMember>> m_lstQuestMember;
    List<Ref<GuildQuestInfo>> m_lstQuestInfo;
    Ref<GuildQuestInfo> m_currQuestInfo;
    int m_iGuildQuestTotalPoint = 0;
    /// The most points that one member can contribute.
    int m_iLimitGainPoint = 0;
    /// From when the current quest may be cancelled.
    DateTime m_dateCancelTime;
    /// The end of the period.
    DateTime m_dateRemainGuildQuestTime;
    PlayingStatus m_ePlayingStatus = PlayingStatus::NONE;
    EventOnGuildQuest onGuildQuestUpdate;

    /// Asks the server, or brings the term up to date and raises the event while the last answer is fresh.
    void RefreshGuildQuest();
    void SetRemainGuildQuestTime(int iEndTime);
    void SetGuildQuestTerm();
    void SetQuestList(const List<S_MY_GUILD_QUEST_INFO>& lstQuests);
    void SetMemberQuestList(const List<S_MEMBER_QUEST_INFO>& lstMembers);
    /// The player's contribution, if the list has one.
    Ref<QuestMember> GetQuestMemberMine() const;
    /// Adds to the progress of the current quest.
    void SetUserQuestCount(int iCount);
    void UpdateQuestInfo(const P_GUILD_QUEST_CHANGED_INFO& serverQuestInfo);
    void ClearGuildQuestInfo();

    // ---- Buffs. An id that the table lacks is ignored. ----

    using S_GUILD_BUFF_LOG = P_GUILD_INFO_ACK::Types::S_GUILD_BUFF_LOG;
    using EventOnGuildBuffHistory = Event<const Ref<GuildBuffInfo>&>;

    static constexpr float GUILD_BUFF_INFO_INTERVAL = 300;

    /// The lobby has started once since the model was cleared.
    static inline bool IsLoginPhase = false;

    EventOnGuildBuffHistory onGuildBuffHistroy;

    /// Every buff, in the table's order.
    const Dictionary<int, Ref<GuildBuffInfo>>& dicGuildBuffInfoEnumerator();
    /// For each start of the lobby.
    static void RefreshGuildBuffInfo();
    /// False while the last reply is fresh.
    bool RefreshGuildBuffList();
    void ReceiveGuildBuffInfo(const P_GUILD_BUFF_INFO_ACK& ack);
    void ReceivedGuildBuffBuy(const P_GUILD_BUFF_BUY_ACK& ack);
    /// Any member can say anything in the chat, so a purchase announced there holds only until the game server's next
    /// list, which it asks for.
    void ReceivedGuildBuffAdd(const P_CHAT_GUILD_COMMAND& command);
    void SetGuildBuffHistory(const List<S_GUILD_BUFF_LOG>& lstLogs);
    void ClearGuildBuffInfo();
    void ClearGuildBuffHistory();

private:
    struct AnnouncedPurchase {
        int buffId = 0;
        std::string buyer;
        int endTime = 0;
    };

    void validateGuildBuffDic();
    /// Nothing for an unknown id.
    Ref<GuildBuffInfo> StartBuff(int buffID, int endTime);
    void addGuildBuff(std::string_view buffBuyUserNick, int buffID, int endTime);

    Dictionary<int, Ref<GuildBuffInfo>> m_dicGuildBuffInfo;
    /// Until the next list arrives.
    List<AnnouncedPurchase> m_announcedPurchases;
    float m_fNextGuildBuffInfoRealTime = 0;

    // ---- Trade ----
public:
    using TradeRequests = List<Ref<GuildTradeReqMemberInfo>>;
    using EventOnGuildTradeMyReqInfo = Event<const Ref<GuildTradeMyReqInfo>&>;
    using EventOnGuildTradeReqMembers = Event<const TradeRequests&>;
    /// The request, and how many of the item the player has left.
    using EventOnGuildTradeGiveOK = Event<const Ref<GuildTradeReqMemberInfo>&, int>;
    /// The reply, the request, the units collected, and how many the player has now.
    using EventOnGuildTradeRecvGetOK =
        Event<const P_GUILD_EXCHANGE_RECEIVE_ACK&, const Ref<GuildTradeMyReqInfo>&, int, int>;

    static constexpr float GUILD_TRADE_LIST_INTERVAL = 10;

    EventOnGuildTradeMyReqInfo onGuildTradeMyReqInfo;
    EventOnGuildTradeReqMembers onGuildTradeReqMembers;
    EventOnGuildTradeGiveOK onGuildTradeGiveOK;
    EventOnGuildTradeRecvGetOK onGuildTradeRecvGetOK;

    /// Nothing until the server has been asked.
    const Ref<GuildTradeMyReqInfo>& tradeMyReqInfo() const { return m_tradeMyReqInfo; }
    /// The other members' requests, the open ones first.
    const TradeRequests& tradeReqMemberList() const { return m_tradeReqMemberList; }
    /// False while the last list is fresh.
    bool RefreshGuildTradeList();
    /// Asks the server, and gives nothing, while the own request is not known.
    Ref<GuildTradeMyReqInfo> RefreshGuildTradeMyReq();
    void ReceivedGuildTradeList(const P_GUILD_EXCHANGE_LIST_ACK& ack);
    void ReceivedGuildTradeReqOK(const P_GUILD_EXCHANGE_REQUEST_ACK& ack);
    void ReceivedGuildTradeGiveOK(const P_GUILD_EXCHANGE_GIVE_ACK& ack);
    void ReceivedGuildTradeRecvGetOK(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack);
    void ClearGuildTradeInfo();

private:
    void sortTradeReqmemberList();

    Ref<GuildTradeMyReqInfo> m_tradeMyReqInfo;
    TradeRequests m_tradeReqMemberList;
    float m_fNextGuildTradeListRealTime = 0;
};

} // namespace orvex
