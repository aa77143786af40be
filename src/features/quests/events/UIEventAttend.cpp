/*
 * Fills the attendance tab with the event's days, scrolls the list to the player's progress and
 * shows the time the event has left. Turning the tab on runs InitEventAttend, which builds the
 * list and, if the node is visible, starts the repeating time refresh. OnEnable starts that
 * refresh too and OnDisable cancels it, with RefreshWhileShown preventing a second repeat.
 */
#include "features/quests/events/UIEventAttend.h"

#include "features/quests/events/EventAttendItemController.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/quests/EventAttendData.h"

namespace orvex {

REFLECT(UIEventAttend, Component)
{
    FIELDS(m_objEventAttend, m_objToggleOn, m_objToggleOff, m_compController, m_txtTitle, m_txtDescription,
           m_txtRemainTime, m_scrollRect);
    METHODS(OnChangedTab);
}

namespace {

constexpr float RefreshSeconds = 1;
constexpr float ScrollSeconds = 0.3f;

/// The running event's group, or every day of the table when it has none.
EventAttendItemController::Days AttendDays()
{
    EventAttendItemController::Days days;
    if (const auto events = InGameEventManager::Instance()) {
        // The event's expRate serves here as the number of its attendance group.
        const int group = events->GetIngameEventData(EInGameEventType::EET_SPEACIAL_ATTENDANCE, 0).expRate;
        days = EventAttendData::GetAttendDataList(group);
    }
    if (days.IsEmpty())
        days = EventAttendData::FindAll([](const EventAttendData&) { return true; });
    return days;
}

} // namespace

void UIEventAttend::OnChangedTab(bool bIsOn)
{
    if (m_objEventAttend)
        m_objEventAttend->SetActive(bIsOn);
    if (bIsOn)
        InitEventAttend();
    if (m_objToggleOn)
        m_objToggleOn->SetActive(bIsOn);
    if (m_objToggleOff)
        m_objToggleOff->SetActive(!bIsOn);
}

void UIEventAttend::InitEventAttend()
{
    auto days = AttendDays();
    if (!days.IsEmpty()) {
        // The first day supplies the title and description, and the scroll below uses a position
        // in this order.
        days.SortBy([](const auto& day) { return day->m_iDayNo; });
        m_txtTitle->text(StringData::GetLocalizedString(days[0]->m_szEventName));
        m_txtDescription->text(StringData::GetLocalizedString(days[0]->m_szEventDesc));
        // The list is moved away here, so the texts above have to be read from it first.
        m_compController->InitItemList(std::move(days), true);
        // A scroll from an earlier filling may still be running and would compete with the new
        // one.
        StopRoutine(coScrollRect);
        // The last claimed day is used as a zero-based index. With days numbered from 1, a last
        // day of 3 leads to the row of day 4, the next to claim.
        coScrollRect = StartRoutine(CoInitScroll(UserManager::LastReceivedEventAttendDay()));
    }

    RefreshEventAttendRemainTime();
    // Mended: filled while hidden, as the window fills every page, the time went on refreshing after the window closed.
    if (node()->activeInHierarchy())
        RefreshWhileShown();
}

void UIEventAttend::OnEnable()
{
    RefreshWhileShown();
}

void UIEventAttend::OnDisable()
{
    CancelInvoke(&UIEventAttend::RefreshEventAttendRemainTime);
}

void UIEventAttend::RefreshWhileShown()
{
    if (!IsInvoking(&UIEventAttend::RefreshEventAttendRemainTime))
        InvokeRepeating(&UIEventAttend::RefreshEventAttendRemainTime, 0, RefreshSeconds);
}

void UIEventAttend::RefreshEventAttend()
{
    // Cancelled first, because RefreshWhileShown would otherwise keep the old repeat instead of
    // starting a new one.
    CancelInvoke(&UIEventAttend::RefreshEventAttendRemainTime);
    InitEventAttend();
}

void UIEventAttend::RefreshEventAttendRemainTime()
{
    const auto events = InGameEventManager::Instance();
    // On this path the label keeps its last text, whereas an event with less than a second left
    // empties it.
    if (!UserManager::IsEventAttendAvailable() || !events || !m_txtRemainTime)
        return;
    const int seconds = events->GetEventRemainTime(EInGameEventType::EET_SPEACIAL_ATTENDANCE);
    if (seconds < 1) {
        m_txtRemainTime->text("");
        return;
    }
    m_txtRemainTime->text(Format("{0} {1}", StringData::GetLocalizedString("STRING_CODE_UI_D_RIFT_END_REMAIN_TIME"),
                                 StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS)));
}

Routine UIEventAttend::CoInitScroll(int iIndex)
{
    // Lets the rest of the frame run before scrolling. The view is tested after the wait, as it
    // may be gone by then.
    co_await EndOfFrame();
    if (m_scrollRect)
        co_await ExtensionMethods::CoInitScrollRect(m_scrollRect, iIndex, ScrollSeconds);
}

} // namespace orvex
