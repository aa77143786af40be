/*
 * Fills the league's ranking screen and the summary above each of its tabs. Choosing a tab sends a
 * request through DimWarManager and shows that tab's summary; the list itself is drawn when the
 * manager raises onRankers, to which the screen listens from OnCreate to OnDestroy. The three tabs
 * share one grid, one card for the player and one handler, so the latest answer replaces whatever
 * was listed. The league and total summaries fill themselves from the manager when shown, while
 * the friends' one needs the sorted list and is filled by the handler.
 */
#include "features/pvp/UIPanelDimWarRanking.h"

#include "features/pvp/UIItemDimWarRank.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "tables/records/versus/DWarRankData.h"
#include "tables/records/versus/DWarTopRankData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPanelDimWarRankingInfoItem, Component)
{
    FIELDS(m_eRankType, m_txtSeasonRemainTime, m_arCurrRewardItemIcon, m_compCurrRankInfo, m_txtNextGoal,
           m_arNextRewardItemIcon, m_compNextRankInfo);
}

REFLECT(UIPanelDimWarRanking, UIPanelWithHonorPoint)
{
    FIELDS(m_arToggle, m_objLeagueInfo, m_objFriendInfo, m_objTotalRankInfo, m_gridRankRoot, m_scrollRank,
           m_compMyRankInfo);
    METHODS(OnChangedToggleLeague, OnChangedToggleFriend, OnChangedToggleTotal);
}

// ---- A tab's summary ----

void UIPanelDimWarRankingInfoItem::SetActive(bool bOn)
{
    node()->SetActive(bOn);
    if (bOn)
        InitRankInfo();
}

// Switches the three parts of the goal together, so that a player with nothing above them does not
// keep the goal of an earlier filling. Both callers pass false; the parts come back one by one
// where they are filled.
void UIPanelDimWarRankingInfoItem::ShowNextGoal(bool bShow)
{
    if (const Handle<UIItemIcon> icon = m_arNextRewardItemIcon.Get(0))
        icon->SetActive(bShow);
    m_txtNextGoal->SetActive(bShow);
    m_compNextRankInfo->SetActive(bShow);
}

// A FRIEND summary matches neither branch and stays as it is, because its numbers depend on the
// friends' list. SetFriendRankInfo writes them once that list has come.
void UIPanelDimWarRankingInfoItem::InitRankInfo()
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    if (m_eRankType == RANKING_TYPE::LEAGUE)
        InitLeagueRankInfo(*league);
    else if (m_eRankType == RANKING_TYPE::TOTAL)
        InitTotalRankInfo(*league);
}

void UIPanelDimWarRankingInfoItem::InitLeagueRankInfo(DimWarManager& league)
{
    m_compCurrRankInfo->InitMyDimWarRankInfo(league.leagueId());
    if (const Handle<UIItemIcon> current = m_arCurrRewardItemIcon.Get(0)) {
        const auto row = DWarRankData::GetRankData(league.leagueId());
        if (!row) {
            current->SetActive(false);
        } else if (row->m_iSeasonRewardCrystal > 0) {
            current->SetActive(true);
            current->InitReward(ERewardType::RW_GEM, 0, row->m_iSeasonRewardCrystal);
        }
    }

    // The next league is the present number plus 1, so from league 4 the row of 5 is looked up.
    // Without such a row there is nothing to aim for and the goal is hidden.
    const auto next = DWarRankData::GetRankData(ELeagueId(ToInt(league.leagueId()) + 1));
    if (!next) {
        ShowNextGoal(false);
        return;
    }
    const Ref<DimWarUser> threshold = DimWarUser::GetMyDimWarUserInfo();
    threshold->SetPoint(next->m_iRankPoint);
    m_compNextRankInfo->SetActive(true);
    m_compNextRankInfo->InitDimWarRanker(threshold);
    // The [0] reads below need an entry in the list. Without one the goal's text is skipped as
    // well.
    if (m_arNextRewardItemIcon.IsEmpty())
        return;
    m_txtNextGoal->SetActive(true);
    // The gap is taken from the manager's points: with 1500 required and 1320 held, the text gets
    // 180.
    m_txtNextGoal->text(
        StringData::FormatLocalizedString("STRING_CODE_DIMWAR_GOAL_NEED_POINT", next->m_iRankPoint - league.point()));
    if (next->m_iSeasonRewardCrystal >= 1 && m_arNextRewardItemIcon[0]) {
        m_arNextRewardItemIcon[0]->SetActive(true);
        m_arNextRewardItemIcon[0]->InitReward(ERewardType::RW_GEM, 0, next->m_iSeasonRewardCrystal);
    }
}

void UIPanelDimWarRankingInfoItem::InitTotalRankInfo(DimWarManager& league)
{
    m_compCurrRankInfo->InitMyDimWarRankInfo(ELeagueId::NONE);
    // Both reward icons show this one item and differ only in the count, which comes from the
    // band. With an id of 0 or below neither is filled.
    const int piece = league.SelectedRewardKestrelPieceId();
    if (const Handle<UIItemIcon> current = m_arCurrRewardItemIcon.Get(0)) {
        const auto bracket = DWarTopRankData::GetTopRankData(league.rank(), league.userCount(), false);
        if (!bracket) {
            current->SetActive(false);
        } else if (piece > 0) {
            current->SetActive(true);
            current->InitItemData(piece, bracket->m_iRewardPieceCount);
        }
    }

    // The last argument picks the band: false, above, asks for the one the player stands in, true
    // for the one over it.
    const auto upper = DWarTopRankData::GetTopRankData(league.rank(), league.userCount(), true);
    if (!upper) {
        ShowNextGoal(false);
        return;
    }
    // The band above is no one's standing: its card, shown and never filled, stood empty with a blank portrait. The
    // goal's text names the band.
    m_compNextRankInfo->SetActive(false);
    if (m_arNextRewardItemIcon.IsEmpty())
        return;
    m_txtNextGoal->SetActive(true);
    m_txtNextGoal->text(StringData::GetLocalizedString(upper->m_szName));
    if (piece > 0 && m_arNextRewardItemIcon[0]) {
        m_arNextRewardItemIcon[0]->SetActive(true);
        m_arNextRewardItemIcon[0]->InitItemData(piece, upper->m_iRewardPieceCount);
    }
}

// Expects the player's entry with its rank among the friends already set, and the entry just
// before it in the sorted list, or null when the player is first.
void UIPanelDimWarRankingInfoItem::SetFriendRankInfo(const Ref<DimWarUser>& myInfo, const Ref<DimWarUser>& friendInfo)
{
    if (!myInfo || !DimWarManager::IsInstantiated())
        return;
    m_compCurrRankInfo->InitMyDimWarRankInfo(DimWarManager::Instance()->leagueId());
    m_compCurrRankInfo->SetFriendRankListMyInfo(myInfo->rank());
    const bool hasAbove = friendInfo != nullptr;
    m_txtNextGoal->SetActive(hasAbove);
    m_compNextRankInfo->SetActive(hasAbove);
    if (!hasAbove)
        return;
    // A friend at 980 points and a player at 900 give 80.
    m_txtNextGoal->text(
        StringData::FormatLocalizedString("STRING_CODE_DIMWAR_GOAL_NEED_POINT", friendInfo->point() - myInfo->point()));
    m_compNextRankInfo->InitDimWarRanker(friendInfo);
}

void UIPanelDimWarRankingInfoItem::OnUpdate()
{
    UpdateLeagueRemainTime();
}

void UIPanelDimWarRankingInfoItem::UpdateLeagueRemainTime()
{
    // This runs on each update, so the text is built only while the label can be seen.
    if (!m_txtSeasonRemainTime || !m_txtSeasonRemainTime->node()->activeInHierarchy())
        return;
    const int seconds = Math::TruncateToInt(OrvexRPGNetwork::currentServerRemainSecondsWeek());
    m_txtSeasonRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
}

// ---- The screen ----

void UIPanelDimWarRanking::OnCreate()
{
    UIPanelWithHonorPoint::OnCreate();
    if (const auto league = DimWarManager::Instance())
        league->onRankers.Add(this, &UIPanelDimWarRanking::OnReceivedLeagueRankers);
}

void UIPanelDimWarRanking::OnDestroy()
{
    // The manager may be gone before the screen is, so it is asked for only while it exists.
    if (DimWarManager::IsInstantiated())
        DimWarManager::Instance()->onRankers.Remove(this, &UIPanelDimWarRanking::OnReceivedLeagueRankers);
    UIPanelWithHonorPoint::OnDestroy();
}

void UIPanelDimWarRanking::OnStart()
{
    UIPanelWithHonorPoint::OnStart();
    if (!UserManager::DidTutorialKind(TUTORIAL_KIND::DWAR_RANKING))
        HubServices::SetTutorialLobby(TUTORIAL_KIND::DWAR_RANKING);
}

void UIPanelDimWarRanking::ClearInfo()
{
    for (int i = 0; i < m_arToggle.Count(); ++i) {
        if (m_arToggle[i] && m_arToggle[i]->node()->activeSelf())
            m_arToggle[i]->isOn(i == 0);
    }
    // Mended: a first tab that was on already ran no handler, so a ranking opened again summarised the standing and
    // the language of its first opening.
    if (m_objLeagueInfo && m_objLeagueInfo->node()->activeSelf())
        m_objLeagueInfo->InitRankInfo();
    // Run by hand, since a toggle that was already off reports no change and its summary would
    // stay on view. With false they only hide and send no request.
    OnChangedToggleTotal(false);
    OnChangedToggleFriend(false);
}

void UIPanelDimWarRanking::InitLeagueInfo()
{
    if (DimWarManager::IsInstantiated())
        DimWarManager::Instance()->RequestLeagueRankers(DimWarManager::Instance()->leagueId());
}

void UIPanelDimWarRanking::InitFriendInfo()
{
    if (DimWarManager::IsInstantiated())
        DimWarManager::Instance()->RequestFriendRankers();
}

void UIPanelDimWarRanking::InitTotalRankInfo()
{
    if (DimWarManager::IsInstantiated())
        DimWarManager::Instance()->RequestTopRankers();
}

void UIPanelDimWarRanking::InitRankingInfo()
{
    ClearInfo();
    InitLeagueInfo();
}

void UIPanelDimWarRanking::OnChangedToggleLeague(bool isOn)
{
    if (isOn)
        InitLeagueInfo();
    m_objLeagueInfo->SetActive(isOn);
}

void UIPanelDimWarRanking::OnChangedToggleFriend(bool isOn)
{
    if (isOn)
        InitFriendInfo();
    m_objFriendInfo->SetActive(isOn);
}

void UIPanelDimWarRanking::OnChangedToggleTotal(bool isOn)
{
    if (isOn)
        InitTotalRankInfo();
    m_objTotalRankInfo->SetActive(isOn);
}

void UIPanelDimWarRanking::OnReceivedLeagueRankers(const Ref<DimWarManager::LeagueRankers>& rankerInfo)
{
    if (!m_gridRankRoot)
        return;
    // Cleared before the answer is tested, so that one without rankers leaves an empty list and
    // not the rows of the previous tab.
    m_gridRankRoot->ClearItems();
    if (!rankerInfo)
        return;
    const bool isFriendRanking = rankerInfo->leagueId() == ELeagueId::FRIEND;
    m_compMyRankInfo->InitMyDimWarRankInfo(rankerInfo->leagueId());

    List<Ref<DimWarUser>> rankers = rankerInfo->rankers();
    if (isFriendRanking) {
        // The player has to join before the sort to get a place. The key is the negated points, so
        // the highest comes first: friends at 300 and 400 and a player at 500 are ranked player 1,
        // then 400 as 2 and 300 as 3.
        rankers.Add(DimWarUser::GetMyDimWarUserInfo());
        rankers.SortBy([](const Ref<DimWarUser>& user) { return user ? -user->point() : 0; });
        for (int i = 0; i < rankers.Count(); ++i) {
            if (rankers[i])
                rankers[i]->SetRank(i + 1);
        }
    }

    // Trails the loop by one valid entry. When the player's own entry is reached it holds the
    // friend one place higher, or null if the player leads, and SetFriendRankInfo then hides the
    // goal.
    Ref<DimWarUser> above;
    for (const Ref<DimWarUser>& ranker : rankers) {
        if (!ranker)
            continue;
        if (ranker->Guid() == UserManager::UserNo() && m_compMyRankInfo && isFriendRanking) {
            m_compMyRankInfo->SetFriendRankListMyInfo(ranker->rank());
            m_objFriendInfo->SetFriendRankInfo(ranker, above);
        }
        if (const auto row = m_gridRankRoot->CreateItem<UIItemDimWarRank>())
            row->InitDimWarRanker(ranker);
        above = ranker;
    }
    StartRoutine(_InitScroll(m_scrollRank));
}

Routine UIPanelDimWarRanking::_InitScroll(Handle<Scrollbar> scrollBar)
{
    // The rows were created just before this routine started, so the bar is set to its end value
    // of 1 only after two frames have finished with them. The handle is tested after the waits
    // because the screen may have closed meanwhile.
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (scrollBar)
        scrollBar->value(1);
}

} // namespace orvex
