/*
 * Lists the season towers as grid rows and rebuilds the whole grid on each refresh. Opening the
 * window refreshes at once if the manager has its data, or else sends a request and leaves the
 * refresh to the manager's change event, which is heard only while the window is enabled. A
 * refresh also picks the row that OpenTutorialSeason enters later, or enters the season left in
 * LastOpenedSeasonId. Both ids are static and outlive the window, so shutdown clears them.
 */
#include "screens/stages/UIPanelSeasonTowerList.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/ExtensionMethods.h"
#include "lobby/hub/HubServices.h"
#include "modes/SeasonTowerManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ScrollView.h"
#include "screens/stages/SeasonTowerCells.h"
#include "state/UserManager.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPanelSeasonTowerList, UIFocusWindow)
{
    FIELDS(m_objEmptyList, m_gridTowerItemRoot, m_scrollRect, m_compTutorialSeason);
    METHODS(OnClickShop);
}

namespace {

constexpr float ScrollSeconds = 0.3f;

bool IsTutorialRunning()
{
    return !TutorialLobby::s_bLobbyTutorialFinished;
}

// The getter comes as a member pointer, so that running seasons sort by their end and coming ones
// by their start, the earliest first.
List<Ref<SeasonTowerInfo>> SortedBy(const SeasonTowerManager::Runs& runs, DateTime (SeasonTowerInfo::*time)() const)
{
    List<Ref<SeasonTowerInfo>> seasons = runs.Values();
    seasons.Sort([time](const auto& a, const auto& b) { return ((*a).*time)() < ((*b).*time)(); });
    return seasons;
}

} // namespace

void UIPanelSeasonTowerList::InitWindow()
{
    // Cleared before the refresh, so that a plain opening enters no season by itself;
    // OpenLastOpenSeason keeps the id for that purpose.
    LastOpenedSeasonId = 0;
    const auto manager = SeasonTowerManager::Instance();
    if (manager->IsInitialized())
        RefreshSeasonTowerList();
    else
        manager->RequestIngameSeasonTower();
}

void UIPanelSeasonTowerList::OpenLastOpenSeason()
{
    RefreshSeasonTowerList();
}

void UIPanelSeasonTowerList::OpenTutorialSeason()
{
    // Needs an earlier refresh, which alone sets the id and the row; without a running season both
    // stay empty and nothing opens.
    if (IsTutorialRunning() && m_iTutorialSeasonTowerId != 0 && m_compTutorialSeason)
        m_compTutorialSeason->OnClickEnter();
}

bool UIPanelSeasonTowerList::HasNoSeason() const
{
    const auto manager = SeasonTowerManager::Instance();
    return !manager || (!manager->HasOnGoingSeasonTower() && !manager->HasUpcomingSeasonTower());
}

void UIPanelSeasonTowerList::RefreshSeasonTowerList()
{
    if (!node()->activeInHierarchy())
        return;
    // Forgotten before the grid is cleared, as both belong to a row of the previous build.
    m_iTutorialSeasonTowerId = 0;
    m_compTutorialSeason = nullptr;
    m_gridTowerItemRoot->ClearItems();
    const auto manager = SeasonTowerManager::Instance();
    if (!manager)
        return;

    // Running towers alone decide: with only coming ones the no-tower tutorial is chosen, though
    // the list has rows.
    const TUTORIAL_KIND kind =
        manager->HasOnGoingSeasonTower() ? TUTORIAL_KIND::SEASON_TOWER_SELECT : TUTORIAL_KIND::SEASON_TOWER_NO_TOWER;
    if (!UserManager::DidTutorialKind(kind)) {
        HubServices::SetTutorialLobby(kind);
    }

    const bool isEmpty = HasNoSeason();
    m_objEmptyList->SetActive(isEmpty);
    if (isEmpty)
        return;

    for (const auto& season : SortedBy(manager->OnGoingTowerInfo(), &SeasonTowerInfo::EndTime)) {
        const auto row = m_gridTowerItemRoot->CreateItem<UIPanelSeasonTowerItem>();
        row->InitItem(season);
        // Only the first row, the season ending soonest, becomes the tutorial's. It skips the
        // branch below, so it is not entered in this pass even when its id is the last opened one.
        if (IsTutorialRunning() && m_iTutorialSeasonTowerId == 0 && !m_compTutorialSeason) {
            m_iTutorialSeasonTowerId = season->SeasonId();
            m_compTutorialSeason = row;
        } else if (LastOpenedSeasonId != 0 && LastOpenedSeasonId == season->SeasonId()) {
            // Cleared before entering, so that a later refresh does not enter the season again.
            LastOpenedSeasonId = 0;
            row->OnClickEnter();
        }
    }
    // Coming seasons follow the running ones and are entered neither for the tutorial nor as the
    // last opened.
    for (const auto& season : SortedBy(manager->UpComingTowerInfo(), &SeasonTowerInfo::StartTime))
        m_gridTowerItemRoot->CreateItem<UIPanelSeasonTowerItem>()->InitItem(season);

    if (m_scrollRect) {
        // Quick refreshes would otherwise leave two routines moving the same list.
        m_coScroll.Stop();
        m_coScroll = StartRoutine(ExtensionMethods::CoInitScrollRect(m_scrollRect, 0, ScrollSeconds));
    }
}

void UIPanelSeasonTowerList::OnClickShop()
{
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::POWER_BALL);
}

void UIPanelSeasonTowerList::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (const auto manager = SeasonTowerManager::Instance())
        manager->onInGameSeasonTowerChanged.AddOnce(this, &UIPanelSeasonTowerList::RefreshSeasonTowerList);
}

void UIPanelSeasonTowerList::OnDisable()
{
    UIFocusWindow::OnDisable();
    if (SeasonTowerManager::IsInstantiated())
        SeasonTowerManager::Instance()->onInGameSeasonTowerChanged.Remove(
            this, &UIPanelSeasonTowerList::RefreshSeasonTowerList);
    m_coScroll.Stop();
    LastOpenedSeasonId = 0;
}

void UIPanelSeasonTowerList::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle("SEASON_TOWER");
    m_objEmptyList->SetActive(HasNoSeason());
    // One static flag serves all rows; OnUnfocused raises it again.
    UIPanelSeasonTowerItem::s_bSkipRefreshRemainTime = false;
}

void UIPanelSeasonTowerList::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(std::move(gotFocusWindow));
    UIPanelSeasonTowerItem::s_bSkipRefreshRemainTime = true;
}

void UIPanelSeasonTowerList::OnClickClose()
{
    UIFocusWindow::OnClickClose();
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "season tower list", &UIPanelSeasonTowerList::RestoreDefaults);

} // namespace

void UIPanelSeasonTowerList::RestoreDefaults()
{
    LastOpenedSeasonId = 0;
    m_iTutorialSeasonTowerId = 0;
}

} // namespace orvex
