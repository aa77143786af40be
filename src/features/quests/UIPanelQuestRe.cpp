/*
 * Lists quests by type, or event quests, in one shared grid. Choosing a type tab records the
 * filter and asks UserManager for a refresh; the rows are drawn in the handler of its update
 * event, not in the click. s_bNeedUpdate marks the drawn list as stale and lets the same tab be
 * loaded again. Normal lists are built in two steps: the quests are sorted into
 * lstSortedQuestData, then rows are made for the visible part and UpdateScroll adds more. Event
 * quests get their rows at once and bypass both lists.
 */
#include "features/quests/UIPanelQuestRe.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "features/quests/UIQuestReItem.h"
#include "features/quests/UIRemainTimeToday.h"
#include "features/quests/events/OnTimeRewardManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "startup/PlinthManager.h"
#include "state/EventQuestInfo.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/quests/EventQuestData.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPanelQuestRe, UIFocusWindow)
{
    FIELDS(m_gridRootItems, m_arToggleTypes, m_objEventQuestToggle, m_objNewEventQuest, m_objNewDaily);
    FIELDS(m_objEventBonus, m_objNewWeekly, m_objNewAchievement, m_objNewAreaRepeat, m_compDailyReport);
    FIELDS(m_compWeeklyReport, m_objBottom, m_rectGridMask, m_compRemainTimeToday, m_scrollQuests);
    METHODS(OnChangedTypeToggle, OnChangedEventQuestToggle);
}

namespace {

using enum QuestData::TYPE;
using Quests = List<Ref<const QuestData>>;
using OnTime = OnTimeRewardManager;

/// The room below the list, with and without a report row.
constexpr Vector2 AboveReport{0, 100}, AboveEdge{0, 20};
/// More rows are made when less than this share of a page is left to scroll.
constexpr float GrowthShare = 0.9f;

void AcknowledgeNewQuests()
{
    // The pending alert is recorded under its exp and then zeroed, so one alert gives one notice;
    // zero means that nothing is pending.
    const int exp = Vorn5DataManager::ShowingNewQuestAlertExp();
    if (exp == 0)
        return;
    Vorn5DataManager::ShownNewQuestAlert(exp)(true);
    Vorn5DataManager::ShowingNewQuestAlertExp(0);
    UserManager::NoticeQuestRefresh();
}

Quests ListedQuests()
{
    // Quests without an info entry are left out, which lets the code below use GetQuestInfo on the
    // results without a null test.
    return QuestData::FindAll([](const QuestData& quest) {
        return UserManager::IsCheckQuestValid(Ref<const QuestData>(&quest), true) &&
               UserManager::GetQuestInfo(quest.TID);
    });
}

// Both ends of a window count as open. While the launch window is open it alone decides, and the
// evening reward is not looked at.
bool IsStaminaWaiting()
{
    const DateTime now = ServerClock::currentLocalTime();
    const auto isOpen = [&](OnTime::EType type) {
        const auto [start, end] = OnTime::GetOnTimeRewardDateTime(now, type);
        return start <= now && now <= end;
    };
    if (isOpen(OnTime::EType::LAUNCH))
        return UserManager::IsQuestWaitReward(OnTime::ID_ON_TIME_REWARD_LAUNCH, true);
    return isOpen(OnTime::EType::EVENING) && UserManager::IsQuestWaitReward(OnTime::ID_ON_TIME_REWARD_EVENING, true);
}

void SortByProgress(Quests& quests)
{
    quests.SortBy([](const auto& quest) { return -UserManager::GetQuestInfo(quest->TID)->m_fProgressRate(); });
}

bool HasUnrewardedLink()
{
    return PlinthManager::IsInstantiated() &&
           PlinthManager::Instance()->LoginType() != PlinthManager::PlinthLoginType::PlinthLoginTypeGuest &&
           !UserManager::IsLinkAccountRewardReceived();
}

} // namespace

void UIPanelQuestRe::OnCreate()
{
    UIFocusWindow::OnCreate();
    s_bNeedUpdate = true;
    // Kept from creation to destruction, unlike the event subscriptions of OnEnable, so an update
    // that arrives while the panel is hidden can still mark the list stale.
    UserManager::onQuestUpdated.Add(this, &UIPanelQuestRe::OnUpdatedQuest);
}

void UIPanelQuestRe::OnDestroy()
{
    UserManager::onQuestUpdated.RemoveAll(this);
    UIFocusWindow::OnDestroy();
}

void UIPanelQuestRe::OnEnable()
{
    UIFocusWindow::OnEnable();
    UserManager::onEventQuestUpdated.AddOnce(this, &UIPanelQuestRe::OnUpdateEventQuest);
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelQuestRe::OnUpdateInGameEvent);
    m_objEventQuestToggle->SetActive(UserManager::GetAvailableEventQuestCount() > 0);
    m_objEventQuestToggle->isOn(false);
    m_objNewEventQuest->SetActive(UserManager::GetEventQuestWaitRewardCount() > 0);
}

void UIPanelQuestRe::OnDisable()
{
    UIFocusWindow::OnDisable();
    m_bWaitUpdateUntilFocus = false;
    UserManager::onEventQuestUpdated.RemoveAll(this);
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
    LeaveEventTab();
}

void UIPanelQuestRe::OnStart()
{
    HubServices::SetTutorialLobby(TUTORIAL_KIND::QUEST);
    if (TutorialLobby::s_bLobbyTutorialFinished && HasUnrewardedLink())
        OrvexRPGNetwork::Instance()->SEND_P_ACCOUNT_LINK_REQ(UserManager::UserNo());
}

void UIPanelQuestRe::OnFocused()
{
    UIFocusWindow::OnFocused();
    if (std::exchange(m_bWaitUpdateUntilFocus, false))
        isEventTab() ? OnUpdateEventQuest() : OnUpdatedQuest();
    HubServices::SetPanelTitle("퀘스트");
}

void UIPanelQuestRe::LeaveEventTab()
{
    if (!isEventTab())
        return;
    m_eQuestKind = QuestKind::NormalQuest;
    // The grid may still hold event quests, so the list has to be loaded again even if the filter
    // has not changed.
    s_bNeedUpdate = true;
}

void UIPanelQuestRe::OnUpdatedQuest()
{
    if (CheckWaitUpdate() || isEventTab())
        return;
    // Set even while hidden, so the next click on the same tab is not skipped.
    s_bNeedUpdate = true;
    if (activeSelf())
        ShowQuestList();
}

void UIPanelQuestRe::OnUpdateEventQuest()
{
    if (!CheckWaitUpdate() && activeSelf() && m_objEventQuestToggle)
        ShowEventQuest();
}

void UIPanelQuestRe::OnUpdateInGameEvent()
{
    const bool hasEventQuests = UserManager::GetAvailableEventQuestCount() >= 1;
    m_objEventQuestToggle->SetActive(hasEventQuests);
    if (!hasEventQuests) {
        // Left first, because ShowQuestType does nothing while the event tab is current.
        LeaveEventTab();
        ShowQuestType(DAILY);
    }
    ShowEventBonus();
    if (!isEventTab() && m_eFilter == DAILY)
        OnUpdatedQuest();
}

void UIPanelQuestRe::ShowQuestType(QuestData::TYPE eQuestType)
{
    // Type values start at one and tabs at index zero, so type 1 is tab 0; a missing tab ends the
    // call.
    const auto tab = m_arToggleTypes.Get(ToInt(eQuestType) - 1);
    if (isEventTab() || !tab)
        return;
    // A tab that is already on is filtered directly, without counting on a change event; otherwise
    // turning it on leads to the filter through OnChangedTypeToggle.
    if (tab->isOn())
        OnClickFilter(ToInt(eQuestType));
    else
        tab->isOn(true);
}

void UIPanelQuestRe::OnChangedTypeToggle(bool isOn)
{
    if (isOn)
        OnClickFilter(m_arToggleTypes.FindIndex([](const auto& tab) { return tab && tab->isOn(); }) + 1);
}

void UIPanelQuestRe::OnClickFilter(int iType)
{
    if (!s_bNeedUpdate && QuestData::TYPE(iType) == m_eFilter && !isEventTab())
        return;
    m_eFilter = QuestData::TYPE(iType);
    m_eQuestKind = QuestKind::NormalQuest;
    InitQuests();
}

void UIPanelQuestRe::OnChangedEventQuestToggle(bool isOn)
{
    if (!isOn || isEventTab())
        return;
    m_eQuestKind = QuestKind::EventQuest;
    ShowEventQuest();
}

void UIPanelQuestRe::InitQuests()
{
    UserManager::RefreshQuestInfo();
}

void UIPanelQuestRe::ShowQuestList()
{
    AcknowledgeNewQuests();
    ClearRows();
    ShowEventBonus();
    ShowBottom(m_eFilter);

    // The stamina quest goes in first; RefreshCustomQuestData relies on finding it at index 0.
    if (const Quest stamina = m_eFilter == DAILY ? OnTime::CreateCustomQuestData() : nullptr)
        lstSortedQuestData.Add(stamina);
    lstSortedQuestData.AddRange(CollectQuests());
    // The count may exceed the number of quests; CreateQuestItem makes no row for an index past
    // the end.
    for (int i = 0, count = RowsInView(); i < count; ++i)
        CreateQuestItem(i);

    ShowNewMarks();
    StartRoutine(CorInitScroll());
    s_bNeedUpdate = false;
}

/// The tab's quests in the order shown. Its report quest goes to the report row instead.
Quests UIPanelQuestRe::CollectQuests()
{
    const auto report = m_eFilter == DAILY ? m_compDailyReport : m_eFilter == WEEKLY ? m_compWeeklyReport : nullptr;
    Quests waiting, running, complete;
    for (const Quest& quest : ListedQuests()) {
        // Quests that open at a higher exp are held back, and the timed stamina quests are skipped
        // because ShowQuestList adds its own entry for them.
        if (quest->m_eType != m_eFilter || quest->m_iOpenExp > UserManager::UserExp() ||
            OnTime::IsOnTimeQuest(quest->TID))
            continue;
        const bool isWaiting = UserManager::IsQuestWaitReward(quest->TID, true);
        // A waiting reward is tested before completion, so a quest for which both hold is listed
        // among the waiting ones. The account-link quest goes to the front of its group.
        Quests& open = isWaiting ? waiting : running;
        if (report && quest->m_eCondition == QuestData::CONDITION::DAILY_QUEST_COMPLETE)
            report->InitQuest(quest);
        else if (!isWaiting && UserManager::GetQuestInfo(quest->TID)->isComplete())
            complete.Add(quest);
        else
            open.Insert(quest->m_eCondition == QuestData::CONDITION::LINK_ACCOUNT ? 0 : open.Count(), quest);
    }

    if (m_eFilter == AREA_REPEAT) {
        for (Quests* quests : {&waiting, &running, &complete})
            quests->SortBy([](const Quest& quest) { return quest->TID; });
    }
    if (m_eFilter == AREA_REPEAT || m_eFilter == ACHIEVEMENT)
        SortByProgress(running);
    // Two waiting, five running and one complete quest end up in places 1 to 2, 3 to 7 and 8.
    waiting.AddRange(running);
    waiting.AddRange(complete);
    return waiting;
}

void UIPanelQuestRe::ShowEventQuest()
{
    if (!isEventTab() || !m_gridRootItems)
        return;
    ClearRows();
    ShowBottom({});

    List<Ref<EventQuestInfo>> waiting, running, complete;
    for (const auto& [id, quest] : UserManager::UserEventQuestInfo()) {
        if (quest->isAvailable() && UserManager::IsEventQuestValid(quest->m_questData->m_iQuestId))
            (quest->isComplete() ? complete : quest->isWaitReward() ? waiting : running).Add(quest);
    }
    m_objNewEventQuest->SetActive(!waiting.IsEmpty());
    // Pairs compare the negated progress first and the id second: 0.8 with id 7 comes before 0.5
    // with id 3, and that before 0.5 with id 9.
    running.SortBy(
        [](const auto& quest) { return std::pair(-quest->m_fProgressRate(), quest->m_questData->m_iQuestId); });

    // lstSortedQuestData stays empty here, so UpdateScroll finds nothing left to add.
    for (const auto* quests : {&waiting, &running, &complete}) {
        for (const auto& quest : *quests)
            m_gridRootItems->CreateItem<UIQuestReItem>()->InitQuest(quest);
    }
}

void UIPanelQuestRe::ClearRows()
{
    // The grid and both lists are emptied together, since a row and its quest share one index.
    m_gridRootItems->ClearItems();
    lstSortedQuestData.Clear();
    lstQuestItem.Clear();
}

void UIPanelQuestRe::ShowBottom(std::optional<QuestData::TYPE> type)
{
    // An empty type equals neither tab, so ShowEventQuest hides the whole report area with it.
    const bool hasReport = type == DAILY || type == WEEKLY;
    m_objBottom->SetActive(hasReport);
    m_compDailyReport->SetActive(type == DAILY);
    m_compWeeklyReport->SetActive(type == WEEKLY);
    m_rectGridMask->offsetMin(hasReport ? AboveReport : AboveEdge);
    m_compRemainTimeToday->SetType(type == WEEKLY ? UIRemainTimeToday::TYPE::WEEK : UIRemainTimeToday::TYPE::TODAY);
    m_compRemainTimeToday->SetTime(UIRemainTimeToday::TIME::LOCAL);
    m_compRemainTimeToday->SetVisible(hasReport);
}

void UIPanelQuestRe::ShowEventBonus()
{
    m_objEventBonus->SetActive(InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_QUEST_REWARD));
}

void UIPanelQuestRe::ShowNewMarks()
{
    // Covers the quests of all types, not just the current tab's, as the marks on the other tabs
    // are set here too.
    const Quests waiting =
        ListedQuests().FindAll([](const Quest& quest) { return UserManager::IsQuestWaitReward(quest->TID, true); });
    const auto hasWaiting = [&](QuestData::TYPE type) {
        return waiting.Exists([&](const Quest& quest) { return quest->m_eType == type; });
    };
    m_objNewDaily->SetActive(hasWaiting(DAILY) || IsStaminaWaiting());
    m_objNewWeekly->SetActive(hasWaiting(WEEKLY));
    m_objNewAchievement->SetActive(hasWaiting(ACHIEVEMENT));
    m_objNewAreaRepeat->SetActive(hasWaiting(AREA_REPEAT));
}

int UIPanelQuestRe::RowsInView() const
{
    const auto grid = m_gridRootItems->gridLayout();
    const float height = std::abs(m_rectGridMask->size().y) * std::max(1.0f, VornDefines::GetScaleByAspectRatio());
    // Rounds up to whole lines and counts cells: a height of 500, cells of 110 with a gap of 10
    // and 2 columns give 5 lines, so 10 items.
    return Math::CeilToInt(height / (grid->cellSize().y + grid->gap().y)) * grid->columns();
}

void UIPanelQuestRe::CreateQuestItem(int iIndex)
{
    const Quest quest = lstSortedQuestData.Get(iIndex);
    if (!quest)
        return;
    // An index equal to the row count adds a row, and a lower one refills its row in place. New
    // indices have to come in order, since a skipped one would read past the end of lstQuestItem.
    if (iIndex >= lstQuestItem.Count())
        lstQuestItem.Add(m_gridRootItems->CreateItem<UIQuestReItem>());
    const auto row = lstQuestItem[iIndex];
    row->InitQuest(quest);
    if (OnTime::IsOnTimeQuest(quest->TID))
        row->SetRefreshAction({this, &UIPanelQuestRe::RefreshCustomQuestData});
}

void UIPanelQuestRe::RefreshCustomQuestData()
{
    if (m_eFilter != DAILY || lstQuestItem.IsEmpty() || !OnTime::IsOnTimeQuest(lstSortedQuestData[0]->TID))
        return;
    if (const Quest stamina = OnTime::CreateCustomQuestData()) {
        lstSortedQuestData[0] = stamina;
        CreateQuestItem(0);
    }
}

void UIPanelQuestRe::UpdateScroll()
{
    if (lstQuestItem.Count() >= lstSortedQuestData.Count())
        return;
    // While all rows fit there is no bar to move.
    const bool canScroll = m_scrollQuests->activeSelf();
    const float position = canScroll ? m_scrollQuests->value() : 0;
    // An unmoved bar needs no further rows, except at 0, where the list goes on growing until it
    // reaches beyond the view.
    if (position > 0 && position == m_fLastScrollValue)
        return;
    m_fLastScrollValue = position;
    // With a handle of 0.2 the limit is 0.18: at 0.3 nothing is made, at 0.1 another line is.
    if (canScroll && position >= GrowthShare * m_scrollQuests->size())
        return;
    for (int column = 0; column < m_gridRootItems->gridLayout()->columns(); ++column)
        CreateQuestItem(lstQuestItem.Count());
}

Routine UIPanelQuestRe::CorInitScroll()
{
    co_await EndOfFrame();
    m_scrollQuests->value(1);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "quest window", &UIPanelQuestRe::RestoreDefaults);

} // namespace

void UIPanelQuestRe::RestoreDefaults()
{
    // The flag is static and outlives the panel, so the shutdown step above resets it.
    s_bNeedUpdate = false;
}

} // namespace orvex
