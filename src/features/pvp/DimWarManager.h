#pragma once

#include "features/pvp/DimWarUser.h"
#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/SortedList.h"

namespace orvex {

/// The player's week in the league, both decks, the three opponents and the rankings that were fetched.
class DimWarManager final : public SingletonComponent<DimWarManager> {
public:
    static void Describe(Type<DimWarManager>& type);

    using DimWarDeck = orvex::DimWarDeck;
    using AttackDeck = orvex::AttackDeck;
    using DefenceDeck = orvex::DefenceDeck;
    using OthersDeck = orvex::OthersDeck;
    /// By number, 1 to 3. An entry may be empty.
    using Enemies = SortedList<int, Ref<DimWarUser>>;

    /// A ranking, and how long it stays good.
    class LeagueRankers final : public Object {
    public:
        static constexpr float REFRESH_TIME = 900;

        explicit LeagueRankers(ELeagueId eLeagueId) : m_eLeagueId(eLeagueId) {}

        ELeagueId leagueId() const { return m_eLeagueId; }
        const List<Ref<DimWarUser>>& rankers() const { return m_lstRankers; }
        bool isExpired() const;
        void SetRankers(const List<S_RANKER>& lstRankers);

    private:
        ELeagueId m_eLeagueId;
        List<Ref<DimWarUser>> m_lstRankers;
        DateTime m_dateExpireTime;
    };

    static constexpr float BASIC_INFO_REFRESH_INTERVAL = 3600;

    Event<ERewardRecvState> onRewardRecvState;
    Event<ELeagueId> onLeagueId;
    Event<> onDailyReward;
    Event<const Enemies&> onEnemies;
    Event<const Ref<LeagueRankers>&> onRankers;

    // The week

    /// `UserManager::IsDimWarAvailable`, which screens of other features ask.
    static bool IsDimWarAvailable();
    bool isInitialized() const { return m_dateUpdatedBasicInfo != DateTime::MinValue; }
    int weekId() const { return m_iWeekId; }
    void weekId(int value) { m_iWeekId = value; }
    ObInt& point() { return m_iPoint; }
    ObInt& win() { return m_iWin; }
    ObInt& lose() { return m_iLose; }
    /// The current run of wins.
    ObInt& winning() { return m_iWinning; }
    /// Paid refreshes of the opponents.
    ObInt& refreshCount() { return m_iRefreshCount; }
    ObInt& leagueRank() { return m_iLeagueRank; }
    ObInt& userCount() { return m_iUserCount; }
    ObInt& rank() { return m_iRank; }
    ObInt& topLeague() { return m_iTopLeague; }
    ELeagueId eTopLeague() const { return ELeagueId(m_iTopLeague.Value()); }
    int GetTopLeagueGradePoint() const;
    ELeagueId leagueId() const { return m_eLeagueID; }
    void leagueId(ELeagueId value);
    /// When the opponents can next be refreshed for free.
    DateTime dateRefreshEndTime() const { return m_dateRefreshEndTime; }
    /// Takes the moment at which the wait began.
    void SetRefreshTime(DateTime dateRefresh);
    // The league has no wait between battles, so this time is not kept.
    DateTime dateLastBattleEndTime() const { return DateTime::MinValue; }
    void SetLastBattleTime(DateTime) {}

    /// Asks the server when the state is stale; otherwise has the player choose the season's reward, if that is due.
    void RequestBasicInfo();
    void ReceivedBasicInfo();
    void ClearBaseInfo();
    /// Forgets all but the decks and the top league, and asks for the new week.
    void RefreshNewWeek();
    void OnLogOut();

    // Rewards

    ERewardRecvState rewardRecvState() const { return m_eRewardRecvState; }
    void rewardRecvState(ERewardRecvState value);
    /// The `DWarRewardKestrelData` row on offer this week.
    int RewardKestrelRotationNo() const;
    /// 0 until one is chosen.
    int SelectedRewardKestrelPieceId() const { return m_iSelectedRewardKestrelPieceId; }
    void SelectedRewardKestrelPieceId(int value) { m_iSelectedRewardKestrelPieceId = value; }
    void ShowSeasonRewardSelectPopup();

    /// The battles of one day that a reward takes.
    static int GetDailyRewardConditionCount(EDimWarDayRewardType eType);
    ObInt& DailyPlayCount() { return m_iDailyPlayCount; }
    /// Whether each was claimed today. Empty until the state is known.
    const Dictionary<EDimWarDayRewardType, bool>& DailyRewardState() const { return m_dicDailyRewardState; }
    DateTime dateLastReceivedDailyReward() const { return m_dateLastReceivedDailyReward; }
    void SetLastReceivedDailyRewardTime(DateTime time) { m_dateLastReceivedDailyReward = time; }
    /// One bit for each reward that was claimed.
    void SetDailyRewardReceiveState(int iState);
    void SetDailyRewardReceived(EDimWarDayRewardType eType);
    /// Starts over when the day has changed.
    void RefreshDailyRewardInfo();
    void ClearDailyRewardInfo();

    // Decks

    Ref<AttackDeck> GetAttackDeck();
    /// Empty until the reply to the request that the first call makes.
    Ref<DefenceDeck> GetDefenceDeck();
    void ClearDeck();

    // Opponents and rankings. A request is answered through the event, at once when the answer is at hand.

    const Enemies& listEnemies() const { return m_lstEnemies; }
    Ref<DimWarUser> GetEnemyUser(int iEnemyNo) const { return m_lstEnemies.Get(iEnemyNo); }
    void RequestEnemies();
    void SetEnemyUser(int iEnemyNo, const S_DIM_WAR_ENEMY& enemyInfo, bool bNotice);
    void ClearEnemies() { m_lstEnemies.Clear(); }

    void RequestLeagueRankers(ELeagueId eLeagueId);
    void RequestTopRankers() { RequestLeagueRankers(ELeagueId::NONE); }
    void RequestFriendRankers() { RequestLeagueRankers(ELeagueId::FRIEND); }
    void SetLeagueRankers(ELeagueId eLeagueId, const List<S_RANKER>& lstRankers);
    void SetTopRankers(const List<S_RANKER>& lstRanker) { SetLeagueRankers(ELeagueId::NONE, lstRanker); }
    /// Ranks the accepted friends that have points.
    void SetFriendRankers(const List<S_FRIEND>& lstFriends);
    void ClearRankers() { m_dicRankLists.Clear(); }

private:
    void OnAwake() override;
    void OnQuit() override;
    void ClearWeek();
    void SetClaimedRewards(int bits);

    DateTime m_dateUpdatedBasicInfo;
    int m_iWeekId = 0;
    ObInt m_iPoint, m_iWin, m_iLose, m_iWinning, m_iRefreshCount, m_iDailyPlayCount;
    ObInt m_iLeagueRank, m_iUserCount, m_iRank, m_iTopLeague;
    ERewardRecvState m_eRewardRecvState = ERewardRecvState::RRS_NOT_RECV;
    ELeagueId m_eLeagueID = ELeagueId::NONE;
    DateTime m_dateRefreshEndTime;
    DateTime m_dateLastReceivedDailyReward;
    Dictionary<EDimWarDayRewardType, bool> m_dicDailyRewardState;
    int m_iSelectedRewardKestrelPieceId = 0;
    Ref<AttackDeck> m_deckAttack;
    Ref<DefenceDeck> m_deckDefence;
    Enemies m_lstEnemies;
    Dictionary<ELeagueId, Ref<LeagueRankers>> m_dicRankLists;
};

} // namespace orvex
