#pragma once

#include "platform/runtime/Event.h"
#include "state/social/GameUser.h"

namespace orvex {

/// An entry of the friend list, which `UserManager` holds: a friend, or a request in either direction.
class Friend final : public IUser {
public:
    /// Takes the friend's user number.
    using OnUpdateFriend = Event<int64_t>;

    static inline OnUpdateFriend s_onUpdateFriend;

    explicit Friend(const S_FRIEND& friendInfo);

    /// Nothing for an absent record.
    static Ref<Friend> CreateFriend(const S_FRIEND& friendInfo);
    /// 0 for a stranger, or a friend without a leader.
    static int64_t GetFriendLeaderKestrelId(int64_t lGuid);

    EFriendState state() const { return m_eState; }
    /// False when nothing changed.
    bool SetState(EFriendState eState);
    int dimWarPoint() const { return m_iDimWarPoint; }
    int lastClearTowerFloor() const { return m_iTowerFloor; }

    // Sending friend points, receiving them and borrowing the leader each have a cool-down.
    DateTime lastSendFPDate() const { return m_dateLastSendFP; }
    void lastSendFPDate(DateTime value);
    DateTime lastRecvFPDate() const { return m_dateLastRecvFP; }
    DateTime lastHelpDate() const { return m_dateLastHelp; }
    void UseHelper(DateTime dateHelp) { m_dateLastHelp = dateHelp; }
    bool IsSendCool() const;
    bool IsRecvCool() const;
    bool IsHelperCool() const;

private:
    DateTime m_dateLastSendFP;
    DateTime m_dateLastRecvFP;
    DateTime m_dateLastHelp;
    EFriendState m_eState;
    int m_iDimWarPoint;
    int m_iTowerFloor;
};

} // namespace orvex
