/*
 * Drives two kinds of row: a season with a countdown, and a floor that can be chosen. A season
 * row's repeating timer compares the server's time with the season's start and end, updates its
 * marks, and tells the shared manager when the season has begun or ended. Floor rows share one
 * observable chosen floor: a click writes it, and each enabled row hears the change and redraws
 * its own mark. The chosen floor and the switch that stops the countdowns go back to their
 * defaults at shutdown.
 */
#include "screens/stages/SeasonTowerCells.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "protocol/common/MakeReward.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "screens/stages/UIPanelSeasonTowerSelect.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPanelSeasonTowerItem, Component)
{
    FIELDS(m_txtTitle, m_txtDesc, m_sprIcon, m_txtRemainTime, m_objRemainEndText, m_objRemainStartText,
           m_objLockButton);
    METHODS(OnClickEnter, OnClickInfo);
}

REFLECT(UIPanelSeasonTowerStageItem, Component)
{
    FIELDS(m_txtName, m_objClear, m_objLock, m_objSelected, m_gridItemRoot);
    METHODS(OnClick);
}

namespace {

constexpr float CountdownSeconds = 1;

bool IsTutorialRunning()
{
    return !TutorialLobby::s_bLobbyTutorialFinished;
}

} // namespace

// ---- A season of the list. ----

void UIPanelSeasonTowerItem::InitItem(const Ref<SeasonTowerInfo>& towerInfo)
{
    if (!towerInfo)
        return;
    m_TowerInfo = towerInfo;
    // A season without a table record keeps its old texts and still counts down.
    if (const auto& tower = towerInfo->TowerData()) {
        SetTextEx(m_txtTitle, StringData::GetLocalizedString(tower->m_szName));
        SetTextEx(m_txtDesc, StringData::GetLocalizedString(tower->m_szConditionDesc));
        if (m_sprIcon)
            m_sprIcon->SetSpriteAsync(tower->m_szIconPath);
    }
    // A row filled again keeps its running timer, which reads m_TowerInfo afresh at each step.
    if (!IsInvoking(&UIPanelSeasonTowerItem::RefreshRemainTime))
        InvokeRepeating(&UIPanelSeasonTowerItem::RefreshRemainTime, 0, CountdownSeconds);
}

void UIPanelSeasonTowerItem::OnDisable()
{
    // When the row is disabled its timer goes too; InitItem is what starts one again.
    CancelInvoke(&UIPanelSeasonTowerItem::RefreshRemainTime);
}

void UIPanelSeasonTowerItem::RefreshRemainTime()
{
    if (s_bSkipRefreshRemainTime || !m_TowerInfo)
        return;
    const auto manager = SeasonTowerManager::Instance();
    const DateTime now = ServerClock::currentServerTime;
    // While the lobby tutorial runs with a season id set, upcoming rows hide, and of the ongoing
    // ones just the season with that id stays.
    const bool hasTutorialSeason = IsTutorialRunning() && UIPanelSeasonTowerList::m_iTutorialSeasonTowerId != 0;
    // The start belongs to the season and the end does not: with a start of 100 and an end of 200,
    // 99 is upcoming, 100 to 199 are ongoing and 200 is over.
    if (m_TowerInfo->StartTime() > now) {
        if (hasTutorialSeason) {
            node()->SetActive(false);
            return;
        }
        node()->SetActive(true);
        // The timer stops before the request, so a season the manager does not hold as upcoming
        // asks once and not every second.
        if (!manager->HasUpcomingSeasonTower(m_TowerInfo->Seq())) {
            CancelInvoke(&UIPanelSeasonTowerItem::RefreshRemainTime);
            manager->RequestIngameSeasonTower();
        }
        SetActiveEx(m_objLockButton, true);
        SetActiveEx(m_objRemainStartText, true);
        SetActiveEx(m_objRemainEndText, false);
        ShowSeconds(m_TowerInfo->StartTime());
    } else if (now < m_TowerInfo->EndTime()) {
        if (hasTutorialSeason) {
            const bool isTutorialSeason = m_TowerInfo->SeasonId() == UIPanelSeasonTowerList::m_iTutorialSeasonTowerId;
            node()->SetActive(isTutorialSeason);
            if (!isTutorialSeason)
                return;
        }
        if (!manager->HasOnGoingSeasonTower(m_TowerInfo->Seq())) {
            // The manager's change rebuilds the list, which replaces this row: that waits for the timer's step to end.
            CancelInvoke(&UIPanelSeasonTowerItem::RefreshRemainTime);
            // Just the number is captured, so the posted step needs nothing of this row, which may
            // be gone by then.
            const int64_t seq = m_TowerInfo->Seq();
            Engine::Post({manager, [seq] { SeasonTowerManager::Instance()->SetUpComingSeasonTowerStart(seq); }});
        }
        SetActiveEx(m_objLockButton, false);
        SetActiveEx(m_objRemainStartText, false);
        SetActiveEx(m_objRemainEndText, true);
        ShowSeconds(m_TowerInfo->EndTime());
    } else {
        // A season that the manager still holds as upcoming leaves the list without being ended
        // there and without the popup.
        if (!manager->HasUpcomingSeasonTower(m_TowerInfo->Seq())) {
            manager->SetOnGoingSeasonTowerEnd(m_TowerInfo->Seq());
            const std::string name =
                m_TowerInfo->TowerData() ? StringData::GetLocalizedString(m_TowerInfo->TowerData()->m_szName) : "";
            GlobalTopUI::OpenOkPopUp(PopupText::Finished(
                Format("{0}{1}{2}", name, "\n", StringData::GetLocalizedString("STRING_ERROR_RC_TOWER_SEASON_END"))));
        }
        LeaveTheList();
    }
}

void UIPanelSeasonTowerItem::ShowSeconds(DateTime until)
{
    // Fractions are dropped, and less than a whole second leaves the last text standing: 61.9 is
    // shown as 61 seconds, 0.4 changes nothing.
    const int seconds = int(std::floor(VornDefines::GetRemainTime(until)));
    if (seconds >= 1)
        SetTextEx(m_txtRemainTime, StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
}

void UIPanelSeasonTowerItem::LeaveTheList()
{
    // Out of the list at once; the node itself goes after the timer's step, never from within it.
    CancelInvoke(&UIPanelSeasonTowerItem::RefreshRemainTime);
    // Without a season, RefreshRemainTime and OnClickEnter return at once while the node waits to
    // be destroyed.
    m_TowerInfo = nullptr;
    node()->SetActive(false);
    // A handle is captured and tested because the list may have destroyed the node before the
    // posted step runs.
    Engine::Post({SeasonTowerManager::Instance(), [row = Handle<Node>(node())] {
                      if (row)
                          Destroy(row);
                  }});
}

void UIPanelSeasonTowerItem::OnClickEnter()
{
    if (!m_TowerInfo)
        return;
    if (const auto screen =
            UIWindowManager::Open<UIPanelSeasonTowerSelect>(WindowNames::SEASON_TOWER_SELECT_WINDOW_NAME))
        screen->InitSeasonTower(m_TowerInfo);
}

// ---- A floor of the floor screen. ----

void UIPanelSeasonTowerStageItem::OnEnable()
{
    s_selectedFloor.AddObserver({this, &UIPanelSeasonTowerStageItem::OnSelectedFloorChanged});
}

void UIPanelSeasonTowerStageItem::OnDisable()
{
    s_selectedFloor.DelObserver({this, &UIPanelSeasonTowerStageItem::OnSelectedFloorChanged});
}

void UIPanelSeasonTowerStageItem::InitStageItem(const Ref<const SeasonTowerStageData>& stageData)
{
    if (!stageData)
        return;
    // Cleared first, because OnSelectedFloor at the end leaves the mark alone on a row that is not
    // active.
    SetActiveEx(m_objSelected, false);
    m_stageData = stageData;
    SetTextEx(m_txtName, StringData::GetLocalizedString(stageData->m_szName));
    // 0 stands for nothing cleared, which leaves floor 1 alone open. With 5 cleared, floors 1 to 5
    // carry the clear mark, 6 is open, and 7 and up are locked.
    const int cleared = UIPanelSeasonTowerSelect::LastClearedFloor();
    const int floor = stageData->m_iFloor;
    SetActiveEx(m_objClear, cleared != 0 && cleared >= floor);
    SetActiveEx(m_objLock, cleared != 0 ? floor > cleared + 1 : floor != 1);
    RefreshRewards();
    // The observer reports changes only, so a freshly filled row has to read the present choice
    // itself.
    OnSelectedFloor(s_selectedFloor.Value());
}

void UIPanelSeasonTowerStageItem::OnSelectedFloor(int iFloor)
{
    if (m_stageData && node()->activeInHierarchy())
        SetActiveEx(m_objSelected, iFloor == m_stageData->m_iFloor);
}

void UIPanelSeasonTowerStageItem::OnClick()
{
    // A click on the floor already chosen is dropped, so the wait below is not raised without a
    // change to follow it.
    if (!m_stageData || !node()->activeInHierarchy() || m_stageData->m_iFloor == s_selectedFloor.Value())
        return;
    // Raised before the write that announces the new floor, so whoever answers the change finds
    // the wait already in place.
    GlobalTopUI::IncWaiting(1, UIPanelSeasonTowerSelect::FloorWait);
    s_selectedFloor.Value(m_stageData->m_iFloor);
}

void UIPanelSeasonTowerStageItem::RefreshRewards()
{
    if (m_gridItemRoot && m_stageData)
        FillRewards(*m_gridItemRoot, *m_stageData);
}

void UIPanelSeasonTowerStageItem::FillRewards(UIGridRoot& grid, const SeasonTowerStageData& stageData)
{
    grid.ClearItems();
    if (int(stageData.m_eRewardType1) > 0)
        grid.CreateItem<UIItemIcon>()->InitReward(
            MakeReward(stageData.m_eRewardType1, stageData.m_iRewardId1, stageData.m_iRewardCount1));
    if (int(stageData.m_eRewardType2) > 0)
        grid.CreateItem<UIItemIcon>()->InitReward(
            MakeReward(stageData.m_eRewardType2, stageData.m_iRewardId2, stageData.m_iRewardCount2));
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "season tower floor", &UIPanelSeasonTowerStageItem::RestoreDefaults);

} // namespace

void UIPanelSeasonTowerStageItem::RestoreDefaults()
{
    s_selectedFloor.Value(0);
    s_selectedFloor.ResetPrevalue();
    // The season rows' switch is reset here as well, since they register no shutdown step of their
    // own.
    UIPanelSeasonTowerItem::s_bSkipRefreshRemainTime = false;
}

} // namespace orvex
