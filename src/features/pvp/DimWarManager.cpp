/*
 * Keeps the player's league week on the client: standing, daily rewards, own decks, opponents and
 * ranking lists. The Request methods answer from what is cached where they can, by raising the
 * matching event, and otherwise send a request whose result comes in through the Set methods,
 * which store it and then notify. Timestamps from the server clock decide when the basic info,
 * daily rewards and rankings are stale. A new week clears all but the decks and asks again; a
 * logout drops the decks too.
 */
#include "features/pvp/DimWarManager.h"

#include "assets/DeckSaveData.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/versus/DWarRankData.h"
#include "tables/records/versus/DWarRewardKestrelData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

/// The battles that each `EDimWarDayRewardType` takes.
constexpr std::array DailyRewardBattles = {2, 5, 10};
/// A week id ends in the two digits of the week of the year.
constexpr int WeekIdYear = 100;

} // namespace

REFLECT(DimWarManager, Component) {}

void DimWarManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &DimWarManager::OnLogOut);
}

void DimWarManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &DimWarManager::OnLogOut);
}

// ---- The week ----

bool DimWarManager::IsDimWarAvailable()
{
    return UserManager::IsDimWarAvailable();
}

int DimWarManager::GetTopLeagueGradePoint() const
{
    const auto league = DWarRankData::GetRankData(eTopLeague());
    return league ? league->m_iRankPoint : 0;
}

void DimWarManager::leagueId(ELeagueId value)
{
    // The new value is stored before the event goes out, so a listener that reads the manager sees
    // it; setting the same value again raises nothing.
    if (std::exchange(m_eLeagueID, value) != value)
        onLeagueId.Raise(value);
}

void DimWarManager::SetRefreshTime(DateTime dateRefresh)
{
    m_dateRefreshEndTime = dateRefresh.AddSeconds(VornDefines::DEFINE_VS_DWAR_BATTLELIST_REFRESHTIME);
}

void DimWarManager::RequestBasicInfo()
{
    // After ClearBaseInfo the timestamp is DateTime::MinValue, so the next call goes to the
    // server. While the info is fresh, the call instead offers the season reward choice to a
    // player who has finished the lobby tutorial and has not picked yet.
    if (ServerClock::currentServerTime > m_dateUpdatedBasicInfo.AddSeconds(BASIC_INFO_REFRESH_INTERVAL))
        return OrvexRPGNetwork::Instance()->SEND_P_DIM_WAR_INFO_REQ(UserManager::UserNo());
    if (TutorialLobby::s_bLobbyTutorialFinished && m_iSelectedRewardKestrelPieceId == 0)
        ShowSeasonRewardSelectPopup();
}

void DimWarManager::ReceivedBasicInfo()
{
    // The daily reward timestamp moves too, so RefreshDailyRewardInfo measures the next daily
    // reset from this reply.
    m_dateUpdatedBasicInfo = m_dateLastReceivedDailyReward = ServerClock::currentServerTime;
}

void DimWarManager::ClearBaseInfo()
{
    m_dateUpdatedBasicInfo = m_dateRefreshEndTime = DateTime::MinValue;
    m_iWeekId = m_iSelectedRewardKestrelPieceId = 0;
    m_eRewardRecvState = ERewardRecvState::RRS_NOT_RECV;
    // Written directly, not through leagueId(), so onLeagueId is not raised by a reset; the reward
    // state above is likewise reset without its event.
    m_eLeagueID = ELeagueId::NONE;
    for (ObInt* count :
         {&m_iPoint, &m_iWin, &m_iLose, &m_iWinning, &m_iRefreshCount, &m_iLeagueRank, &m_iUserCount, &m_iRank})
        count->Value(0);
}

void DimWarManager::ClearWeek()
{
    ClearDailyRewardInfo();
    ClearBaseInfo();
    ClearEnemies();
    ClearRankers();
}

void DimWarManager::RefreshNewWeek()
{
    // Clearing has to come first: it resets the timestamp that would otherwise let
    // RequestBasicInfo skip the request.
    ClearWeek();
    RequestBasicInfo();
}

void DimWarManager::OnLogOut()
{
    ClearWeek();
    ClearDeck();
}

// ---- Rewards ----

void DimWarManager::rewardRecvState(ERewardRecvState value)
{
    if (std::exchange(m_eRewardRecvState, value) != value)
        onRewardRecvState.Raise(value);
}

int DimWarManager::RewardKestrelRotationNo() const
{
    // Evaluated left to right: week id 202407 gives week 7, and with 5 reward records 7 % 5 + 1 =
    // 3. The result runs from 1 to the record count; the max avoids a division by zero on an empty
    // table and yields 1.
    return m_iWeekId % WeekIdYear % std::max(DWarRewardKestrelData::dataDictionary().Count(), 1) + 1;
}

void DimWarManager::ShowSeasonRewardSelectPopup()
{
    if (const auto picker = UIWindowManager::Open<UIPopupKestrelSelect>(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME))
        picker->InitDimWarRewardKestrelSelect();
}

int DimWarManager::GetDailyRewardConditionCount(EDimWarDayRewardType eType)
{
    // The cast turns a negative type into a huge index, so one comparison rejects both ends of the
    // range with 0. Type 1 takes 5 battles.
    return size_t(eType) < DailyRewardBattles.size() ? DailyRewardBattles[size_t(eType)] : 0;
}

void DimWarManager::SetClaimedRewards(int bits)
{
    // Bit n stands for reward type n: 5 (binary 101) marks types 0 and 2 as claimed and type 1 as
    // open. Unclaimed types get an explicit false, so the dictionary is never empty afterwards.
    for (size_t type = 0; type < DailyRewardBattles.size(); ++type)
        m_dicDailyRewardState.Set(EDimWarDayRewardType(type), (bits >> type & 1) != 0);
}

void DimWarManager::SetDailyRewardReceiveState(int iState)
{
    SetClaimedRewards(iState);
    if (m_dicDailyRewardState.Values().Contains(true))
        m_dateLastReceivedDailyReward = ServerClock::currentServerTime;
    onDailyReward.Raise();
}

void DimWarManager::SetDailyRewardReceived(EDimWarDayRewardType eType)
{
    // Empty means that no claim state has been set yet, and a single claim is not recorded on its
    // own.
    if (m_dicDailyRewardState.IsEmpty())
        return;
    m_dicDailyRewardState.Set(eType, true);
    m_dateLastReceivedDailyReward = ServerClock::currentServerTime;
    onDailyReward.Raise();
}

void DimWarManager::RefreshDailyRewardInfo()
{
    if (ServerClock::IsDailyRefresh(m_dateLastReceivedDailyReward))
        ClearDailyRewardInfo();
}

void DimWarManager::ClearDailyRewardInfo()
{
    SetClaimedRewards(0);
    m_iDailyPlayCount.Value(0);
}

// ---- Decks ----

Ref<AttackDeck> DimWarManager::GetAttackDeck()
{
    if (!m_deckAttack) {
        m_deckAttack = MakeRef<AttackDeck>();
        // Without a saved deck, RequestEditDeck both stores the default team and applies it, so
        // the next launch finds a saved one.
        if (const auto saved = Vorn5DataManager::LoadClientDeck(m_deckAttack->deckNo(), false)) {
            m_deckAttack->SetDeck(saved);
        } else {
            m_deckAttack->RequestEditDeck(DeckSaveData::CreateDefaultData());
            // A newcomer has no defence deck either, and the reply that says so sets one up.
            GetDefenceDeck();
        }
    }
    m_deckAttack->CheckSpecialSkillCondition();
    return m_deckAttack;
}

Ref<DefenceDeck> DimWarManager::GetDefenceDeck()
{
    if (!m_deckDefence) {
        // The deck is kept before the reply arrives, so repeated calls do not send the request
        // again. Callers get it still unfilled and learn of its contents through its change
        // notice.
        m_deckDefence = MakeRef<DefenceDeck>();
        OrvexRPGNetwork::Instance()->SEND_P_DIM_WAR_DEFENCE_DECK_REQ(UserManager::UserNo());
    }
    return m_deckDefence;
}

void DimWarManager::ClearDeck()
{
    m_deckAttack = nullptr;
    m_deckDefence = nullptr;
}

// ---- Opponents and rankings ----

void DimWarManager::RequestEnemies()
{
    // A single stored opponent is enough to stop further requests, until ClearEnemies empties the
    // list.
    if (m_lstEnemies.IsEmpty())
        NetworkManager::RequestDimWarEnemies(m_iWeekId);
    else
        onEnemies.Raise(m_lstEnemies);
}

void DimWarManager::SetEnemyUser(int iEnemyNo, const S_DIM_WAR_ENEMY& enemyInfo, bool bNotice)
{
    m_lstEnemies.Set(iEnemyNo, DimWarUser::CreateDimWarUser(enemyInfo, iEnemyNo));
    // A caller that stores several opponents can pass false for all but the last, so that
    // listeners get the full list once.
    if (bNotice)
        onEnemies.Raise(m_lstEnemies);
}

bool DimWarManager::LeagueRankers::isExpired() const
{
    return m_dateExpireTime <= ServerClock::currentServerTime;
}

void DimWarManager::LeagueRankers::SetRankers(const List<S_RANKER>& lstRankers)
{
    m_dateExpireTime = ServerClock::currentServerTime.AddSeconds(REFRESH_TIME);
    m_lstRankers.Clear();
    for (const S_RANKER& ranker : lstRankers) {
        // Entries for which no user can be created are left out, so the list may be shorter than
        // the reply.
        if (const auto user = DimWarUser::CreateDimWarUser(ranker))
            m_lstRankers.Add(user);
    }
}

void DimWarManager::RequestLeagueRankers(ELeagueId eLeagueId)
{
    if (const auto cached = m_dicRankLists.Get(eLeagueId); cached && !cached->isExpired())
        return onRankers.Raise(cached);

    const auto network = OrvexRPGNetwork::Instance();
    switch (eLeagueId) {
    case ELeagueId::NONE: return network->SEND_P_DIM_WAR_TOP_RANK_REQ();
    // There is no ranking request for friends: the friend list is fetched, and SetFriendRankers
    // derives the ranking from it.
    case ELeagueId::FRIEND: return network->SEND_P_FRIEND_LIST_REQ(UserManager::UserNo());
    default: return network->SEND_P_DIM_WAR_LEAGUE_TOP_RANK_REQ(eLeagueId);
    }
}

void DimWarManager::SetLeagueRankers(ELeagueId eLeagueId, const List<S_RANKER>& lstRankers)
{
    // An existing list object is kept and refilled, so whoever already holds a reference to it
    // sees the new rankers.
    m_dicRankLists.TryAdd(eLeagueId, MakeRef<LeagueRankers>(eLeagueId));
    const Ref<LeagueRankers> ranking = m_dicRankLists[eLeagueId];
    ranking->SetRankers(lstRankers);
    onRankers.Raise(ranking);
}

void DimWarManager::SetFriendRankers(const List<S_FRIEND>& lstFriends)
{
    List<S_FRIEND> ranked = lstFriends.FindAll(
        [](const S_FRIEND& entry) { return entry.State() == EFriendState::FS_FRIEND && entry.DimwarPoint() > 0; });
    // The negated points sort the highest first. Points of 50, 80, 0 and 50 become 80, 50, 50 with
    // ranks 1, 2 and 3: the 0 was filtered out above, and equal points still get different ranks.
    ranked.SortBy([](const S_FRIEND& entry) { return -entry.DimwarPoint(); });

    List<S_RANKER> rankers;
    for (const S_FRIEND& entry : ranked) {
        auto ranker = S_RANKER::CreateBuilder().SetBasicInfo(entry.BasicInfo()).SetPoint(entry.DimwarPoint());
        // The count is read before the entry is added, hence the + 1 for ranks that start at 1.
        rankers.Add(ranker.SetRank(rankers.Count() + 1).Build());
    }
    SetLeagueRankers(ELeagueId::FRIEND, rankers);
}

} // namespace orvex
