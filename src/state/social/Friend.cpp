/*
 * Builds friend list entries from server records and answers whether their timed actions are still
 * cooling down. Changes of state or of the last sending date are announced through one static
 * event that carries the friend's number, so listeners must look up the entry themselves.
 */
#include "state/social/Friend.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

bool IsCooling(DateTime since, float seconds)
{
    // The end is exclusive: 60 seconds from 12:00:00 still cool at 12:00:59 and are over at
    // 12:01:00.
    return since.AddSeconds(seconds) > ServerClock::currentServerTime;
}

} // namespace

Friend::Friend(const S_FRIEND& friendInfo)
    : IUser(friendInfo.BasicInfo(), Character::CreateKestrel(friendInfo)),
      m_dateLastSendFP(VornDefines::GetDateTime(friendInfo.LastFPtSendTime())),
      m_dateLastRecvFP(VornDefines::GetDateTime(friendInfo.LastFPtRecvTime())),
      m_dateLastHelp(VornDefines::GetDateTime(friendInfo.LastHelperTime())), m_eState(friendInfo.State()),
      m_iDimWarPoint(friendInfo.DimwarPoint()), m_iTowerFloor(friendInfo.TowerFloor())
{}

Ref<Friend> Friend::CreateFriend(const S_FRIEND& friendInfo)
{
    return friendInfo.HasBasicInfo() ? MakeRef<Friend>(friendInfo) : nullptr;
}

int64_t Friend::GetFriendLeaderKestrelId(int64_t lGuid)
{
    // Numbers of 0 or less skip the lookup and end in the same 0 as a stranger.
    const Ref<Friend> entry = lGuid > 0 ? UserManager::GetFriend(lGuid) : nullptr;
    return entry && entry->leaderKestrel() ? entry->leaderKestrel()->UID() : 0;
}

bool Friend::SetState(EFriendState eState)
{
    // The new state is stored before the event is raised, so a listener that reads the entry sees
    // it.
    if (std::exchange(m_eState, eState) == eState)
        return false;
    s_onUpdateFriend.Raise(Guid());
    return true;
}

void Friend::lastSendFPDate(DateTime value)
{
    if (std::exchange(m_dateLastSendFP, value) != value)
        s_onUpdateFriend.Raise(Guid());
}

bool Friend::IsSendCool() const
{
    return IsCooling(m_dateLastSendFP, VornDefines::FRIEND_POINT_SEND_COOLTIME);
}

bool Friend::IsRecvCool() const
{
    // Receiving uses the same length as sending, but counts from its own date.
    return IsCooling(m_dateLastRecvFP, VornDefines::FRIEND_POINT_SEND_COOLTIME);
}

bool Friend::IsHelperCool() const
{
    return IsCooling(m_dateLastHelp, VornDefines::FRIEND_HELPER_COOLTIME);
}

} // namespace orvex
