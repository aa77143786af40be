/*
 * Mail and friendship change stored accounts here, and the two remaining functions work out what
 * other players are shown of an account. Made-up players get their last visit and league points
 * from their number, so neither has to be kept up to date for them.
 */
#include "server/game/Social.h"

namespace orvex::server {

using enum EFriendState;

void SendMail(const Turn& turn, Account& receiver, EMailCode code, const List<S_REWARD>& rewards)
{
    Require(rewards.Count() <= 2, EResultCode::RC_WRONG_MAIL_ATTACH_INFO);
    const auto attach = [](const S_REWARD& reward) {
        return Attachment{reward.RewardType(), reward.RewardId(), reward.RewardCount()};
    };
    // The serial is raised before use and kept apart from the mails, so removing a mail does not
    // free its number.
    receiver.mails.Add(++receiver.lastMailSerial, {static_cast<int>(code), turn.now, rewards.Map(attach)});
}

void SetFriendship(Turn& turn, int64_t other, EFriendState state)
{
    // A request sent on one side is a request received on the other. Any other state makes the
    // other side a friend.
    const EFriendState counterpart = state == FS_SEND ? FS_RECV : state == FS_RECV ? FS_SEND : FS_FRIEND;
    turn.OtherPlayer(other).friends.GetOrAdd(turn.account.number).state = static_cast<int>(counterpart);
    turn.account.friends.GetOrAdd(other).state = static_cast<int>(state);
}

Friendship& FriendshipWith(Turn& turn, int64_t other)
{
    Require(turn.account.friends.Get(other).state == static_cast<int>(FS_FRIEND), EResultCode::RC_NOT_FRIEND);
    return turn.account.friends[other];
}

S_USER_BASIC_INFO BasicInfoOf(const Account& account, int now)
{
    // A made-up player was always here a few hours ago.
    const int lastSeen =
        account.isMadeUp ? now - static_cast<int>(account.number) * SecondsPerHour : account.lastSeenTime;
    const Hero leader = account.heroes.Get(account.leader);
    return S_USER_BASIC_INFO::CreateBuilder()
        .SetGuid(account.number)
        .SetNick(account.nick)
        .SetExp(account.exp)
        .SetLastLoginTime(lastSeen)
        .SetIsGuild(account.guild != 0)
        .SetLeaderID(leader.id)
        .SetLeaderExp(leader.exp)
        .SetLeaderEnchant(leader.step)
        .SetLeaderEvolution(leader.evolution)
        .Build();
}

// Grows with the square of the number: made-up player 1 has 25 points and player 12 has 3600.
int LeaguePointsOf(const Account& player)
{
    constexpr int MadeUpStep = 25;
    return player.isMadeUp ? MadeUpStep * static_cast<int>(player.number * player.number) : player.league.points;
}

} // namespace orvex::server
