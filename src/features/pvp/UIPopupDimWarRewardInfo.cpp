/*
 * Builds three tabs of reward lists and the rows within them. The caller runs InitRewardInfo,
 * which gathers the league table once, resets the tabs and fills the overall ranking; the other
 * two lists are filled when their toggle turns on. Both league tabs share one fill method, which
 * leaves the row count and the player's row number in members for the scroll routine started right
 * after it. Rows fill themselves from a table record, and the daily amounts depend on the running
 * honor event, so the popup listens for event changes while it is enabled.
 */
#include "features/pvp/UIPopupDimWarRewardInfo.h"

#include "features/pvp/DimWarManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/versus/DWarRankData.h"
#include "tables/records/versus/DWarTopRankData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupDimWarRewardInfo, UIPopupWindowBase)
{
    FIELDS(m_arToggle, m_objDailyInfo, m_objLeagueInfo, m_objTotalRankInfo, m_gridDailyRewardRoot, m_scrollDailyReward,
           m_objEventBonus, m_gridLeagueRewardRoot, m_scrollLeagueReward, m_gridTotalRankRewardRoot,
           m_scrollTotalRankReward, m_topRankItem1, m_topRankItem2, m_topRankItem3);
    METHODS(OnChangedToggleTotal, OnChangedToggleDaily, OnChangedToggleLeague);
}

REFLECT(UIPopupDimWarRankInfoItem, Component)
{
    FIELDS(m_imgLeagueIcon, m_txtLeagueName, m_txtLeaguePoint, m_txtSeasonStartPoint, m_arRewardIcon,
           m_objFirstRewardCheck1, m_objFirstRewardCheck2, m_objMyRank);
}

REFLECT(UIPopupDimWarRankTopItem, Component)
{
    FIELDS(m_txtRankTitle, m_txtRankRate, m_compItemIcon, m_objMyRank);
}

namespace {

constexpr EInGameEventType HonorEvent = EInGameEventType::EET_DIM_WAR_HONOR;

/// The honor of a day's step, raised by the running honor event.
int DailyHonor(int iBase)
{
    const auto events = InGameEventManager::Instance();
    if (!events->HasInGameEvent(HonorEvent))
        return iBase;
    // Rounds up, so a fraction of a point goes to the player: a base of 25 at a rate of 1.5 gives
    // 37.5 and shows 38.
    return Math::CeilToInt(float(iBase) * events->GetIngameEventData(HonorEvent).GetBonusRate());
}

} // namespace

// ---- The popup ----

void UIPopupDimWarRewardInfo::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this,
                                                                     &UIPopupDimWarRewardInfo::OnUpdateInGameEvent);
}

void UIPopupDimWarRewardInfo::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.Remove(this,
                                                                    &UIPopupDimWarRewardInfo::OnUpdateInGameEvent);
}

void UIPopupDimWarRewardInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
}

void UIPopupDimWarRewardInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

void UIPopupDimWarRewardInfo::InitRewardInfo()
{
    // The table is gathered on the first call only; a second pass would add every league to the
    // list again.
    if (!m_bIsSorted) {
        m_bIsSorted = true;
        for (const auto& [id, row] : DWarRankData::dataDictionary()) {
            if (row)
                _lstSortedRankData.Add(row);
        }
        // Negated ids sort in descending order, so ids 1, 2, 3 are listed as 3, 2, 1.
        _lstSortedRankData.SortBy([](const Ref<const DWarRankData>& row) { return -row->TID; });
    }
    ClearInfo();
    InitTotalRankInfo();
}

void UIPopupDimWarRewardInfo::ClearInfo()
{
    for (int i = 0; i < m_arToggle.Count(); ++i) {
        // Hidden toggles keep their state; of the shown ones only index 0 ends up on.
        if (m_arToggle[i] && m_arToggle[i]->node()->activeSelf())
            m_arToggle[i]->isOn(i == 0);
    }
    OnChangedToggleDaily(false);
    OnChangedToggleLeague(false);
}

void UIPopupDimWarRewardInfo::OnChangedToggleTotal(bool isOn)
{
    // The list is rebuilt on each opening of the tab, while turning it off merely hides the panel.
    if (isOn)
        InitTotalRankInfo();
    m_objTotalRankInfo->SetActive(isOn);
}

void UIPopupDimWarRewardInfo::OnChangedToggleDaily(bool isOn)
{
    if (isOn)
        InitDailyInfo();
    m_objDailyInfo->SetActive(isOn);
}

void UIPopupDimWarRewardInfo::OnChangedToggleLeague(bool isOn)
{
    if (isOn)
        InitLeagueInfo();
    m_objLeagueInfo->SetActive(isOn);
}

void UIPopupDimWarRewardInfo::InitTotalRankInfo()
{
    if (!m_gridTotalRankRewardRoot)
        return;
    m_gridTotalRankRewardRoot->ClearItems();
    const List<Handle<UIPopupDimWarRankTopItem>> fixed = {m_topRankItem1, m_topRankItem2, m_topRankItem3};
    for (const auto& [id, row] : DWarTopRankData::dataDictionary()) {
        if (!row)
            continue;
        // Ids 1 to 3 belong to the three fixed items, at index id - 1; a row with another id, such
        // as 4, gets an item in the grid.
        if (id >= 1 && id <= fixed.Count()) {
            if (const auto item = fixed[id - 1])
                item->InitItem(row);
        } else if (const auto item = m_gridTotalRankRewardRoot->CreateItem<UIPopupDimWarRankTopItem>()) {
            item->InitItem(row);
        }
    }
    StartRoutine(_InitScroll(m_scrollTotalRankReward));
}

void UIPopupDimWarRewardInfo::FillLeagueList(const Handle<UIGridRoot>& grid, REWARD_TYPE eType)
{
    // Zeroed before the early return, so that _InitScroll goes to the top when no list was built.
    m_iTotalItemCount = m_iMyRankNum = 0;
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    const auto mine = DWarRankData::GetRankData(int(league->point()));
    const int topPoint = league->GetTopLeagueGradePoint();
    for (const auto& row : _lstSortedRankData) {
        if (!row)
            continue;
        // Matched by table id; when no league fits the player's points, no row is marked and
        // m_iMyRankNum stays 0.
        const bool isMine = mine && mine->TID == row->TID;
        if (const auto item = grid->CreateItem<UIPopupDimWarRankInfoItem>())
            item->InitItem(row, eType, topPoint, isMine);
        ++m_iTotalItemCount;
        // Counted from one, because zero tells the scroll routine that the player is in no row.
        if (isMine)
            m_iMyRankNum = m_iTotalItemCount;
    }
}

void UIPopupDimWarRewardInfo::InitDailyInfo()
{
    if (!m_gridDailyRewardRoot)
        return;
    m_gridDailyRewardRoot->ClearItems();
    m_objEventBonus->SetActive(InGameEventManager::Instance()->HasInGameEvent(HonorEvent));
    FillLeagueList(m_gridDailyRewardRoot, REWARD_TYPE::DAILY);
    StartRoutine(_InitScroll(m_scrollDailyReward));
}

void UIPopupDimWarRewardInfo::InitLeagueInfo()
{
    if (!m_gridLeagueRewardRoot)
        return;
    m_gridLeagueRewardRoot->ClearItems();
    FillLeagueList(m_gridLeagueRewardRoot, REWARD_TYPE::LEAGUE);
    StartRoutine(_InitScroll(m_scrollLeagueReward));
}

// The middle of row n lies (n - 0.5) / count down the content; half a handle is taken off and the
// rest scaled to the free track. With size 0.2 and 10 rows, row 5 gives (1 - 0.45 - 0.1) / 0.8 =
// 0.5625, while row 1 gives 1.0625 and is clamped to 1.
float UIPopupDimWarRewardInfo::CentredScrollValue(float size, int count, int n)
{
    const float track = 1 - size;
    // A handle that fills the track leaves nothing to scroll, and a track of 0 would be the
    // divisor below.
    if (track <= 0)
        return 1;
    const float value = (1 - (float(n) - 0.5f) / float(count) - size * 0.5f) / track;
    return Math::Clamp01(value);
}

// The bar's size fits the new rows only once they have been laid out, so the routine waits for the
// end of the frame. The handle is tested after each wait, as the bar may be gone by then.
Routine UIPopupDimWarRewardInfo::_InitScroll(Handle<Scrollbar> scrollBar)
{
    co_await EndOfFrame();
    if (!scrollBar)
        co_return;
    if (m_iTotalItemCount != 0 && m_iMyRankNum != 0) {
        scrollBar->value(CentredScrollValue(scrollBar->size(), m_iTotalItemCount, m_iMyRankNum));
        co_return;
    }
    co_await EndOfFrame();
    if (scrollBar)
        scrollBar->value(1);
}

void UIPopupDimWarRewardInfo::OnUpdateInGameEvent()
{
    if (!m_arToggle.IsEmpty() && m_arToggle[0] && m_arToggle[0]->node()->activeSelf())
        InitDailyInfo();
}

// ---- A league ----

void UIPopupDimWarRankInfoItem::_ClearItem()
{
    m_txtLeagueName->text("");
    m_txtLeaguePoint->text("");
    m_txtSeasonStartPoint->text("");
    for (const auto& icon : m_arRewardIcon)
        SetActiveEx(icon, false);
    m_objFirstRewardCheck1->SetActive(false);
    m_objFirstRewardCheck2->SetActive(false);
    m_objMyRank->SetActive(false);
}

void UIPopupDimWarRankInfoItem::ShowReward(int iIcon, ERewardType eType, int iAmount)
{
    if (const Handle<UIItemIcon> icon = m_arRewardIcon.Get(iIcon)) {
        icon->InitReward(eType, 0, iAmount);
        icon->SetActive(true);
    }
}

void UIPopupDimWarRankInfoItem::InitItem(const Ref<const DWarRankData>& rankData, REWARD_TYPE eType,
                                         int iTopLeaguePoint, bool bShowMyRank)
{
    // Everything is hidden first, because amounts of zero below simply skip their icon and check
    // mark.
    _ClearItem();
    if (!rankData)
        return;
    m_rankData = rankData;
    if (m_arRewardIcon.IsEmpty())
        return;
    SetSprite(m_imgLeagueIcon, rankData->m_szIconPath);
    m_txtLeagueName->text(StringData::GetLocalizedString(rankData->m_szName));
    m_txtLeaguePoint->text(Format("{0}~", rankData->m_iRankPoint));
    m_txtSeasonStartPoint->text(
        StringData::FormatLocalizedString("STRING_CODE_DWAR_START_POINT", rankData->m_iSeasonStartPoint));

    // The exact threshold counts as reached: a best of 1200 reaches a league at 1200 but not one
    // at 1300.
    const bool reached = iTopLeaguePoint >= rankData->m_iRankPoint;
    // Each kind has its fixed icon: 0 for the season's crystals, 1 and 2 for the first-reach
    // rewards. A kind that pays nothing leaves a gap, and the others do not move up.
    if (eType == REWARD_TYPE::LEAGUE) {
        if (rankData->m_iSeasonRewardCrystal > 0)
            ShowReward(0, ERewardType::RW_GEM, rankData->m_iSeasonRewardCrystal);
        if (rankData->m_iFirstReward1 > 0) {
            ShowReward(1, ERewardType::RW_HONOR, rankData->m_iFirstReward1);
            m_objFirstRewardCheck1->SetActive(reached);
        }
        if (rankData->m_iFirstReward2 > 0) {
            ShowReward(2, ERewardType::RW_GEM, rankData->m_iFirstReward2);
            m_objFirstRewardCheck2->SetActive(reached);
        }
    } else if (eType == REWARD_TYPE::DAILY && !rankData->arDailyReward().IsEmpty()) {
        // Icon i belongs to daily step i; a step below 1 keeps its icon hidden.
        for (int i = 0; i < m_arRewardIcon.Count(); ++i) {
            const int base = rankData->arDailyReward().Get(i);
            if (base >= 1)
                ShowReward(i, ERewardType::RW_HONOR, DailyHonor(base));
        }
    }
    m_objMyRank->SetActive(bShowMyRank);
}

// ---- A band of the overall ranking ----

void UIPopupDimWarRankTopItem::InitItem(const Ref<const DWarTopRankData>& rankData)
{
    if (!rankData || !DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    m_txtRankTitle->text(StringData::GetLocalizedString(rankData->m_szName));
    // The bands pay pieces of the same selected hero; a band only decides how many.
    m_compItemIcon->InitItemData(league->SelectedRewardKestrelPieceId(), rankData->m_iRewardPieceCount);
    // The player's own band follows from the rank and the number of players; without one the mark
    // stays off.
    const auto mine = DWarTopRankData::GetTopRankData(league->rank(), league->userCount(), false);
    m_objMyRank->SetActive(mine && mine->TID == rankData->TID);
}

} // namespace orvex
