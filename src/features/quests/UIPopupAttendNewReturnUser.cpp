/*
 * Shows one group's attendance board and requests the reward of its next day. InitPopup picks the
 * group's day and time counters through AttendanceOf, watches the time for the claim button and
 * hands a table row to each slot. The slots watch the day counter themselves, so their completed
 * marks follow UserManager without the popup's help. InitPopup has to run before a claim, since
 * the group and the attended day it stores are what OnClickAttend sends.
 */
#include "features/quests/UIPopupAttendNewReturnUser.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/quests/AttendReturnData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupAttendNewReturnUserItem, Component)
{
    FIELDS(m_txtDay, m_gridRoot, m_objTodayBorder, m_objAttendComplete, m_compKestrelModel, m_txtCompleteDesc);
}

REFLECT(UIPopupAttendNewReturnUser, UIPopupWindowBase)
{
    FIELDS(m_objDisableAttendBtn, m_arrCompItems);
    METHODS(OnClickAttend);
}

namespace {

// The newcomers' board ends with a hero.
constexpr int HeroGroup = 1, HeroDay = 9;
constexpr int SeriesPlayersHero = GameConstants::KestrelIdSecondSeriesRed;

// Holds references rather than numbers, so that observers are attached to UserManager's live
// counters; an observer on a copy would hear of no change.
struct Attendance {
    ObInt& day;
    ObInt& time;
};

/// Only the board's own group counts: the other board's days are not this board's gift.
std::optional<Attendance> AttendanceOf(int groupId)
{
    if (groupId == UserManager::NewUserAttendId())
        return Attendance{UserManager::NewUserAttendDay(), UserManager::NewUserAttendTime()};
    if (groupId == UserManager::ReturnUserAttendId())
        return Attendance{UserManager::ReturnUserAttendDay(), UserManager::ReturnUserAttendTime()};
    // A group that is neither of the two has no counters: the callers then attach no observer, and
    // canAttend answers false.
    return std::nullopt;
}

bool IsNewDaySince(int time)
{
    return ServerClock::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(time));
}

// The observer is taken off before it is added, so that filling the same slot or popup again does
// not leave it registered twice.
void Observe(ObInt& value, const ObInt::EventChanged& observer)
{
    value.DelObserver(observer);
    value.AddObserver(observer, true);
}

} // namespace

void UIPopupAttendNewReturnUserItem::InitItem(int iDay, int iGroupId, const Ref<const AttendReturnData>& attendData)
{
    // Stored before the observer is attached, because _OnChangedAttendDay compares the counter
    // with it.
    _iDay = iDay;
    if (const auto attendance = AttendanceOf(iGroupId)) {
        _iAttendDay = attendance->day;
        _iAttendTime = attendance->time;
        Observe(attendance->day, {this, &UIPopupAttendNewReturnUserItem::_OnChangedAttendDay});
    }
    m_txtDay->text(ToText(iDay));
    // The border marks the day to take or the one just taken. With 3 days attended and a new day
    // begun it stands on day 4; with 4 attended and no new day since, it is still on day 4.
    m_objTodayBorder->SetActive(iDay == (IsNewDaySince(_iAttendTime) ? _iAttendDay + 1 : _iAttendDay));

    if (!attendData)
        return;
    if (iGroupId == HeroGroup && iDay == HeroDay && attendData->m_eRewardType01 == ERewardType::RW_KESTREL)
        ShowHero(*attendData);
    else
        ShowRewards(*attendData);
}

void UIPopupAttendNewReturnUserItem::ShowHero(const AttendReturnData& attendData)
{
    // From series 1 on, both the text and the hero change: the row's own reward id is passed over
    // for SeriesPlayersHero.
    const bool hasSeries = UserManager::UserSeriesNo() >= 1;
    SetTextEx(m_txtCompleteDesc, hasSeries ? StringData::GetLocalizedString("GET_9DAY_KESTREL")
                                           : StringData::GetLocalizedString("9일차 영웅 보상"));
    const auto hero = Character::CreateKestrel(hasSeries ? SeriesPlayersHero : attendData.m_iRewardId01);
    if (hero && m_compKestrelModel)
        m_compKestrelModel->InitCharacter(hero, true, {}, false);
}

void UIPopupAttendNewReturnUserItem::ShowRewards(const AttendReturnData& attendData)
{
    m_gridRoot->ClearItems();
    // A reward type of zero or less makes no icon, so a row may fill fewer than its three places.
    const auto add = [&](ERewardType type, int id, int count) {
        if (const auto icon = ToInt(type) > 0 ? m_gridRoot->CreateItem<UIItemIcon>(true) : nullptr) {
            icon->InitItemType(ToInt(type), count, id, "");
            icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(id));
        }
    };
    add(attendData.m_eRewardType01, attendData.m_iRewardId01, attendData.m_iRewardCount01);
    add(attendData.m_eRewardType02, attendData.m_iRewardId02, attendData.m_iRewardCount02);
    add(attendData.m_eRewardType03, attendData.m_iRewardId03, attendData.m_iRewardCount03);
}

void UIPopupAttendNewReturnUserItem::_OnChangedAttendDay(ObInt& attendDay)
{
    // Days are taken in order, so a count of 4 marks slots 1 to 4. The test for day 1 or more
    // keeps a slot that was not yet filled, whose day is 0, from counting as complete at a count
    // of 0.
    m_objAttendComplete->SetActive(_iDay >= 1 && attendDay >= _iDay);
}

void UIPopupAttendNewReturnUserItem::ShowModel(bool bShow)
{
    if (m_compKestrelModel)
        m_compKestrelModel->ShowModel(bShow);
}

void UIPopupAttendNewReturnUser::InitPopup(int iGroupId)
{
    _iGroupId = iGroupId;
    if (const auto attendance = AttendanceOf(iGroupId)) {
        _iAttendDay = attendance->day;
        Observe(attendance->time, {this, &UIPopupAttendNewReturnUser::_OnChangedAttendTime});
    }

    const auto days =
        AttendReturnData::FindAll([&](const AttendReturnData& day) { return day.m_iGroupId == iGroupId; });
    if (days.IsEmpty())
        return OnClickClose();
    // The day number comes from a row's place in the search result. With 7 rows and 9 slots the
    // last two slots are hidden; rows beyond the last slot are not shown.
    for (int i = 0; i < m_arrCompItems.Count(); ++i) {
        if (const auto slot = m_arrCompItems[i]) {
            slot->SetActive(i < days.Count());
            slot->InitItem(i + 1, iGroupId, days.Get(i));
        }
    }
}

bool UIPopupAttendNewReturnUser::canAttend() const
{
    const auto attendance = AttendanceOf(_iGroupId);
    // The group is 0 until InitPopup has run, and that must not pass as a board even if a
    // counter's id is 0 too.
    return _iGroupId > 0 && attendance && IsNewDaySince(attendance->time);
}

void UIPopupAttendNewReturnUser::_OnChangedAttendTime()
{
    m_objDisableAttendBtn->SetActive(!canAttend());
}

void UIPopupAttendNewReturnUser::OnClickAttend()
{
    NetworkManager::RequestAttendanceNewReturnUser(_iAttendDay + 1, _iGroupId);
}

void UIPopupAttendNewReturnUser::OnEventEscape()
{
    canAttend() ? OnClickAttend() : OnClickClose();
}

void UIPopupAttendNewReturnUser::ShowModel(bool bActive)
{
    for (const auto& slot : m_arrCompItems) {
        if (slot)
            slot->ShowModel(bActive);
    }
}

void UIPopupAttendNewReturnUser::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    ShowModel(true);
}

void UIPopupAttendNewReturnUser::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    ShowModel(false);
}

} // namespace orvex
