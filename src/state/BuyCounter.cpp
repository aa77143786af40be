/*
 * Keeps a purchase count that lapses without being reset: once the period has ended, buyCount
 * reads as 0 while the stored number stays.
 */
#include "state/BuyCounter.h"

#include "foundation/ServerClock.h"

namespace orvex {

BuyCounter::BuyCounter(BUY_COUNT_TYPE type, int count, DateTime refreshTime) : m_eType(type), m_iBuyCount(count)
{
    SetRefreshTime(refreshTime);
}

int BuyCounter::buyCount() const
{
    return ServerClock::currentServerTime <= m_dateRefreshEndTime ? m_iBuyCount : 0;
}

bool BuyCounter::isRefreshCool() const
{
    return m_dateRefreshEndTime > ServerClock::currentServerTime;
}

void BuyCounter::SetBuyCounter(int count, DateTime refreshTime)
{
    // Stored before SetRefreshTime raises the event, so that listeners see the new count and
    // period together.
    m_iBuyCount = count;
    SetRefreshTime(refreshTime);
}

void BuyCounter::SetRefreshTime(DateTime refreshTime)
{
    const bool isDaily = m_eType == BUY_COUNT_TYPE::GOLD || m_eType == BUY_COUNT_TYPE::STAMINA;
    m_dateRefreshTime = refreshTime;
    // Gold refreshed on the 5th at 04:00 lapses on the 6th at 04:00.
    m_dateRefreshEndTime = isDaily ? refreshTime.AddDays(1) : DateTime::MaxValue;
    onBuyCounter.Raise(*this);
}

void BuyCounter::SetBuyCount(int count)
{
    m_iBuyCount = count;
    onBuyCounter.Raise(*this);
}

} // namespace orvex
