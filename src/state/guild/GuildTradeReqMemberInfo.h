#pragma once

#include "state/guild/GuildMember.h"

namespace orvex {

/// A member's request for an item, which the others fill one unit at a time.
class GuildTradeReqMemberInfo : public Object {
public:
    GuildTradeReqMemberInfo(int64_t userGuid, int itemID, int cntRecv, int endTime, bool timeOver);

    static bool IsEndTimeOver(int endTime);

    int64_t reqUserGuid() const { return m_lUserGuid; }
    /// Nothing once the member has left.
    Ref<GuildMember> guildMember() const;
    /// 0 for no request.
    int reqItemID() const { return m_iItemId; }
    std::string recvCountText() const;
    float recvRatio() const { return m_iReqCount < 1 ? 0 : float(m_iRecvCount) / float(m_iReqCount); }
    bool isRecvComplete() const { return m_iRecvCount >= m_iReqCount; }
    /// Only turns true when `GetRemainSeconds` finds the time over.
    bool isNextReqRemainTimeOver() const { return m_bEndTimeOver; }
    /// Rounded up.
    int GetRemainSeconds();

    void SetItemInfo(int itemID, int endTime, bool timeOver);
    void ReceivedGuildTradeGiveOK() { ++m_iRecvCount; }

protected:
    /// The units given so far, and those asked for.
    int m_iRecvCount;
    int m_iReqCount = 0;

private:
    int64_t m_lUserGuid;
    int m_iItemId = 0;
    int m_iEndTime = 0;
    bool m_bEndTimeOver = false;
};

/// The player's own request, which also knows how many of the given units were collected.
class GuildTradeMyReqInfo final : public GuildTradeReqMemberInfo {
public:
    /// No request.
    GuildTradeMyReqInfo() : GuildTradeMyReqInfo(0, 0, true) {}
    GuildTradeMyReqInfo(int itemID, int endTime, bool timeOver);
    GuildTradeMyReqInfo(int64_t userGuid, int itemID, int cntRecv, int cntGet, int endTime, bool timeOver)
        : GuildTradeReqMemberInfo(userGuid, itemID, cntRecv, endTime, timeOver), m_iRecvGetCount(cntGet)
    {}

    int recvGetCount() const { return m_iRecvGetCount; }
    int recvGetRemainCount() const { return std::max(0, m_iRecvCount - m_iRecvGetCount); }
    bool isEnableTradeReq() const { return isNextReqRemainTimeOver() && recvGetRemainCount() == 0; }

    void ReceivedGuildTradeReqOK(int itemID, int endTime);
    void ReceivedGuildTradeRecvGetOK(int cntGetDelta);

private:
    int m_iRecvGetCount;
};

} // namespace orvex
