/*
 * Builds the current month's board of daily gifts and requests the next one. The popup rebuilds
 * its grid when it is enabled, when the running events change and once when a new day begins while
 * it is open. Each cell follows the attendance count on its own, while the popup follows the
 * attendance time for its lock. Both rest on UserManager's availability check, which has to come
 * before the count is read, since it may start the count again in a new month.
 */
#include "features/quests/UIPopupAttendReward.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/quests/AttendRewardData.h"
#include "tables/records/rewards/RewardItem.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

namespace {

/// The day of the month whose gift is taken today, or was taken today once it has been.
int TodaysDay()
{
    // Asked first, since in a new month it starts the count again.
    const bool isAvailable = UserManager::IsAttendTodayAvailable();
    const int count = UserManager::UserAttendCount();
    // With 12 gifts taken and today's still open this gives 13. Once that one is taken the count
    // is 13 and nothing is available, so the answer stays 13 for the rest of the day.
    return isAvailable ? count + 1 : count;
}

} // namespace

REFLECT(UIPopupAttendRewardItem, Component)
{
    FIELDS(m_txtDays, m_compIcon, m_objRewarded, m_objToday);
}

REFLECT(UIPopupAttendReward, UIPopupWindowBase)
{
    FIELDS(m_gridDays, m_objRewardLock, m_objEventBonus);
    METHODS(OnClickReward);
}

namespace {

bool IsBonusRunning()
{
    return InGameEventManager::IsInstantiated() &&
           InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_ATTENDANCE_REWARD);
}

// The rate is the whole factor, not the extra share, and the result is rounded up: 5 items at a
// rate of 1.5 become 8. A new RewardItem carries the raised amount, so the table's own record
// keeps its value.
Ref<const RewardItem> WithBonus(const Ref<const RewardItem>& reward)
{
    if (!IsBonusRunning())
        return reward;
    const float rate =
        InGameEventManager::Instance()->GetIngameEventData(EInGameEventType::EET_ATTENDANCE_REWARD).GetBonusRate();
    return RewardItem::CreateRewardItem(reward->m_eType, reward->m_iItemID,
                                        Math::CeilToInt(rate * float(reward->m_iAmount)), 0);
}

} // namespace

void UIPopupAttendRewardItem::InitAttendReward(int iDayNo, const Ref<const RewardItem>& rewardData)
{
    if (!rewardData)
        return;
    m_iDay = iDayNo;
    m_txtDays->text(ToText(iDayNo));
    m_compIcon->InitReward(WithBonus(rewardData));
    m_compIcon->ShowNewMark(UserManager::IsItemNeedKestrelExist(rewardData->m_iItemID));
}

void UIPopupAttendRewardItem::OnStart()
{
    UserManager::UserAttendCount().AddObserver({this, &UIPopupAttendRewardItem::OnChangedAttendCount}, true);
}

void UIPopupAttendRewardItem::OnDestroy()
{
    // The counter belongs to UserManager and outlives the cell, so the observer must go with the
    // cell, or a later change would call into a destroyed one.
    UserManager::UserAttendCount().DelObserver({this, &UIPopupAttendRewardItem::OnChangedAttendCount});
}

void UIPopupAttendRewardItem::OnChangedAttendCount()
{
    // Worked out before the count is compared below, because TodaysDay makes the check that may
    // reset the count for a new month.
    const int today = TodaysDay();
    m_objRewarded->SetActive(UserManager::UserAttendCount() >= m_iDay);
    m_objToday->SetActive(m_iDay == today);
}

void UIPopupAttendReward::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPopupAttendReward::OnUpdateInGameEvent);
    OnUpdateInGameEvent();
    UserManager::UserAttendTime().AddObserverOnce({this, &UIPopupAttendReward::OnChangedAttendTime}, true);
}

void UIPopupAttendReward::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    StopListening();
}

void UIPopupAttendReward::StopListening()
{
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
    UserManager::UserAttendTime().DelObserver({this, &UIPopupAttendReward::OnChangedAttendTime});
}

void UIPopupAttendReward::OnUpdate()
{
    if (!UserManager::IsAttendTodayAvailable())
        _RefreshAttend();
}

void UIPopupAttendReward::_RefreshAttend()
{
    // OnUpdate comes here on every frame while no gift is available, so the flag keeps the grid
    // from being cleared and refilled each time.
    if (_isRefreshed || !ServerClock::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(UserManager::UserAttendTime())))
        return;
    OnUpdateInGameEvent();
    _isRefreshed = true;
}

void UIPopupAttendReward::OnUpdateInGameEvent()
{
    m_objEventBonus->SetActive(IsBonusRunning());
    // Bonus amounts are fixed when the icons are made, so an event that starts or ends needs new
    // cells and not just the badge.
    SetAttenReward();
}

void UIPopupAttendReward::OnChangedAttendTime()
{
    m_objRewardLock->SetActive(!UserManager::IsAttendTodayAvailable());
}

void UIPopupAttendReward::SetAttenReward()
{
    m_gridDays->ClearItems();
    const DateTime today = ServerClock::currentLocalTime();
    const auto month = AttendRewardData::GetTableData(today.month());
    if (!month)
        return;
    const int todaysDay = TodaysDay();
    int todaysCell = 0;
    for (const auto& [day, reward] : month->listRewards()) {
        // A month's table may list more days than the month has this year: in a February of 28
        // days, days 29 to 31 are left out.
        if (!reward || day > DateTime::DaysInMonth(today.year(), today.month()))
            continue;
        // The count before the cell is added is that cell's index. It can differ from day - 1
        // because skipped days take no cell: if one earlier day has no reward, day 13 is at index
        // 11. Without a match the scroll goes to the first cell.
        if (day == todaysDay)
            todaysCell = m_gridDays->itemCount();
        m_gridDays->CreateItem<UIPopupAttendRewardItem>()->InitAttendReward(day, reward);
    }
    // A window too short for the month's lines scrolls them: today's day is brought into sight, where the board opened
    // at its first line and from about the twentieth day on today's stood below the view's foot.
    m_gridDays->CoScrollPosition(todaysCell, 0);
}

void UIPopupAttendReward::OnClickReward()
{
    if (UserManager::IsAttendTodayAvailable())
        NetworkManager::RequestAttendanceReward(UserManager::UserAttendCount() + 1);
}

void UIPopupAttendReward::OnEventEscape()
{
    UserManager::IsAttendTodayAvailable() ? OnClickReward() : OnClickClose();
}

} // namespace orvex
