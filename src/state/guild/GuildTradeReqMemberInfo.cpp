/*
 * Tracks item requests in the guild trade: units given, units wanted and the time until the next
 * request. SetItemInfo takes the wanted count from the item table, and the constructor and a newly
 * accepted request both go through it. The player's own request adds a count of collected units,
 * which a new request sets back to zero.
 */
#include "state/guild/GuildTradeReqMemberInfo.h"

#include "foundation/VornDefines.h"
#include "platform/runtime/Math.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/records/guild/GuildTradeData.h"

namespace orvex {

GuildTradeReqMemberInfo::GuildTradeReqMemberInfo(int64_t userGuid, int itemID, int cntRecv, int endTime, bool timeOver)
    : m_iRecvCount(cntRecv), m_lUserGuid(userGuid)
{
    SetItemInfo(itemID, endTime, timeOver);
}

bool GuildTradeReqMemberInfo::IsEndTimeOver(int endTime)
{
    return VornDefines::GetRemainTime(endTime) <= 0;
}

Ref<GuildMember> GuildTradeReqMemberInfo::guildMember() const
{
    return GuildManager::Instance()->GetGuildMember(m_lUserGuid);
}

std::string GuildTradeReqMemberInfo::recvCountText() const
{
    return Format("{0}/{1}", m_iRecvCount, m_iReqCount);
}

int GuildTradeReqMemberInfo::GetRemainSeconds()
{
    // Once over, the flag stays set until SetItemInfo replaces it. Fractions round up, so 0.2
    // seconds left still gives 1.
    m_bEndTimeOver = m_bEndTimeOver || IsEndTimeOver(m_iEndTime);
    return m_bEndTimeOver ? 0 : Math::CeilToInt(VornDefines::GetRemainTime(m_iEndTime));
}

void GuildTradeReqMemberInfo::SetItemInfo(int itemID, int endTime, bool timeOver)
{
    // Item 0 skips the lookup and leaves a wanted count of 0, which recvRatio guards against
    // dividing by.
    const auto item = itemID > 0 ? GuildTradeData::GetTableData(itemID) : nullptr;
    m_iItemId = itemID;
    m_iReqCount = item ? item->m_iMaxCount : 0;
    m_iEndTime = endTime;
    m_bEndTimeOver = timeOver;
}

GuildTradeMyReqInfo::GuildTradeMyReqInfo(int itemID, int endTime, bool timeOver)
    : GuildTradeMyReqInfo(UserManager::UserNo(), itemID, 0, 0, endTime, timeOver)
{}

void GuildTradeMyReqInfo::ReceivedGuildTradeReqOK(int itemID, int endTime)
{
    // SetItemInfo leaves the counts alone, so those of the previous request are cleared here.
    m_iRecvCount = m_iRecvGetCount = 0;
    SetItemInfo(itemID, endTime, IsEndTimeOver(endTime));
}

void GuildTradeMyReqInfo::ReceivedGuildTradeRecvGetOK(int cntGetDelta)
{
    // Capped at the wanted count: with 10 wanted and 8 collected, a delta of 5 gives 10.
    m_iRecvGetCount = std::min(m_iReqCount, m_iRecvGetCount + cntGetDelta);
}

} // namespace orvex
