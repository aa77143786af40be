#pragma once

#include "protocol/social/SocialRecords.h"
#include "server/game/Turn.h"

// Mail and friendship, as far as rules of several families need them.

namespace orvex::server {

/// How long a friend's hero rests after helping, and how long it is between two friend points.
constexpr int FriendCoolTime = 72'000;

/// To the turn's own account, or to one from `Turn::OtherPlayer`. A mail holds two rewards at most.
void SendMail(const Turn& turn, Account& receiver, EMailCode code, const List<S_REWARD>& rewards);
/// Writes both sides. `state` is the player's own; the other side gets its counterpart.
void SetFriendship(Turn& turn, int64_t other, EFriendState state);
/// Refuses anybody who is not a confirmed friend.
Friendship& FriendshipWith(Turn& turn, int64_t other);
S_USER_BASIC_INFO BasicInfoOf(const Account& account, int now);
/// The league points that the rankings show: a made-up player's never change, and the strongest have the most.
int LeaguePointsOf(const Account& player);

} // namespace orvex::server
