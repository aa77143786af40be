/*
 * Keeps the friend list and the recommended users, both keyed by Guid, and tells screens about
 * changes through one event each. Server lists replace the stored ones and stamp the time, which
 * the refresh methods use to choose between a new request and the data at hand. Single changes
 * raise an event only if something really changed.
 */
#include "state/UserManager.h"

#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "state/social/Friend.h"

namespace orvex {

namespace {

// Counted anew on each call, so the result follows a state change without a counter to maintain.
int CountFriends(EFriendState state)
{
    return UserManager::userFriendLists().Values().CountIf([&](const auto& entry) { return entry->state() == state; });
}

} // namespace

int UserManager::friendCount()
{
    return CountFriends(EFriendState::FS_FRIEND);
}

int UserManager::friendRecvCount()
{
    return CountFriends(EFriendState::FS_RECV);
}

Ref<Friend> UserManager::GetFriend(int64_t lGuid)
{
    return s_dicFriendLists.Get(lGuid);
}

void UserManager::SetFriendList(const List<S_FRIEND>& lstFriends)
{
    s_dicFriendLists.Clear();
    s_dateFriendList = ServerClock::currentServerTime;
    for (const S_FRIEND& record : lstFriends) {
        // Records that yield no entry are left out, so the list can be shorter than the reply.
        if (const auto entry = Friend::CreateFriend(record))
            s_dicFriendLists.Set(entry->Guid(), entry);
    }
    onFriendsUpdated.Raise();
}

void UserManager::SetFriendRecommendList(const List<S_USER_BASIC_INFO>& lstUsers)
{
    s_dicRecommendFriendLists.Clear();
    s_dateFriendRecommendList = ServerClock::currentServerTime;
    for (const S_USER_BASIC_INFO& record : lstUsers) {
        if (const auto user = GameUser::CreateGameUser(record))
            s_dicRecommendFriendLists.Set(user->Guid(), user);
    }
    onFriendRecommendUpdated.Raise();
}

Ref<Friend> UserManager::AddFriend(const S_FRIEND& friendInfo)
{
    const Ref<Friend> entry = Friend::CreateFriend(friendInfo);
    if (!entry)
        return nullptr;
    // Replaces an entry with the same Guid, so a friend is not listed twice.
    s_dicFriendLists.Set(entry->Guid(), entry);
    onFriendsUpdated.Raise();
    if (s_dicRecommendFriendLists.Remove(entry->Guid()))
        onFriendRecommendUpdated.Raise();
    return entry;
}

void UserManager::DelFriend(int64_t lGuid)
{
    if (s_dicFriendLists.Remove(lGuid))
        onFriendsUpdated.Raise();
}

void UserManager::SetFriendState(int64_t lGuid, EFriendState eState)
{
    const Ref<Friend> entry = GetFriend(lGuid);
    // An unknown friend or a change that SetState turns down raises no event and leaves the send
    // date alone.
    if (!entry || !entry->SetState(eState))
        return;
    // A new friend cannot be sent points at once.
    if (eState == EFriendState::FS_FRIEND)
        entry->lastSendFPDate(ServerClock::currentServerTime);
    onFriendsUpdated.Raise();
}

void UserManager::RefreshFriends()
{
    // Below this level nothing happens at all: no request and no event, so a caller must not wait
    // for one.
    if (UserLevel() < VornDefines::FRIEND_OPEN_USER_LEVEL)
        return;
    // Within the interval the event fires at once with the stored list. After it, the event comes
    // when SetFriendList stores the reply.
    if (ServerClock::currentServerTime > s_dateFriendList.AddSeconds(FRIEND_RECV_REFRESH_INTERVAL))
        NetworkManager::RequestFriendList();
    else
        onFriendsUpdated.Raise();
}

void UserManager::RefreshFriendRecommendation()
{
    if (ServerClock::currentServerTime > s_dateFriendRecommendList.AddSeconds(FRIEND_RECOMMENDATION_REFRESH_INTERVAL))
        OrvexRPGNetwork::Instance()->SEND_P_FRIEND_RECOMMEND_LIST_REQ();
    else
        onFriendRecommendUpdated.Raise();
}

} // namespace orvex
