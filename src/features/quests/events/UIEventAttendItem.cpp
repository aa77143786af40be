/*
 * Shows one attendance day with its reward and lets the player claim it when its turn comes.
 * InitItem keeps the row it is given and starts a repeating refresh, which compares the row's day
 * with the last claimed one to set the countdown, the claimed mark and the claim button.
 */
#include "features/quests/events/UIEventAttendItem.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/quests/EventAttendData.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIEventAttendItem, Component)
{
    FIELDS(m_txtDay, m_txtReceiveRemainTime, m_compItem, m_objReceive, m_objDisableReceive);
    METHODS(OnClickReceive);
}

namespace {

constexpr float RefreshSeconds = 1;

} // namespace

void UIEventAttendItem::UpdateContent(const Ref<const EventAttendData>& item)
{
    if (item && node())
        InitItem(item);
}

void UIEventAttendItem::InitItem(const Ref<const EventAttendData>& attendData)
{
    if (!attendData)
        return;
    m_attendData = attendData;
    m_txtDay->text(StringData::FormatLocalizedString("STRING_CODE_ATTEND_DAYS", attendData->m_iDayNo));
    m_compItem->InitReward(attendData->m_eRewardType, attendData->m_iRewardId, attendData->m_iRewardCount, 0);

    RefreshEventAttendItemRemainTime();
    // A recycled cell may already be repeating. The refresh reads m_attendData, so the running
    // repeat simply follows the new row.
    if (!IsInvoking(&UIEventAttendItem::RefreshEventAttendItemRemainTime))
        InvokeRepeating(&UIEventAttendItem::RefreshEventAttendItemRemainTime, 0, RefreshSeconds);
}

void UIEventAttendItem::RefreshEventAttendItemRemainTime()
{
    if (!m_txtReceiveRemainTime || !m_attendData)
        return;
    const int last = UserManager::LastReceivedEventAttendDay();
    const int day = m_attendData->m_iDayNo;
    // With day 3 claimed last, days up to 3 are claimed, day 4 is next, and day 5 shows neither
    // mark nor countdown.
    const bool claimed = day <= last;
    const bool next = day == last + 1;

    if (next) {
        const int secondsToday = static_cast<int>(OrvexRPGNetwork::currentServerRemainSecondsToday());
        m_txtReceiveRemainTime->text(StringData::FormatLocalizedString(
            "STRING_CODE_FORMAT_REMAIN_TIME",
            StringData::FormatTimeCount(secondsToday, StringData::TIME_FORMAT::HH_MM_SS)));
    } else {
        m_txtReceiveRemainTime->text("");
    }
    m_objDisableReceive->SetActive(claimed);
    // Being next is not enough: the player must also be able to claim now.
    m_objReceive->SetActive(next && UserManager::IsEventAttendReceivable());
}

void UIEventAttendItem::OnClickReceive()
{
    // Asks for the day after the last claimed one, which is the day whose cell shows the button.
    NetworkManager::RequestEventAttend(UserManager::LastReceivedEventAttendDay() + 1);
}

} // namespace orvex
