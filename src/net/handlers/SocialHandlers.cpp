/*
 * Applies the replies for mail, friends and visits to other players. Mail and friend data go to
 * UserManager, and attachments pass through the common grant. If the server says that a friendship
 * is already over, the client drops the friend although the request was refused. Profile replies
 * fill one popup in stages: the tower reply opens it, while the war and guild replies add to it
 * only if it is still found.
 */
#include "features/pvp/DimWarManager.h"
#include "features/social/UIPanelFriend.h"
#include "features/social/UIPopupOtherUserInfo.h"
#include "foundation/VornDefines.h"
#include "lobby/scene/LobbyScene.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/common/Response.h"
#include "protocol/social/Friend.h"
#include "protocol/social/Mail.h"
#include "protocol/social/Visit.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using enum EResultCode;

// ---- Mail ----

void RECV_P_MAIL_LIST_ACK(const P_MAIL_LIST_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        UserManager::SetMails(ack.MailListList());
}

void RECV_P_MAIL_RECV_ACK(const P_MAIL_RECV_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (ack.HasMailGuid()) {
        // The mail must be looked up before it is deleted below, since its kind decides whether
        // the bonus popup closes.
        if (const Ref<Mail> mail = UserManager::GetMail(ack.MailGuid()); mail && mail->IsAdBonusMail())
            UIWindowManager::Close(WindowNames::MAIL_AD_BONUS_POPUP_NAME);
        UserManager::DelMail(ack.MailGuid());
    }

    // Up to two attachments are gathered first, so that they are granted and shown in one call. A
    // mail with neither passes an empty list.
    List<S_REWARD> attachments;
    if (ack.HasAttach1())
        attachments.Add(ack.Attach1());
    if (ack.HasAttach2())
        attachments.Add(ack.Attach2());
    GrantAndShow(attachments);
}

// ---- Friends ----

bool IsFriendshipOver(EResultCode result)
{
    // Three codes for one fact: on the server this player is no longer a friend.
    return result == RC_FRIEND_DELETE_ME || result == RC_DELETED_FRIEND || result == RC_NOT_FRIEND;
}

void RECV_P_FRIEND_LIST_ACK(const P_FRIEND_LIST_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    UserManager::SetFriendList(ack.FriendListList());
    // The war ranking among friends is built from the same list, so it is renewed together with
    // it.
    DimWarManager::Instance()->SetFriendRankers(ack.FriendListList());
}

void RECV_P_FRIEND_RECOMMEND_LIST_ACK(const P_FRIEND_RECOMMEND_LIST_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        UserManager::SetFriendRecommendList(ack.RecommendFriendListList());
}

void RECV_P_FRIEND_SEARCH_ACK(const P_FRIEND_SEARCH_ACK& ack)
{
    // A search can succeed without finding a user, and then the window is not opened.
    if (IsRefused(ack.Result()) || !ack.HasUserInfo())
        return;
    if (const auto window = UIWindowManager::Open<UIPanelFriend>(WindowNames::FRIEND_WINDOW_NAME))
        window->ListUser(ack.UserInfo());
}

void RECV_P_FRIEND_INVITE_ACK(const P_FRIEND_INVITE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The friend's data is optional, but the request counts as sent either way and is confirmed.
    if (ack.HasFriendInfo())
        UserManager::AddFriend(ack.FriendInfo());
    ShowText("STRING_CODE_ASK_FRIEND_REQUEST_SUCCESS");
}

void RECV_P_FRIEND_INVITE_RESPONSE_ACK(const P_FRIEND_INVITE_RESPONSE_ACK& ack)
{
    if (IsRefused(ack.Result()) || !ack.HasFGuid() || !ack.HasResponseType())
        return;
    // Allowing turns the existing entry into a friend. A different answer removes the entry.
    if (ack.ResponseType() == EResponseType::ERT_ALLOW)
        UserManager::SetFriendState(ack.FGuid(), EFriendState::FS_FRIEND);
    else
        UserManager::DelFriend(ack.FGuid());
}

void RECV_P_FRIEND_DELETE_ACK(const P_FRIEND_DELETE_ACK& ack)
{
    // IsRefused() runs first, so the refusal is still handled. If it says that the friendship is
    // over, the deletion has already got what it wanted, and the local entry goes as well.
    if (IsRefused(ack.Result()) && !IsFriendshipOver(ack.Result()))
        return;
    if (ack.HasFGuid())
        UserManager::DelFriend(ack.FGuid());
}

void RECV_P_FRIEND_POINT_SEND_ACK(const P_FRIEND_POINT_SEND_ACK& ack)
{
    // Sending to all waits for each reply, whatever it says.
    UIPanelFriend::s_bIsWaitingSendAck = false;
    if (IsRefused(ack.Result())) {
        // The refused gift shows that the friend is out of date, so the entry is dropped. Other
        // refusals keep it.
        if (IsFriendshipOver(ack.Result()) && ack.HasFGuid())
            UserManager::DelFriend(ack.FGuid());
    } else if (const Ref<Friend> receiver = UserManager::GetFriend(ack.FGuid()); receiver && ack.HasSendTime()) {
        // The server's time is stored, not the client's clock. It is skipped if the friend is not
        // in the list or the reply has no time.
        receiver->lastSendFPDate(VornDefines::GetDateTime(ack.SendTime()));
    }
}

// ---- Visits and profiles ----

void RECV_P_USER_VISIT(const P_USER_VISIT_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The other player's heroes, robots and orbs are stored before the lobby is entered, so that
    // they are there when it loads.
    UserManager::SetVisitOtherUser(ack.KestrelListList(), ack.TitanframeListList(), ack.OrbListList());
    LobbyScene::EnterLobby();
}

void RECV_P_USER_VISIT_TOWER_INFO(const P_USER_VISIT_TOWER_INFO_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The reply does not say whose profile it is. The popup is therefore filled from the user and
    // tab remembered with the request, and a missing floor is passed as -1.
    if (const auto popup = UIWindowManager::Open<UIPopupOtherUserInfo>(WindowNames::OTHER_USER_INFO_WINDOW_NAME))
        popup->InitOtherUserInfo(UIPopupOtherUserInfo::LastRequestUserInfo, UIPopupOtherUserInfo::ReservedToggleType,
                                 ack.HasFloor() ? ack.Floor() : -1);
}

void RECV_P_USER_VISIT_DIM_WAR_INFO(const P_USER_VISIT_DIM_WAR_INFO_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Looks for the popup without opening it, so a reply that arrives after it was closed is
    // dropped.
    const auto popup = UIWindowManager::Find<UIPopupOtherUserInfo>(WindowNames::OTHER_USER_INFO_WINDOW_NAME);
    if (!popup)
        return;
    UIPopupOtherUserInfoContentDwar::UserInfoDimWar record;
    // Fields missing from the reply become 0, and a missing league becomes NONE, so a player
    // without a record still gives a complete one.
    record.totalRank = ack.HasRank() ? ack.Rank() : 0;
    record.battlePoint = ack.HasScore() ? ack.Score() : 0;
    record.leagueID = ack.HasLeague() ? ack.League() : ELeagueId::NONE;
    record.win = ack.HasWin() ? ack.Win() : 0;
    record.lose = ack.HasLose() ? ack.Lose() : 0;
    // The heroes keep the order of the reply.
    for (const auto& hero : ack.DefenseDeckListList())
        record.defenceDeck.Add({hero.ID(), hero.Exp(), hero.Evolution(), hero.Enchant()});
    popup->SetOtherUserDimWarInfo(record);
}

void RECV_P_USER_VISIT_GUILD_INFO(const P_USER_VISIT_GUILD_INFO_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto popup = UIWindowManager::Find<UIPopupOtherUserInfo>(WindowNames::OTHER_USER_INFO_WINDOW_NAME);
    if (!popup)
        return;
    Dictionary<EGuildMemberStatisticsAction, UIPopupOtherUserInfo::GuildMemeberStatistics> statistics;
    for (const auto& line : ack.StatisticListList()) {
        // The first line for an action is kept, and a later one with the same action is skipped.
        // Two lines with totals of 10 and 25 for one action leave 10.
        if (!statistics.ContainsKey(line.Action()))
            statistics.Add(line.Action(), {line.Action(), line.WeekNo(), line.WeekCount(), line.TotalCount()});
    }
    // A missing week number is passed as -1, which keeps it apart from a week 0.
    popup->SetOtherUserGuildInfo(ack.HasCurrWeekNo() ? ack.CurrWeekNo() : -1, statistics);
}

const ReplyHandlers handlers{
    RECV_P_MAIL_LIST_ACK,
    RECV_P_MAIL_RECV_ACK,
    RECV_P_FRIEND_LIST_ACK,
    RECV_P_FRIEND_RECOMMEND_LIST_ACK,
    RECV_P_FRIEND_SEARCH_ACK,
    RECV_P_FRIEND_INVITE_ACK,
    RECV_P_FRIEND_INVITE_RESPONSE_ACK,
    RECV_P_FRIEND_DELETE_ACK,
    RECV_P_FRIEND_POINT_SEND_ACK,
    RECV_P_USER_VISIT,
    RECV_P_USER_VISIT_TOWER_INFO,
    RECV_P_USER_VISIT_DIM_WAR_INFO,
    RECV_P_USER_VISIT_GUILD_INFO,
};

} // namespace

} // namespace orvex
