/*
 * Handles the replies about the player's guild: its info, creation, membership, invitations and
 * ranks. Handlers check the result, pass the data to GuildManager, and then open or close windows
 * or connect the guild chat. The order matters, because GuildManager::isJoinedGuild and GuildGuid
 * are read after the manager has taken the reply and decide what follows. Joining can also span
 * two replies: a withdrawn application may release a waiting one, kept in the static fields
 * IsAutoCancelJoinRequest and JoinRequestGuildGuid.
 */
#include "features/guild/UIPanelGuildLobby.h"
#include "foundation/VornDefines.h"
#include "net/ChatNetwork.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "screens/items/UIPopupRewardGet.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using enum EResultCode;
using enum EResponseType;

Handle<GuildManager> Guild()
{
    return GuildManager::Instance();
}

void ConnectChat()
{
    // Chat is connected only if the current server has an entry in the chat server table and the
    // player is in a guild. Otherwise this quietly does nothing, so callers need not check first.
    const auto* server = Connection()->dictChatServers().Find(Connection()->CurrentServerId());
    if (server && GuildManager::isJoinedGuild())
        ChatNetwork::Instance()->ConnectChatServer(server->m_szIp, server->m_iPort, GuildManager::GuildGuid);
}

void ConnectChatAsNewcomer()
{
    // The flag is set before connecting, so it is already in place when the connection starts.
    // ConnectChat may still decide not to connect, and the flag then stays set.
    ChatNetwork::Instance()->JustJoinedGuild(true);
    ConnectChat();
}

void OpenGuildLobby()
{
    // Open can yield nothing. The join window is closed all the same.
    if (const auto lobby = UIWindowManager::Open<UIPanelGuildLobby>(WindowNames::GUILD_LOBBY_WINDOW_NAME))
        lobby->InitGuildLobby();
    UIWindowManager::Close(WindowNames::GUILD_JOIN_WINDOW_NAME);
}

// ---- The guild ----

void RECV_P_GUILD_INFO_ACK(const P_GUILD_INFO_ACK& ack)
{
    // The refused request has to be abandoned in GuildManager too, which is why this handler does
    // more than return.
    if (IsRefusedByGuild(ack.Result()))
        return Guild()->AbandonGuildInfoReq();
    // Comes before the isJoinedGuild test, so that the test sees the membership from this reply.
    // The returned flag counts only for a player in a guild; others are sent to the join screen.
    const bool opensLobby = Guild()->ReceivedGuildInfo(ack);
    if (!GuildManager::isJoinedGuild()) {
        Places::GoToGuildJoin();
        return;
    }
    if (opensLobby)
        OpenGuildLobby();
    // Quest data is fetched as a second step, once the guild is known. The reply to this request
    // is P_GUILD_QUEST_INFO_ACK.
    if (ack.HasMyGuildInfo() && !Guild()->IsBlockContents())
        Connection()->SEND_P_GUILD_QUEST_INFO_REQ(UserManager::UserNo(), GuildManager::GuildGuid);
}

void RECV_P_GUILD_CREATE_ACK(const P_GUILD_CREATE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The price is booked even if the reply brings no guild info.
    Pay(ack.PriceInfo());
    if (ack.HasGuildInfo())
        Guild()->CreateGuild(ack.GuildInfo());
    OpenGuildLobby();
    UIWindowManager::Close(WindowNames::GUILD_CREATE_WINDOW_NAME);
    // Left until after CreateGuild, because ConnectChat tests the membership and sends GuildGuid.
    ConnectChat();
}

void RECV_P_GUILD_CHANGE_INFO_ACK(const P_GUILD_CHANGE_INFO_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    Guild()->ReceivedGuildChangeInfo(ack);
    // Both editing windows close only after an accepted change; on a refusal this handler leaves
    // them open.
    UIWindowManager::Close(WindowNames::GUILD_CHANGE_INFO_WINDOW_NAME);
    UIWindowManager::Close(WindowNames::GUILD_SYMBOL_EDIT_WINDOW_NAME);
}

void RECV_P_GUILD_ATTENDANCE_ACK(const P_GUILD_ATTENDANCE_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    // Attendance time and raid stamina are taken before the reward check below, so a reply without
    // rewards still updates them.
    if (ack.HasAttendanceTime())
        Guild()->CheckAttendanceToday(VornDefines::GetDateTime(ack.AttendanceTime()));
    if (ack.HasRaidStamina())
        Guild()->RaidStamina().Value(ack.RaidStamina());
    if (ack.RewardListCount() == 0)
        return;
    Grant(ack.RewardListList());
    if (const auto popup = UIWindowManager::Open<UIPopupRewardGet>(WindowNames::GUILD_ATTEND_GET_WINDOW_NAME))
        popup->InitRewards(ack.RewardListList(), false, false);
}

// The guild takes both kinds of statistics whatever their result.

void RECV_P_GUILD_ACTION_STATISTICS_ACK(const P_GUILD_ACTION_STATISTICS_ACK& ack)
{
    Guild()->SetGuildActionStatistics(ack);
}

void RECV_P_GUILD_MEMBER_ACTION_STATISTICS_ACK(const P_GUILD_MEMBER_ACTION_STATISTICS_ACK& ack)
{
    Guild()->SetGuildMemberActionStatistics(ack);
}

// ---- Joining and leaving ----

void RECV_P_GUILD_SEARCH_ACK(const P_GUILD_SEARCH_ACK& ack)
{
    // The result is not consulted: whatever list the reply carries replaces or fills the search
    // list through SetSearchGuildList.
    Guild()->SetSearchGuildList(ack.SearchGuildListList());
}

void RECV_P_GUILD_JOIN_ACK(const P_GUILD_JOIN_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // A free guild admits the player at once, so the guild info is refreshed. One that needs
    // approval only records an application. Other types change nothing here.
    if (ack.HasGuildGuid() && ack.Type() == EGuildType::EGT_PUBLIC_FREE)
        Guild()->RefreshGuildInfoWhenGuildJoined(ack.GuildGuid());
    else if (ack.HasGuildGuid() && ack.Type() == EGuildType::EGT_PUBLIC_AUTH)
        Guild()->AddJoinGuild(ack.GuildGuid());

    // Asked after the branches above, since the refresh may have changed the answer. A player
    // whose application is merely recorded gets neither the event nor the chat.
    if (GuildManager::isJoinedGuild()) {
        Guild()->onJoinGuild.Raise();
        ConnectChatAsNewcomer();
    }
}

/// A player has one application at a time, so a new one waits for the old one's withdrawal.
void SendWaitingApplication()
{
    // Reading and clearing happen in one step, so an application goes out at most once. With the
    // switch on and guild 77 waiting, the call requests 77 and leaves false and 0; a second call
    // sends nothing.
    if (std::exchange(GuildManager::IsAutoCancelJoinRequest, false))
        Connection()->SEND_P_GUILD_JOIN_REQ(UserManager::UserNo(),
                                            std::exchange(GuildManager::JoinRequestGuildGuid, 0));
}

void RECV_P_GUILD_JOIN_RESPONSE_ACK(const P_GUILD_JOIN_RESPONSE_ACK& ack)
{
    if (IsRefused(ack.Result())) {
        // A refused withdrawal would otherwise leave the switch armed, and a later plain withdrawal would then send an
        // application that nobody asked for.
        GuildManager::IsAutoCancelJoinRequest = false;
        GuildManager::JoinRequestGuildGuid = 0;
        return;
    }
    if (!ack.HasTargetGuid())
        return;
    // Allowing and denying concern somebody else's application, so they use the target's id.
    // Cancelling concerns the player's own, so it uses the guild's id.
    switch (ack.ResponseType()) {
    case ERT_ALLOW: Guild()->AcceptWaitingMember(ack.TargetGuid()); break;
    case ERT_DENY: Guild()->PopWaitingMember(ack.TargetGuid()); break;
    case ERT_CANCEL:
        // The old application is removed before the waiting one is sent, which keeps to one
        // application at a time.
        Guild()->DelJoinGuild(ack.GuildGuid());
        SendWaitingApplication();
        break;
    }
}

void RECV_P_GUILD_INVITE_ACK(const P_GUILD_INVITE_ACK& ack)
{
    // Two outcomes reach the registration below: success, which also shows a text, and
    // RC_ALREADY_INVITE_USER with a target, since that user is invited as well. Any other refusal
    // stops here.
    if (!IsRefused(ack.Result()))
        ShowText("STRING_CODE_INVITE_GUILD_REQUEST_SUCCESS");
    else if (ack.Result() != RC_ALREADY_INVITE_USER || !ack.HasTargetGuid())
        return;
    GuildManager::RegisterInviteGuildUser(ack.TargetGuid());
    GuildManager::onGuildInvite.Raise(ack.TargetGuid());
}

void RECV_P_GUILD_INVITE_RESPONSE_ACK(const P_GUILD_INVITE_RESPONSE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // An accepted invitation refreshes the guild info; a declined one is dropped from the list of
    // invitations.
    if (ack.HasGuildGuid() && ack.ResponseType() == ERT_ALLOW)
        Guild()->RefreshGuildInfoWhenGuildJoined(ack.GuildGuid());
    else if (ack.HasGuildGuid() && ack.ResponseType() == ERT_DENY)
        Guild()->DelInvitedGuild(ack.GuildGuid());
    if (GuildManager::isJoinedGuild())
        ConnectChatAsNewcomer();
}

void RECV_P_GUILD_JOIN_KICK_INFO(const P_GUILD_JOIN_KICK_INFO& push)
{
    // The push names the user it concerns, and one about another user is ignored.
    if (!push.HasGuid() || !push.HasGuildGuid() || push.Guid() != UserManager::UserNo())
        return;
    // Set before the event, so that listeners already read the new guild id.
    GuildManager::GuildGuid = push.GuildGuid();
    Guild()->onJoinGuild.Raise();
}

void RECV_P_GUILD_LEAVE_ACK(const P_GUILD_LEAVE_ACK& ack)
{
    // Tested before IsRefused, so this code never reaches it. The player turns out to be in no
    // guild already, and the local state is brought into line instead of treating the reply as a
    // failure.
    if (ack.Result() == RC_NOT_GUILD_USER)
        Guild()->SetGuildLeave(false);
    else if (!IsRefused(ack.Result()))
        Guild()->ReceivedGuildLeave(ack);
}

// ---- Ranks ----

void RECV_P_GUILD_MASTER_GIVE_ACK(const P_GUILD_MASTER_GIVE_ACK& ack)
{
    // The refusal check stands first in the condition, so it runs even when the target is missing.
    if (!IsRefused(ack.Result()) && ack.HasTargetGuid())
        Guild()->SetGuildMemberGrade(ack.TargetGuid(), EGuildMemberGrade::GUILD_MASTER);
}

void RECV_P_GUILD_CHANGE_GRADE_ACK(const P_GUILD_CHANGE_GRADE_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()) && ack.HasTargetGuid() && ack.HasGrade())
        Guild()->SetGuildMemberGrade(ack.TargetGuid(), ack.Grade());
}

// IsRefusedByGuild runs first for every result, including the two handled specially. A vote
// already running is taken like a started one, with the end time from the reply; a vote already
// ended is marked as ended.
void RECV_P_GUILD_MASTER_IMPEACH_ACK(const P_GUILD_MASTER_IMPEACH_ACK& ack)
{
    // Two of the refusals tell of a vote that somebody else began.
    if (!IsRefusedByGuild(ack.Result()) || ack.Result() == RC_ALREADY_IMPEACH)
        Guild()->ReceivedMasterImpeachVoteStart(ack.EndTime());
    else if (ack.Result() == RC_ALREADY_END_IMPEACH)
        Guild()->SetGuildMasterImpeachVoteEnd();
}

void RECV_P_GUILD_MASTER_IMPEACH_VOTE_ACK(const P_GUILD_MASTER_IMPEACH_VOTE_ACK& ack)
{
    // Unlike the handler above, this one tests the special codes first, so the short circuit below
    // skips IsRefusedByGuild for them. The reply's vote and new master are taken although the vote
    // is over.
    const bool isVoteOver = ack.Result() == RC_ALREADY_END_IMPEACH || ack.Result() == RC_NOT_IMPEACH_VOTE;
    if (isVoteOver || !IsRefusedByGuild(ack.Result()))
        Guild()->ReceivedMasterImpeachMyVote(ack.Vote(), ack.NewGuildMasterGuid());
}

const ReplyHandlers handlers{
    RECV_P_GUILD_INFO_ACK,
    RECV_P_GUILD_CREATE_ACK,
    RECV_P_GUILD_CHANGE_INFO_ACK,
    RECV_P_GUILD_ATTENDANCE_ACK,
    RECV_P_GUILD_ACTION_STATISTICS_ACK,
    RECV_P_GUILD_MEMBER_ACTION_STATISTICS_ACK,
    RECV_P_GUILD_SEARCH_ACK,
    RECV_P_GUILD_JOIN_ACK,
    RECV_P_GUILD_JOIN_RESPONSE_ACK,
    RECV_P_GUILD_INVITE_ACK,
    RECV_P_GUILD_INVITE_RESPONSE_ACK,
    RECV_P_GUILD_JOIN_KICK_INFO,
    RECV_P_GUILD_LEAVE_ACK,
    RECV_P_GUILD_MASTER_GIVE_ACK,
    RECV_P_GUILD_CHANGE_GRADE_ACK,
    RECV_P_GUILD_MASTER_IMPEACH_ACK,
    RECV_P_GUILD_MASTER_IMPEACH_VOTE_ACK,
};

} // namespace

} // namespace orvex
