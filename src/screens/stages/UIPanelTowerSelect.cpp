/*
 * Builds the list of tower floors and keeps the details, rewards and buttons beside it in step
 * with the floor chosen in TowerManager. The choice itself is held there, not here, so the methods
 * ask the manager again each time they redraw. InitWindow must run once the window is open,
 * because it fills the cell table that the scroll looks in; it then either waits for the server's
 * tower data or draws at once. Changes to language, entries, stamina and items arrive through
 * subscriptions held from OnCreate to OnDestroy, while floor choices are heard only between focus
 * and unfocus.
 */
#include "screens/stages/UIPanelTowerSelect.h"

#include "battle/stage/maps/MapPointGroup.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "hud/robot/SummonRecharge.h"
#include "lobby/hub/HubServices.h"
#include "modes/TowerManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/stages/TowerCells.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/stages/UIPopupTowerRanking.h"
#include "screens/stages/UIPopupTowerRoulette.h"
#include "state/UserManager.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIMonsterIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPanelTowerSelect, UIFocusWindow)
{
    FIELDS(m_stageGridRoot, m_stageScrollRect, m_stageGridCenter, m_txtStageName, m_objStageClear);
    FIELDS(m_txtRouletteRemainTime, m_enemyGridRoot, m_objMissionCompleteMark, m_txtMissionDesc, m_txtMissionCondition);
    FIELDS(m_firstRewardGridRoot, m_repeatRewardGridRoot, m_objReadyBtnText, m_objGoFloorBtnText, m_txtGoFloorBtnText);
    FIELDS(m_txtEntryLimit, m_objDisableStart, m_txtInitRemainTime, m_txtSweepTicketCount, m_objDisableSweep);
    METHODS(OnClickReady, OnClickUseSweep, OnClickRoulette, OnClickRanking, OnClickTitanframe);
    METHODS(OnClickRechargeTitanframeSummon);
}

namespace {

constexpr int SweepTicketItem = 1004;
// Compared with the user's current floor: at floor 1 a click on the roulette only gives a message,
// from floor 2 on it can open.
constexpr int FirstRouletteFloor = 2;
constexpr int MaxEntries = TowerManager::MAX_TOWER_ENTRY_COUNT;
// The scroll closes this share of the distance each frame, until it is this near, or gives up after so long.
constexpr float ScrollApproach = 0.3f;
constexpr float ScrollTolerance = 0.1f;
constexpr float ScrollGiveUpSeconds = 3.0f;
constexpr float FullHp = 1;

// InitWindow checks this handle and leaves when it is empty; the other methods here rely on the
// manager being there.
Handle<TowerManager> Tower()
{
    return TowerManager::Instance();
}

} // namespace

// ---- Lifecycle. ----

void UIPanelTowerSelect::OnCreate()
{
    UIFocusWindow::OnCreate();
    // Each subscription made here has its counterpart in OnDestroy with the same object and
    // method, so a new one has to be added in both places.
    StringData::s_onLanguage.Add(this, &UIPanelTowerSelect::OnLanguage);
    UserManager::OnResponseTowerInfo.Add(this, &UIPanelTowerSelect::RefreshTowerInfo);
    UserManager::UserTowerEntryCount().AddObserver({this, &UIPanelTowerSelect::OnEntryCountChanged});
    UserManager::UserStamina().AddObserver({this, &UIPanelTowerSelect::OnStaminaChanged});
    UserManager::onItemUpdated.Add(this, &UIPanelTowerSelect::UpdateTicket);
}

void UIPanelTowerSelect::OnDestroy()
{
    StringData::s_onLanguage.Remove(this, &UIPanelTowerSelect::OnLanguage);
    UserManager::OnResponseTowerInfo.Remove(this, &UIPanelTowerSelect::RefreshTowerInfo);
    UserManager::UserTowerEntryCount().DelObserver({this, &UIPanelTowerSelect::OnEntryCountChanged});
    UserManager::UserStamina().DelObserver({this, &UIPanelTowerSelect::OnStaminaChanged});
    UserManager::onItemUpdated.Remove(this, &UIPanelTowerSelect::UpdateTicket);
    UIFocusWindow::OnDestroy();
}

void UIPanelTowerSelect::OnFocused()
{
    UIFocusWindow::OnFocused();
    // Heard only while this window has the focus. InitWindow does not depend on it: after choosing
    // a floor it calls RefreshTowerInfo itself.
    TowerManager::OnSelectTowerStage.Add(this, &UIPanelTowerSelect::OnSelectTowerStage);
    HubServices::SetPanelTitle("차원 탐사");
}

void UIPanelTowerSelect::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(std::move(gotFocusWindow));
    TowerManager::OnSelectTowerStage.Remove(this, &UIPanelTowerSelect::OnSelectTowerStage);
    UIPopupQuestNotice::ResumeNotice();
}

void UIPanelTowerSelect::OnUpdate()
{
    // A resize that changes the list's height brings the chosen floor back to its middle, where the list kept its
    // scroll and a shorter one lost the floor from sight.
    if (m_stageScrollRect && m_stageScrollRect->viewport()) {
        const float height = m_stageScrollRect->viewport()->size().y;
        // The stored height is 0 until the first pass, which therefore only records it. The half
        // unit of slack ignores tiny layout shifts: 600 to 600.3 does nothing, 600 to 560 scrolls
        // again.
        if (m_fListHeight > 0 && std::fabs(height - m_fListHeight) > 0.5f)
            StartScrollToFloor();
        // Stored on each pass, so the test above compares with the previous frame and one resize
        // does not restart the scroll over and over.
        m_fListHeight = height;
    }
    if (!UserManager::isEnoughTowerEntryCount()) {
        m_txtInitRemainTime->text(StringData::FormatTimeCount(int(ServerClock::currentLocalRemainSecondsToday()),
                                                              StringData::TIME_FORMAT::HH_MM_SS));
    }
    m_txtRouletteRemainTime->text(
        StringData::FormatTimeCount(UserManager::TowerRouletteRemainTime(), StringData::TIME_FORMAT::HH_MM_SS));
}

// ---- Building the screen. ----

void UIPanelTowerSelect::InitWindow()
{
    const auto tower = Tower();
    if (!tower)
        return;
    // A language change runs InitWindow again, so the old cells and their table entries go first;
    // otherwise the floors would be listed twice.
    _dictStageItems.Clear();
    m_stageGridRoot->ClearItems();
    for (const auto& floor : TowerData::GetEnumerator()) {
        const auto cell = m_stageGridRoot->CreateItem<UITowerStageItem>();
        cell->InitItem(floor);
        // CoScrollToFloor looks cells up by floor number, so it relies on a floor's TID being
        // equal to its number.
        _dictStageItems.Set(floor->TID, cell->node());
        // Each new cell moves to the front, which reverses the table's order: rows 1, 2, 3 end up
        // as 3, 2, 1 from the top.
        cell->node()->SetAsFirstSibling();
    }
    // Below 1 means that no particular floor was asked for. The screen is then drawn by
    // RefreshTowerInfo when the server's answer raises OnResponseTowerInfo.
    if (tower->TargetStageNo() < 1) {
        UserManager::RequestTowerInfo();
        return;
    }
    tower->SelectTowerStage(tower->TargetStageNo());
    // The target is used up once it has been chosen, so that a later InitWindow, such as after a
    // language change, does not jump to it again.
    tower->SetTargetStage(0);
    RefreshTowerInfo();
}

void UIPanelTowerSelect::RefreshTowerInfo()
{
    const auto tower = Tower();
    m_txtRouletteRemainTime->SetActive(tower->CurUserStageNo() >= FirstRouletteFloor &&
                                       UserManager::TowerRouletteRemainTime() > 0);
    // The scroll can be started before the refreshes below, because its routine waits for the end
    // of the frame before it measures anything.
    StartScrollToFloor();
    RefreshClearStatus();
    RefreshStageInfo(tower->SelectedStageNo());
    RefreshStageList();
    UpdateTicket();
}

void UIPanelTowerSelect::RefreshStageList()
{
    for (const auto& [key, cell] : _dictStageItems) {
        if (cell)
            cell->GetComponent<UITowerStageItem>()->RefreshStageInfo();
    }
}

void UIPanelTowerSelect::RefreshClearStatus()
{
    const auto tower = Tower();
    m_objMissionCompleteMark->SetActive(tower->IsCleared());
    // One button has two roles. On a locked floor it shows the user's current floor and
    // OnClickReady jumps there; otherwise it leads to the team screen.
    const bool isLocked = tower->IsLocked();
    m_objGoFloorBtnText->SetActive(isLocked);
    m_objReadyBtnText->SetActive(!isLocked);
    if (isLocked) {
        m_txtGoFloorBtnText->text(
            "(" + StringData::FormatLocalizedString("STRING_CODE_TOWER_FLOOR", tower->CurUserStageNo()) + ")");
    }
    // The user's count is of entries used, so the label gets what is left: with a maximum of 5 and
    // 2 used, it is given 3 and 5.
    m_txtEntryLimit->text(
        StringData::FormatEntryCount(MaxEntries - UserManager::UserTowerEntryCount().Value(), MaxEntries));
    m_objDisableStart->SetActive(!UserManager::isEnoughTowerEntryCount());
    UpdateTicket();
}

void UIPanelTowerSelect::RefreshStageInfo(int iStageNo)
{
    const auto floor = Tower()->GetTowerData(iStageNo);
    // An unknown floor number leaves the previous floor's details and m_iMapId as they were.
    if (!floor)
        return;
    // OnClickReady hands this id to the team screen, so it has to follow the chosen floor.
    m_iMapId = floor->TID;
    m_objStageClear->SetActive(false);
    m_txtStageName->text(StringData::GetLocalizedString(floor->m_szName));

    m_enemyGridRoot->ClearItems();
    _lstSpawnInfos = MapPointGroup::SpawnsOf(floor->m_szMapPointFileName, 1);
    // Gives each kind of monster one icon, in order of first appearance: spawns 7, 7, 9 make two
    // icons, made from the first 7 and the 9. _lstSpawnInfos still holds all three.
    List<int> shown;
    for (const auto& spawn : _lstSpawnInfos) {
        if (shown.Contains(spawn->m_iMonID))
            continue;
        shown.Add(spawn->m_iMonID);
        m_enemyGridRoot->CreateItem<UIMonsterIcon>()->InitMonster(spawn, FullHp);
    }

    m_txtMissionDesc->text(StringData::GetLocalizedString(floor->m_szdesc));
    m_txtMissionCondition->text(Tower()->GetEntryConditionText());
    m_firstRewardGridRoot->ClearItems();
    m_firstRewardGridRoot->CreateItem<UIItemIcon>()->InitItemType(floor->m_iRewardType01, floor->m_iRewardCount01,
                                                                  floor->m_iRewardId01, "");
    m_repeatRewardGridRoot->ClearItems();
    m_repeatRewardGridRoot->CreateItem<UIItemIcon>()->InitItemType(floor->m_iRewardType02, floor->m_iRewardCount02,
                                                                   floor->m_iRewardId02, "");
}

// RefreshClearStatus reads the manager's selection and not iStageNo, so the manager must have
// stored the new floor before it raises this event.
void UIPanelTowerSelect::OnSelectTowerStage(int iStageNo)
{
    RefreshClearStatus();
    RefreshStageInfo(iStageNo);
}

void UIPanelTowerSelect::UpdateTicket()
{
    m_txtSweepTicketCount->text(std::to_string(CommonUI::GetUserItemAmount(SweepTicketItem)));
    // Read afresh, because this also runs when items or stamina change without a new choice of
    // floor.
    const auto floor = Tower()->GetTowerData(Tower()->SelectedStageNo());
    m_objDisableSweep->SetActive(UserManager::CheckSweepAvailableCount(floor) < 1);
}

void UIPanelTowerSelect::StartScrollToFloor()
{
    // A stopped routine never reaches its last line, which turns the scroll view back on. Stopping
    // first and enabling here keeps an interrupted scroll from leaving the list frozen.
    m_coScroll.Stop();
    if (m_stageScrollRect)
        m_stageScrollRect->enabled(true);
    m_coScroll = StartRoutine(CoScrollToFloor());
}

Routine UIPanelTowerSelect::CoScrollToFloor()
{
    const auto tower = Tower();
    // With no floor chosen yet, the list goes to the user's current floor.
    const int floor = tower->SelectedStageNo() >= 1 ? tower->SelectedStageNo() : tower->CurUserStageNo();
    // Cells created in this frame have their final positions only after layout has run. The
    // handles are tested after the wait, since they may have gone meanwhile.
    co_await EndOfFrame();
    if (!m_stageGridRoot || !m_stageGridCenter || _dictStageItems.Count() < floor)
        co_return;
    const Handle<Node> cell = _dictStageItems.Get(floor);
    if (!cell)
        co_return;
    const Handle<Node> content = m_stageScrollRect ? m_stageScrollRect->content() : m_stageGridRoot->node();
    // Switched off so that the scroll view does not work against the positions written below. The
    // early exits all come before this line, so they need not switch it on again.
    if (m_stageScrollRect)
        m_stageScrollRect->enabled(false);
    float elapsed = 0;
    while (true) {
        // Positive when the cell is above the centre mark, so the content moves down, by 30% of
        // the gap. In an upright list a gap of 100 becomes 70, then 49, and falls under the
        // tolerance after 20 steps.
        const float distance = cell->position().y - m_stageGridCenter->position().y;
        if (std::fabs(distance) < ScrollTolerance)
            break;
        content->position(content->position() + content->up() * (-ScrollApproach * distance));
        // Ends a scroll that cannot settle, for instance when something keeps moving the content
        // back.
        if (elapsed > ScrollGiveUpSeconds)
            break;
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    if (m_stageScrollRect)
        m_stageScrollRect->enabled(true);
}

// ---- Buttons. ----

void UIPanelTowerSelect::OnClickReady()
{
    const auto tower = Tower();
    if (tower->IsLocked()) {
        // This click only brings the user to the current floor; entering takes another click.
        tower->SelectTowerStage(tower->CurUserStageNo());
        StartScrollToFloor();
        return;
    }
    if (tower->SelectedStageNo() < 1)
        return;
    Places::OpenTowerTeamSet(m_iMapId, tower->SelectedStageNo());
}

void UIPanelTowerSelect::OnClickUseSweep()
{
    const auto floor = Tower()->GetTowerData(Tower()->SelectedStageNo());
    // The popup finds out from the record's type that this is a tower floor. The 0 is a
    // difficulty, which it does not use for towers.
    if (const auto popup = UIWindowManager::Open<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME))
        popup->InitSweepPopup(Ref<const IMapData>(floor), 0);
}

void UIPanelTowerSelect::OnClickRoulette()
{
    if (Tower()->CurUserStageNo() < FirstRouletteFloor) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_TOWER_ERROR_ROULETTE");
        return;
    }
    if (UserManager::TowerRouletteRemainTime() >= 1) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CHECK_AVAILABLE_TIME");
        return;
    }
    if (const auto roulette = UIWindowManager::Open<UIPopupTowerRoulette>(WindowNames::TOWER_ROULETTE_WINDOW_NAME))
        roulette->InitWindow();
}

void UIPanelTowerSelect::OnClickRanking()
{
    if (const auto ranking = UIWindowManager::Open<UIPopupTowerRanking>(WindowNames::TOWER_RANKING_WINDOW_NAME))
        ranking->InitWindow(0);
}

void UIPanelTowerSelect::OnClickTitanframe()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME);
}

void UIPanelTowerSelect::OnClickRechargeTitanframeSummon()
{
    SummonRecharge::AskToUseItem();
}

} // namespace orvex
