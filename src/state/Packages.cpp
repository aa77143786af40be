/*
 * Works out what bought packages still pay and whether a reward is due, from purchase records,
 * table rows and the server clock. The constructors look up the rows and convert the server's
 * seconds, and the state is derived anew on each query. Monthly claims are kept in local time and
 * attendance claims in server time, and each must go with its own daily-refresh check.
 */
#include "state/Packages.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"
#include "tables/records/shops/GrowthPackageData.h"
#include "tables/records/shops/ShopAttendPackData.h"
#include "tables/records/shops/ShopBMData.h"

namespace orvex {

MonthPackInfo::MonthPackInfo(int iId, int iBuyTime, int iBuyCount, int iEndTime, int iRecvTime)
    : m_iId(iId), m_iBuyCount(iBuyCount), m_MonthPackData(ShopBMData::GetTableData(iId)),
      m_BuyTime(VornDefines::GetDateTime(iBuyTime)), m_EndTime(VornDefines::GetDateTime(iEndTime))
{
    // A time of 0 means that nothing was claimed yet, so the last claim keeps its default date.
    if (iRecvTime != 0)
        SetRecvTime(iRecvTime);
}

bool MonthPackInfo::m_bIsAvailable() const
{
    return m_EndTime > ServerClock::currentServerTime;
}

int MonthPackInfo::GetRemainDays() const
{
    constexpr int SecondsPerDay = 86400;
    if (!m_bIsAvailable())
        return 0;
    // Partial days are cut off: 129600 seconds left give 1, and less than 86400 give 0 although
    // the package is still running.
    return Math::TruncateToInt(VornDefines::GetRemainTime(m_EndTime, ServerClock::currentServerTime)) / SecondsPerDay;
}

int MonthPackInfo::GetReceiveableCount() const
{
    const double days = (m_EndTime - ServerClock::currentServerTime).totalDays();
    // With 2.4 days left, the count is 3 while today's reward is unclaimed and 2 once it has been
    // taken.
    return static_cast<int>(ServerClock::IsDailyRefreshLocal(m_LastReceiveTime) ? std::ceil(days) : std::floor(days));
}

void MonthPackInfo::SetRecvTime(int iRecvTime)
{
    m_iRecvTime = iRecvTime;
    m_LastReceiveTime = VornDefines::GetLocalDateTime(iRecvTime);
}

GrowthPackInfo::GrowthPackInfo(const Ref<const GrowthPackageData>& growthPackData, int iLastRecvParam)
    : m_growthPackData(growthPackData), m_iId(growthPackData->m_iId), m_iLastRecvParam(iLastRecvParam),
      m_iGemAmount(growthPackData->m_iGemAmount), m_szDesc(growthPackData->m_szDesc)
{
    // The package's id is also its product id. If the product isn't found, the goal is treated as
    // a stage and not as a level.
    const auto product = ShopBMData::GetTableData(m_iId);
    _IsLevelGrowthPack = product && product->m_bIsLevelGrowthPack();
}

GrowthPackInfo::STATE GrowthPackInfo::GetState(int iRecvParam)
{
    // The highest goal received never goes down, so a late or smaller value does no harm.
    if (iRecvParam != NoNewParam)
        m_iLastRecvParam = std::max(m_iLastRecvParam, iRecvParam);

    const int goal = m_growthPackData->m_iParam;
    // For a stage package the goal is a map id, and one clear at the lowest difficulty meets it.
    const bool isMet =
        _IsLevelGrowthPack ? UserManager::UserLevel() >= goal : UserManager::GetMapClearCountAccum(goal, 0) != 0;
    // Received is tested first: with 30 as the last goal received, the step for 20 is RECEIVED
    // whatever the player's level.
    m_eState = m_iLastRecvParam >= goal ? STATE::RECEIVED : isMet ? STATE::COMPLETE : STATE::PROGRESS;
    return m_eState;
}

// For this kind of package the record's end time is the time of the last claim, and its parameter the last day.
AttendPackageInfo::AttendPackageInfo(const P_BM_SHOP_BUY_LIST_ACK::Types::S_BUY_INFO& buyInfo)
    : m_iShopBMId(buyInfo.Id()), m_shopBMData(ShopBMData::GetTableData(m_iShopBMId)),
      m_iMaxAttendDay(m_shopBMData ? ShopAttendPackData::GetMaxAttendDay(m_shopBMData->m_iShopKindValue) : 0),
      s_datePackageBuyTime(VornDefines::GetDateTime(buyInfo.BuyTime())), s_iLastReceivedAttendDay(buyInfo.RecvParam()),
      s_dateLastReceivedTime(VornDefines::GetDateTime(buyInfo.MonthProductEndTime()))
{}

bool AttendPackageInfo::IsAttendPackReceivable() const
{
    // With 7 days in the package, day 6 leaves one claim and day 7 none. An unknown product has 0
    // days and so counts as fully received.
    return ServerClock::IsDailyRefresh(s_dateLastReceivedTime) && !IsAttendPackAllReceived();
}

} // namespace orvex
