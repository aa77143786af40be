/*
 * Holds a banner's content with its first and last day, and tells by the server's clock whether to
 * show it.
 */
#include "features/quests/events/EventBannerInfo.h"

#include "net/OrvexRPGNetwork.h"

namespace orvex {

EventBannerInfo::EventBannerInfo(int iBannerID, std::string szImagePath, std::string szToDo, std::string_view szStart,
                                 std::string_view szEnd)
    : m_iBannerID(iBannerID), m_szImagePath(std::move(szImagePath)), m_szToDo(std::move(szToDo))
{
    m_StartDate = DateTime::TryParseExact(szStart, szDatePattern).value_or(DateTime::MinValue);
    m_EndDate = DateTime::TryParseExact(szEnd, szDatePattern).value_or(DateTime::MinValue);
}

bool EventBannerInfo::CheckShowDate() const
{
    // The earliest date marks a failed parse. Without this test an unreadable start would count as
    // long past.
    if (m_StartDate == DateTime::MinValue || m_EndDate == DateTime::MinValue)
        return false;
    const DateTime now = OrvexRPGNetwork::currentServerTime();
    return m_StartDate <= now && now <= m_EndDate;
}

} // namespace orvex
