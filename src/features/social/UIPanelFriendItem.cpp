/*
 * Fills one row of the friends window from a player and offers the buttons that suit the player's
 * state. Filling reads the dates first, sets the buttons from them and the state, then starts a
 * timer that redraws the times each second. A friend update for the same player fills the row
 * again. Accepting, sending points, deleting and cancelling look the player up afresh in
 * UserManager, and the steps that need a question first send their request from the popup's
 * callback.
 */
#include "features/social/UIPanelFriendItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "protocol/social/Friend.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPanelFriendItem, Component)
{
    FIELDS(m_iconKestrel, m_txtName, m_txtLastConnectionTime, m_txtLastRecvTime, m_txtLastSendTime, m_txtGuildName);
    FIELDS(m_objBtnDel, m_objBtnSend, m_objBtnAccept, m_objBtnCancel, m_objBtnRequest, m_objRecvTime, m_objLockSend);
    METHODS(OnClickSend, OnClickAccept, OnClickDelete, OnClickCancel, OnClickRequest, OnClickFriendInfo);
}

namespace {

using enum EFriendState;

constexpr float TimeRefreshSeconds = 1;

int SecondsSince(DateTime date)
{
    return int((ServerClock::currentServerTime - date).totalSeconds());
}

/// The question carries the nickname; Yes sends for the player who was asked about, whichever user the row shows by
/// the time it is answered.
void Ask(std::string_view textId, const std::string& nick, Callback<> yes)
{
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(textId, RichText::Escape(nick))),
                                std::move(yes));
}

// Accepting, denying and withdrawing a request all go out as this one message; only the response
// type differs.
void Answer(int64_t lUID, EResponseType eResponse)
{
    OrvexRPGNetwork::Instance()->SEND_P_FRIEND_INVITE_RESPONSE_REQ(UserManager::UserNo(), lUID, eResponse);
}

} // namespace

void UIPanelFriendItem::OnEnable()
{
    Friend::s_onUpdateFriend.Add(this, &UIPanelFriendItem::OnUpdateFriendInfo);
}

void UIPanelFriendItem::OnDisable()
{
    Friend::s_onUpdateFriend.Remove(this, &UIPanelFriendItem::OnUpdateFriendInfo);
    // The timer is started by InitFriendInfo and not by OnEnable, so it runs again from the next
    // fill.
    CancelInvoke(&UIPanelFriendItem::UpdateTime);
}

void UIPanelFriendItem::UpdateContent(const Ref<IUser>& item)
{
    // A null item leaves the row as it was filled last.
    if (item)
        InitFriendInfo(item);
}

void UIPanelFriendItem::InitFriendInfo(const Ref<IUser>& user)
{
    m_userInfo = user;
    // Everything is reset first because rows are reused: a player who isn't a Friend sets no point
    // dates and would otherwise keep those of the row's last player.
    m_lUID = 0;
    m_dateLastConnection = m_dateLastRecv = m_dateLastSend = DateTime::MinValue;
    int level = 0;
    std::string nick, guildName;
    Ref<Character> leader;
    EFriendState eState = EFriendState(0);
    if (user) {
        m_lUID = user->Guid();
        m_dateLastConnection = user->lastLoginDate();
        level = user->userLevel();
        nick = user->name();
        leader = user->leaderKestrel();
        // Only a Friend brings a state and point dates. Any other player keeps state 0, for which
        // SetStatus shows the request button.
        if (const auto entry = Cast<Friend>(user)) {
            m_dateLastRecv = entry->lastRecvFPDate();
            m_dateLastSend = entry->lastSendFPDate();
            eState = entry->state();
            guildName = entry->guildName();
        } else if (Cast<GameUser>(user)) {
            guildName = user->guildName();
        }
    }
    // Has to follow the dates, as it reads m_dateLastRecv, and come before UpdateTime, which
    // checks whether the received label is on.
    SetStatus(eState);
    if (m_iconKestrel) {
        m_iconKestrel->propertyBGPath = VornDefines::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
        m_iconKestrel->InitKestrel(leader);
    }
    SetNameTextEx(m_txtName, StringData::FormatUserLevelName(level, nick));
    m_txtGuildName->playerName(guildName);
    UpdateTime();
    // The old timer is cancelled before a new one starts; otherwise each fill of the same row
    // would add another.
    CancelInvoke(&UIPanelFriendItem::UpdateTime);
    InvokeRepeating(&UIPanelFriendItem::UpdateTime, TimeRefreshSeconds, TimeRefreshSeconds);
}

void UIPanelFriendItem::SetStatus(EFriendState eState)
{
    const bool isFriend = eState == FS_FRIEND;
    // A date at or before the Unix epoch, such as the MinValue set at the start of a fill, counts
    // as no points received.
    const bool showRecv = isFriend && m_dateLastRecv > DateTime::UnixEpoch;
    m_objBtnDel->SetActive(isFriend || eState == FS_RECV);
    m_objBtnSend->SetActive(isFriend);
    m_objRecvTime->SetActive(showRecv);
    if (m_txtLastRecvTime)
        SetActiveEx(m_txtLastRecvTime->node(), showRecv);
    m_objBtnAccept->SetActive(eState == FS_RECV);
    m_objBtnCancel->SetActive(eState == FS_SEND);
    // Covers every state the other buttons don't, including the 0 of a found or recommended
    // player.
    m_objBtnRequest->SetActive(eState != FS_SEND && eState != FS_RECV && !isFriend);
}

void UIPanelFriendItem::UpdateTime()
{
    m_txtLastConnectionTime->text(StringData::FormatTimePast(SecondsSince(m_dateLastConnection)));
    if (m_txtLastRecvTime && m_txtLastRecvTime->node()->activeSelf())
        m_txtLastRecvTime->text(StringData::FormatTimePast(SecondsSince(m_dateLastRecv)));
    if (m_dateLastSend <= DateTime::MinValue)
        return;
    const float elapsed = float((ServerClock::currentServerTime - m_dateLastSend).totalSeconds());
    // Rounded up so that the lock holds to the very end: if the cool time were 100 seconds, 99.5
    // elapsed leaves 0.5, shown as 1 and still locked, while 100 elapsed gives 0 and unlocks.
    const int remaining = int(std::ceil(VornDefines::FRIEND_POINT_SEND_COOLTIME - elapsed));
    if (remaining >= 1)
        m_txtLastSendTime->text(StringData::FormatTimeCount(remaining, StringData::TIME_FORMAT::HOUR));
    m_objLockSend->SetActive(remaining > 0);
}

void UIPanelFriendItem::OnUpdateFriendInfo(int64_t lUID)
{
    // The event reaches every enabled row, so each compares the id with its own player's.
    if (m_userInfo && lUID == m_lUID)
        InitFriendInfo(m_userInfo);
}

Ref<IUser> UIPanelFriendItem::ListedIn(EFriendState eState) const
{
    // Asks UserManager instead of the row's own m_userInfo, since the player may have been removed
    // or changed state after the row was filled. A null result makes the tapped button do nothing.
    const Ref<Friend> entry = UserManager::GetFriend(m_lUID);
    return entry && entry->state() == eState ? Ref<IUser>(entry) : nullptr;
}

void UIPanelFriendItem::OnClickSend()
{
    if (ListedIn(FS_FRIEND))
        OrvexRPGNetwork::Instance()->SEND_P_FRIEND_POINT_SEND_REQ(UserManager::UserNo(), m_lUID);
}

void UIPanelFriendItem::OnClickAccept()
{
    if (ListedIn(FS_RECV))
        Answer(m_lUID, EResponseType::ERT_ALLOW);
}

void UIPanelFriendItem::OnClickDelete()
{
    // Copied so that the callback needs nothing from the row, which may show someone else or be
    // gone by the time of the answer. The confirm methods are static to match.
    const int64_t lUID = m_lUID;
    // One button serves two states: a friend is deleted, while a received request is denied, each
    // with its own question and its own message.
    if (const auto entry = ListedIn(FS_FRIEND))
        Ask("STRING_CODE_ASK_FRIEND_DELETE", entry->name(), {Forever, [lUID] { OnConfirmDelete(lUID); }});
    else if (const auto request = ListedIn(FS_RECV))
        Ask("STRING_CODE_ASK_FRIEND_DENY", request->name(), {Forever, [lUID] { OnConfirmDeny(lUID); }});
}

void UIPanelFriendItem::OnClickCancel()
{
    const int64_t lUID = m_lUID;
    if (const auto request = ListedIn(FS_SEND))
        Ask("STRING_CODE_ASK_FRIEND_CANCEL", request->name(), {Forever, [lUID] { OnConfirmCancel(lUID); }});
}

void UIPanelFriendItem::OnClickRequest()
{
    const int64_t lUID = m_lUID;
    // The name comes from the row, since a player who is not in the friend list has no entry there
    // to look up. Without a player the question carries an empty name.
    Ask("STRING_CODE_ASK_FRIEND_REQUEST", m_userInfo ? m_userInfo->name() : std::string(),
        {Forever, [lUID] { OnConfirmRequest(lUID); }});
}

void UIPanelFriendItem::OnConfirmDelete(int64_t lUID)
{
    OrvexRPGNetwork::Instance()->SEND_P_FRIEND_DELETE_REQ(UserManager::UserNo(), lUID);
}

void UIPanelFriendItem::OnConfirmDeny(int64_t lUID)
{
    Answer(lUID, EResponseType::ERT_DENY);
}

void UIPanelFriendItem::OnConfirmCancel(int64_t lUID)
{
    Answer(lUID, EResponseType::ERT_CANCEL);
}

void UIPanelFriendItem::OnConfirmRequest(int64_t lUID)
{
    OrvexRPGNetwork::Instance()->SEND_P_FRIEND_INVITE_REQ(UserManager::UserNo(), lUID);
}

void UIPanelFriendItem::OnClickFriendInfo()
{
    Places::OpenProfile(m_userInfo, m_lUID, PROFILE_PAGE::INFO);
}

} // namespace orvex
