#pragma once

#include "platform/runtime/DateTime.h"
#include "protocol/store/Purchase.h"

namespace orvex {

class GrowthPackageData;
class ShopBMData;

/// A monthly package, which pays once each local day until it ends. Times given as `int` are server seconds.
class MonthPackInfo final : public Object {
public:
    MonthPackInfo(int iId, int iBuyTime, int iBuyCount, int iEndTime, int iRecvTime);

    /// Whether it is still running.
    bool m_bIsAvailable() const;
    /// Whole days; 0 once it has ended.
    int GetRemainDays() const;
    /// The daily rewards still to come, today's included while it is unclaimed.
    int GetReceiveableCount() const;

    void SetRecvTime(int iRecvTime);
    /// In local time.
    DateTime GetRecvTime() const { return m_LastReceiveTime; }
    int GetRecvTimeStamp() const { return m_iRecvTime; }
    DateTime GetBuyTime() const { return m_BuyTime; }
    void SetBuyTime(DateTime date) { m_BuyTime = date; }
    DateTime GetEndTime() const { return m_EndTime; }
    void SetEndTime(DateTime date) { m_EndTime = date; }

    int m_iId;
    int m_iBuyCount;
    Ref<const ShopBMData> m_MonthPackData;

private:
    DateTime m_BuyTime;
    DateTime m_EndTime;
    DateTime m_LastReceiveTime;
    int m_iRecvTime = 0;
};

/// One step of a growth package. Its goal is a player level or a stage to clear.
class GrowthPackInfo final : public Object {
public:
    ENUM(STATE, PROGRESS, COMPLETE, RECEIVED);
    static constexpr int NoNewParam = -1;

    GrowthPackInfo(const Ref<const GrowthPackageData>& growthPackData, int iLastRecvParam);

    /// Works the state out anew, after raising the highest received goal to `iRecvParam`.
    STATE GetState(int iRecvParam = NoNewParam);

    Ref<const GrowthPackageData> m_growthPackData;
    /// The product.
    int m_iId;
    int m_iLastRecvParam;
    int m_iGemAmount;
    std::string m_szDesc;
    STATE m_eState = STATE::PROGRESS;
    bool _IsLevelGrowthPack;
};

/// A bought attendance package, which pays once each server day.
class AttendPackageInfo final : public Object {
public:
    explicit AttendPackageInfo(const P_BM_SHOP_BUY_LIST_ACK::Types::S_BUY_INFO& buyInfo);

    int LastReceivedAttendDay() const { return s_iLastReceivedAttendDay; }
    bool IsAttendPackAllReceived() const { return s_iLastReceivedAttendDay >= m_iMaxAttendDay; }
    bool IsAttendPackReceivable() const;

    int m_iShopBMId;
    Ref<const ShopBMData> m_shopBMData;
    int m_iMaxAttendDay;
    DateTime s_datePackageBuyTime;

private:
    int s_iLastReceivedAttendDay;
    DateTime s_dateLastReceivedTime;
};

} // namespace orvex
