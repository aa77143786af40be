/*
 * Answers one player's friend and visit requests, each handler taking the turn and a request and
 * returning the reply. A friendship is an entry under the other's number in both accounts, so
 * ending it or paying points touches both. A request stands at FS_SEND for the asker and FS_RECV
 * for the asked until it becomes FS_FRIEND. Require and Refuse stop a handler, while deleting a
 * friend or sending points to a stranger puts the error code into a normal reply. The visit
 * handlers only read the host's account.
 */
#include "platform/runtime/Text.h"
#include "protocol/common/MakeReward.h"
#include "protocol/social/Friend.h"
#include "protocol/social/Visit.h"
#include "server/game/Guilds.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using enum EResultCode;

using enum EFriendState;

// Callers also ask about players without an entry and count on a state other than FS_FRIEND for
// them.
EFriendState StateWith(const Turn& turn, int64_t other)
{
    return static_cast<EFriendState>(turn.account.friends.Get(other).state);
}

// Joins two sources: the player's own entry gives the state and the times, the other account the
// profile, the tower and the leader. The entry should exist by then, so AskForFriendship calls
// SetFriendship first.
S_FRIEND FriendRecord(Turn& turn, int64_t number)
{
    const Account& other = turn.OtherPlayer(number);
    const Friendship& friendship = turn.account.friends[number];
    const Hero leader = other.heroes.Get(other.leader);

    auto record = S_FRIEND::CreateBuilder();
    record.SetBasicInfo(BasicInfoOf(other, turn.now)).SetState(StateWith(turn, number));
    record.SetLastFPtSendTime(friendship.pointSentTime).SetLastFPtRecvTime(friendship.pointReceivedTime);
    record.SetLastHelperTime(friendship.helperTime).SetTowerFloor(other.tower.floor);
    // A friend's league points rank the friends in the league: at 0 for all, that ranking held the player alone.
    record.SetDimwarPoint(LeaguePointsOf(other));
    SetSeries(record, "LeaderEquip{0}Lv", leader.equipment);
    SetSeries(record, "LeaderSkill{0}Lv", leader.skills);
    return record.Build();
}

// Only confirmed friends use up room, open requests in either direction do not. With a limit of
// 30, 29 friends and 5 open requests still leave room, while 30 friends do not. A made-up player
// has no limit.
bool HasRoomForFriend(const Turn& turn, const Account& player)
{
    const auto isConfirmed = [](const Friendship& other) { return other.state == static_cast<int>(FS_FRIEND); };
    const int limit = turn.tables.LevelAt("CONTENT_USER_EXP", player.exp).Int("m_iMaxFriendCount");
    return player.isMadeUp || player.friends.Values().CountIf(isConfirmed) < limit;
}

// Both entries go, or one side would still list the other. The times of the last points go with
// them, so AnswerRequest sets the send time anew if the two become friends again.
void EndFriendship(Turn& turn, int64_t other)
{
    turn.account.friends.Remove(other);
    turn.OtherPlayer(other).friends.Remove(turn.account.number);
}

/// A made-up player has accepted the player's request by the time the list is next read.
P_FRIEND_LIST_ACK ListFriends(Turn& turn, const P_FRIEND_LIST_REQ&)
{
    auto reply = Success<P_FRIEND_LIST_ACK>();
    for (const int64_t number : turn.account.friends.Keys()) {
        // Without room the request stays at FS_SEND and is tried again at the next listing. Room
        // is counted afresh for each entry, as an acceptance in this loop uses up a place.
        if (StateWith(turn, number) == FS_SEND && turn.OtherPlayer(number).isMadeUp &&
            HasRoomForFriend(turn, turn.account))
            SetFriendship(turn, number, FS_FRIEND);
        reply.AddFriendList(FriendRecord(turn, number));
    }
    return reply.Build();
}

P_FRIEND_RECOMMEND_LIST_ACK RecommendFriends(Turn& turn, const P_FRIEND_RECOMMEND_LIST_REQ&)
{
    constexpr int MostRecommended = 10;
    auto reply = Success<P_FRIEND_RECOMMEND_LIST_ACK>();
    for (const Account& other : turn.OtherPlayers()) {
        // Any entry rules a player out, an open request as much as a friendship. After ten hits
        // the loop runs on without adding.
        if (!turn.account.friends.ContainsKey(other.number) && reply.RecommendFriendListCount() < MostRecommended)
            reply.AddRecommendFriendList(BasicInfoOf(other, turn.now));
    }
    return reply.Build();
}

P_FRIEND_SEARCH_ACK SearchPlayer(Turn& turn, const P_FRIEND_SEARCH_REQ& request)
{
    for (const Account& other : turn.OtherPlayers()) {
        if (Text::EqualsIgnoreCase(other.nick, request.FNick()))
            return Success<P_FRIEND_SEARCH_ACK>().SetUserInfo(BasicInfoOf(other, turn.now)).Build();
    }
    Refuse(RC_NOT_EXIST_ACCOUNT);
}

P_FRIEND_INVITE_ACK AskForFriendship(Turn& turn, const P_FRIEND_INVITE_REQ& request)
{
    // Checked first because a friend has an entry too and would otherwise get the less exact code
    // of the next check.
    Require(StateWith(turn, request.FGuid()) != FS_FRIEND, RC_ALREADY_FRIEND);
    Require(!turn.account.friends.ContainsKey(request.FGuid()), RC_ALREADY_SEND_RECV_FRIEND_REQUEST);
    // Only the asker's room matters here; AnswerRequest checks both sides when the request is
    // accepted.
    Require(HasRoomForFriend(turn, turn.account), RC_EXCEED_FRIEND_COUNT);
    SetFriendship(turn, request.FGuid(), FS_SEND);
    return Success<P_FRIEND_INVITE_ACK>().SetFriendInfo(FriendRecord(turn, request.FGuid())).Build();
}

P_FRIEND_INVITE_RESPONSE_ACK AnswerRequest(Turn& turn, const P_FRIEND_INVITE_RESPONSE_REQ& request)
{
    const int64_t other = request.FGuid();
    const EResponseType answer = request.ResponseType();
    // A cancel withdraws the player's own request and needs FS_SEND; any other answer concerns a
    // request he received and needs FS_RECV. Cancelling a received request thus ends in
    // RC_FRIEND_STATE_ERROR.
    Require(StateWith(turn, other) == (answer == EResponseType::ERT_CANCEL ? FS_SEND : FS_RECV), RC_FRIEND_STATE_ERROR);
    if (answer == EResponseType::ERT_ALLOW) {
        // Either list may have filled up since the request was made. Both checks precede the
        // change, so the request stays open when one fails.
        Require(HasRoomForFriend(turn, turn.account), RC_EXCEED_FRIEND_COUNT);
        Require(HasRoomForFriend(turn, turn.OtherPlayer(other)), RC_EXCEED_TARGET_FRIEND_COUNT);
        SetFriendship(turn, other, FS_FRIEND);
        // As in the client, the first point can be sent only after a full wait.
        turn.account.friends[other].pointSentTime = turn.now;
    } else {
        EndFriendship(turn, other);
    }
    return Success<P_FRIEND_INVITE_RESPONSE_ACK>().SetFGuid(other).SetResponseType(answer).Build();
}

P_FRIEND_DELETE_ACK DeleteFriend(Turn& turn, const P_FRIEND_DELETE_REQ& request)
{
    // The client drops its record also on this failure, but only when the reply names the player.
    auto reply = Success<P_FRIEND_DELETE_ACK>();
    // An open request is not a friendship: it gets RC_NOT_FRIEND and keeps its entry, as
    // withdrawing or refusing it is up to AnswerRequest.
    if (StateWith(turn, request.FGuid()) == FS_FRIEND)
        EndFriendship(turn, request.FGuid());
    else
        reply.SetResult(RC_NOT_FRIEND);
    return reply.SetFGuid(request.FGuid()).Build();
}

void ReceivePoints(Account& receiver, int64_t sender, int points, int now)
{
    receiver.friendPoints += points;
    receiver.newFriendPoints += points;
    receiver.friends.GetOrAdd(sender).pointReceivedTime = now;
}

P_FRIEND_POINT_SEND_ACK SendFriendPoints(Turn& turn, const P_FRIEND_POINT_SEND_REQ& request)
{
    constexpr int Points = 10;
    auto reply = Success<P_FRIEND_POINT_SEND_ACK>();
    reply.SetFGuid(request.FGuid());
    if (StateWith(turn, request.FGuid()) != FS_FRIEND)
        return reply.SetResult(RC_NOT_FRIEND).Build();

    Friendship& friendship = turn.account.friends[request.FGuid()];
    // The wait ends on the exact second: after points sent at 1000, the next can go out from 1000
    // + FriendCoolTime on.
    Require(turn.now - friendship.pointSentTime >= FriendCoolTime, RC_FPT_COOL_TIME);
    friendship.pointSentTime = turn.now;
    Account& other = turn.OtherPlayer(request.FGuid());
    ReceivePoints(other, turn.account.number, Points, turn.now);
    // A made-up player returns the favour. By mail, as the reply cannot change the sender's points.
    if (other.isMadeUp)
        SendMail(turn, turn.account, EMailCode::MC_FHP, {MakeReward(ERewardType::RW_FRIENDPOINT, 0, Points)});
    return reply.SetSendFPt(Points).SetSendTime(turn.now).Build();
}

// The player may look at himself too, and his account is turn.account rather than one reached
// through OtherPlayer.
const Account& Visited(Turn& turn, int64_t number)
{
    return number == turn.account.number ? turn.account : turn.OtherPlayer(number);
}

P_USER_VISIT_ACK VisitPlayer(Turn& turn, const P_USER_VISIT_REQ& request)
{
    const Account& host = Visited(turn, request.UserGuid());
    auto reply = Success<P_USER_VISIT_ACK>();
    for (const auto& [id, hero] : host.heroes)
        reply.AddKestrelList(ToWire(hero));
    for (const auto& [id, robot] : host.robots)
        reply.AddTitanframeList(ToWire(host, robot, turn.now));
    for (const auto& [serial, orb] : host.orbs) {
        if (orb.wearer != 0)
            reply.AddOrbList(ToWire(turn.tables, serial, orb));
    }
    return reply.Build();
}

/// This reply opens a player's profile.
P_USER_VISIT_TOWER_INFO_ACK DescribePlayersTower(Turn& turn, const P_USER_VISIT_TOWER_INFO_REQ& request)
{
    return Success<P_USER_VISIT_TOWER_INFO_ACK>().SetFloor(Visited(turn, request.UserGuid()).tower.floor).Build();
}

/// A guild keeps its members' weekly records; a player outside any guild has none.
P_USER_VISIT_GUILD_INFO_ACK DescribeMembersRecord(Turn& turn, const P_USER_VISIT_GUILD_INFO_REQ& request)
{
    const int guildId = Visited(turn, request.UserGuid()).guild;
    Require(guildId != 0, RC_NOT_GUILD_USER);
    // Kept in a local until the reply is built, because member points into it.
    const auto guild = Guilds(turn).Find(guildId);
    const auto* member = guild ? guild->members.Find(request.UserGuid()) : nullptr;
    // A guild that is not found and a player missing from its members end in the same code as
    // having no guild.
    Require(member != nullptr, RC_NOT_GUILD_USER);
    auto reply = Success<P_USER_VISIT_GUILD_INFO_ACK>();
    for (const auto& [action, tally] : member->actions) {
        reply.AddStatisticList(P_USER_VISIT_GUILD_INFO_ACK::Types::S_STATISTICS_INFO::CreateBuilder()
                                   .SetAction(static_cast<EGuildMemberStatisticsAction>(action))
                                   .SetTotalCount(tally.totalCount)
                                   .SetWeekCount(tally.weekCount)
                                   .SetWeekNo(tally.weekNo));
    }
    // Each tally goes out with the week it was counted in, so the current week is needed to tell
    // whether its weekly count still applies.
    return reply.SetCurrWeekNo(WeekNumberOf(turn.now)).Build();
}

RULES(ListFriends, RecommendFriends, SearchPlayer, AskForFriendship, AnswerRequest, DeleteFriend, SendFriendPoints,
      VisitPlayer, DescribePlayersTower, DescribeMembersRecord);

} // namespace

} // namespace orvex::server
