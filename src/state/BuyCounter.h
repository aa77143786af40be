#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "tables/records/shops/ShopData.h"

namespace orvex {

/// How often the player has bought one kind of product in the present period, which limits and prices the next time.
class BuyCounter final : public Object {
public:
    using BUY_COUNT_TYPE = ShopData::BUY_COUNT_TYPE;
    using EventOnBuyCounter = Event<BuyCounter&>;

    /// Raised by every change of any counter, its construction included.
    static inline EventOnBuyCounter onBuyCounter;

    BuyCounter(BUY_COUNT_TYPE type, int count, DateTime refreshTime);

    BUY_COUNT_TYPE type() const { return m_eType; }
    DateTime refreshTime() const { return m_dateRefreshTime; }
    DateTime refreshEndTime() const { return m_dateRefreshEndTime; }
    /// 0 once the period is over.
    int buyCount() const;
    bool isRefreshCool() const;

    void SetBuyCounter(int count, DateTime refreshTime);
    /// Starts a period: a day for gold and stamina, endless for the rest.
    void SetRefreshTime(DateTime refreshTime);
    void SetBuyCount(int count);
    void IncBuyCount() { SetBuyCount(m_iBuyCount + 1); }

private:
    BUY_COUNT_TYPE m_eType;
    int m_iBuyCount;
    DateTime m_dateRefreshTime;
    DateTime m_dateRefreshEndTime = DateTime::MaxValue;
};

} // namespace orvex
