/*
 * Tracks daily attendance, the vote to impeach the guild master, and the action statistics of the
 * guild and its members. Results from the server are stored before an event is raised, so
 * listeners find the new state. Statistics are requested only when their interval allows it;
 * otherwise the data at hand is announced again.
 */
#include "state/guild/GuildManager.h"

#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Math.h"
#include "protocol/guild/GuildMembership.h"

namespace orvex {

// ---- Attendance ----

bool GuildManager::IsAttendanceToday() const
{
    return !ServerClock::IsDailyRefresh(m_dateMyAttendance);
}

// The attendance reward popup reads yesterday's count, which decides the tier of today's reward.
void GuildManager::RefreshAttendanceCount()
{
    if (!ServerClock::IsDailyRefresh(m_dateAttendanceCheck))
        return;
    // Stamped so that the counts move once a day. With 9 for yesterday and 12 for today they
    // become 12 and 0; a second pass on the same day would lose the 12.
    m_dateAttendanceCheck = ServerClock::currentServerTime;
    m_iYesterdayAttendanceCount.Value(m_iTodayAttendanceCount);
    m_iTodayAttendanceCount.Value(0);
}

void GuildManager::CheckAttendanceToday(DateTime dateAttendance)
{
    // Comes first, or the new attendance would be added to the old day's count and then moved
    // along with it.
    RefreshAttendanceCount();
    // Must be set before the count is raised, because IsAttendanceToday reads it to choose between
    // the two counters.
    m_dateMyAttendance = dateAttendance;
    // A reply can cross midnight on its way.
    ++(IsAttendanceToday() ? m_iTodayAttendanceCount : m_iYesterdayAttendanceCount);
    if (const auto player = GetGuildMemberMine())
        player->SetAttendanceDate(dateAttendance);
}

// ---- Impeachment ----

int GuildManager::GetMasterImpeachVoteRemainScecond() const
{
    // Rounded up, so 0.3 seconds still show as 1; a vote that is over gives 0 and not a negative
    // number.
    return std::max(Math::CeilToInt(VornDefines::GetRemainTime(m_iMasterImpeachVoteEndTime)), 0);
}

int GuildManager::GetGuildMemberCountByRatio(float ratio) const
{
    // Rounds up to whole members: half of 25 is 13.
    return Math::CeilToInt(float(m_dicGuildMembers.Count()) * ratio);
}

void GuildManager::ReceivedMasterImpeachVoteStart(int endTime)
{
    m_iMasterImpeachVoteEndTime = endTime;
    onGuildMasterImpeachVoteStart.Raise();
}

void GuildManager::ReceivedMasterImpeachMyVote(EVote eVote, int64_t lNewGuildMasterGuid)
{
    // Without a new master's guid the reply only confirms the player's vote, and the voting goes
    // on.
    if (lNewGuildMasterGuid <= 0) {
        m_eMasterImpeachVote = eVote;
        return onGuildMasterImpeachMyVote.Raise(false, nullptr, nullptr, nullptr);
    }

    m_iMasterImpeachVoteEndTime = 0;
    m_dateMasterChange = ServerClock::currentServerTime;
    // Fetched before the grades change, so listeners receive the member who was master until now.
    // Either member can be null, which the steps below allow for.
    const auto masterOld = GetGuildMaster();
    const auto masterNew = GetGuildMember(lNewGuildMasterGuid);
    if (masterOld)
        masterOld->GuildMemberGrade(EGuildMemberGrade::GUILD_MEMBER);
    if (masterNew)
        masterNew->GuildMemberGrade(EGuildMemberGrade::GUILD_MASTER);
    onGuildMasterImpeachMyVote.Raise(true, GetGuildMemberMine(), masterOld, masterNew);
}

void GuildManager::SetGuildMasterImpeachVoteEnd()
{
    m_iMasterImpeachVoteEndTime = 0;
    // No result comes with this call, so the guild's data is asked for again.
    SendGuildInfoReq(false);
}

// ---- Statistics ----

void GuildManager::RefreshGuildActionStatistics()
{
    if (TakeRefresh(s_dateGuildActionStatisticsRefresh, GUILD_ACTION_STATISTICS_REFRESH_INTERVAL))
        NetworkManager::RequestGuildActionStatistics();
    else
        onGuildActionStatistics.Raise();
}

void GuildManager::RefreshGuildMemberActionStatistics(EGuildMemberStatisticsAction eAction)
{
    // A reference to the action's own stamp, so that refreshing one action does not delay another.
    DateTime& stamp = s_dateGuildMemeberActionStatisticsRefreshDic.GetOrAdd(eAction);
    if (TakeRefresh(stamp, GUILD_MEMEBER_ACTION_STATISTICS_REFRESH_INTERVAL))
        NetworkManager::RequestGuilMemberdActionStatistics(eAction);
    else
        OnGuildMemeberActionStatistics.Raise(eAction);
}

void GuildManager::SetGuildMemberActionStatistics(const P_GUILD_MEMBER_ACTION_STATISTICS_ACK& ack)
{
    // An empty reply keeps the rows from before, yet the event is still raised. A filled one
    // replaces the action's rows as a whole, so members missing from it disappear.
    if (ack.StatisticsListCount() > 0) {
        auto& members = dicGuildMemeberActionStastics.Set(ack.Action(), {});
        for (const auto& row : ack.StatisticsListList())
            members.Set(row.MemberGuid(), {row.MemberGuid(), row.WeekNo(), row.WeekCount(), row.TotalCount()});
    }
    OnGuildMemeberActionStatistics.Raise(ack.Action());
}

} // namespace orvex
