/*
 * Draws one chat line by picking the layout that fits its kind and letting that ChatMessage fill
 * its labels. The layouts are switched first and filled second, because placing the time label
 * needs an active view. A member's or the player's own line then has its time label moved by a
 * short routine, while a system line leaves it where it is. A separate path writes a line as a
 * single text for the lobby.
 */
#include "features/social/UIChatLine.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildMember.h"
#include "state/social/ChatText.h"
#include "ui/Places.h"

namespace orvex {

REFLECT(UIChatLine, Component)
{
    FIELDS(m_SystemMsg, m_OthersMsg, m_MyMsg, m_txtLobbyChatMessage);
}

REFLECT(ChatMessage, Component)
{
    FIELDS(m_txtName, m_txtMessage, m_txtChatTime);
    METHODS(OnClickName);
}

namespace {

/// The time label sits this far above the middle of its message.
constexpr float TimeLabelRise = 10;

} // namespace

void UIChatLine::InitChat(const ChatText& chatData)
{
    const bool isMine = chatData.isMyMessage(), isOthers = chatData.isOthersMessage();
    const bool isSystem = chatData.IsGuildMessage() || chatData.IsClientMessage();
    // All three layouts are switched on every fill, since a recycled cell may still show the
    // layout of its last line. It has to happen before the filling below: PlaceTime starts nothing
    // on an inactive view.
    if (m_MyMsg)
        m_MyMsg->SetActive(isMine);
    if (m_OthersMsg)
        m_OthersMsg->SetActive(isOthers);
    if (m_SystemMsg)
        m_SystemMsg->SetActive(isSystem);
    if (isMine && m_MyMsg)
        m_MyMsg->SetMyMessage(chatData);
    else if (isOthers && m_OthersMsg)
        m_OthersMsg->SetOthersMessage(chatData);
    else if (isSystem && m_SystemMsg)
        m_SystemMsg->SetSystemMessage(chatData);
}

void ChatMessage::SetActive(bool bActive)
{
    if (!bActive)
        coSetTimeTextPos.Stop();
    node()->SetActive(bActive);
}

void ChatMessage::SetTime(const ChatText& chat)
{
    // The label shows the line's age at the moment of filling; it moves on only when the line is
    // filled again.
    SetTextEx(m_txtChatTime,
              StringData::FormatChatTimePast(OrvexRPGNetwork::CurrentLocalTimeStamp() - chat.TimeStamp()));
}

void ChatMessage::SetMyMessage(const ChatText& chat)
{
    // With 0 here OnClickName ignores a tap, so the sender of an earlier line in this view can't
    // be opened from this one.
    m_lSenderGuid = 0;
    if (m_txtName) {
        m_txtName->node()->SetActive(true);
        m_txtName->text(StringData::GetLocalizedString("STRIING_CODE_GUILD_CHAT_ME"));
    }
    if (m_txtMessage)
        m_txtMessage->playerText(chat.Message());
    SetTime(chat);
    PlaceTime();
}

void ChatMessage::SetOthersMessage(const ChatText& chat)
{
    // A sender who isn't found among the guild's members still gets a line, labelled with the
    // plain member's grade.
    const auto member =
        GuildManager::IsInstantiated() ? GuildManager::Instance()->GetGuildMember(chat.SenderGuid()) : nullptr;
    const EGuildMemberGrade grade = member ? member->GuildMemberGrade() : EGuildMemberGrade::GUILD_MEMBER;
    m_lSenderGuid = chat.SenderGuid();
    if (m_txtName) {
        m_txtName->node()->SetActive(true);
        m_txtName->text(
            Format("[{0}]{1}", StringData::GetTextGuildMemberGrade(grade), RichText::Escape(chat.Nickname())));
    }
    if (m_txtMessage)
        m_txtMessage->playerText(chat.Message());
    SetTime(chat);
    PlaceTime();
}

void ChatMessage::SetSystemMessage(const ChatText& chat)
{
    m_lSenderGuid = 0;
    SetTextEx(m_txtMessage,
              StringData::GetSystemChatString(chat.ChatType(), RichText::Escape(chat.Nickname()), chat.Message()));
    if (m_txtName)
        m_txtName->node()->SetActive(false);
    SetTime(chat);
}

void ChatMessage::OnClickName()
{
    // The profile is a window of the lobby; the chat opens over battles and the research lab too.
    if (m_lSenderGuid == 0 || !HubServices::IsLive() || !GuildManager::IsInstantiated())
        return;
    // Looked up again at the tap, since the sender may have left the guild after the line was
    // filled; then no profile opens.
    const Ref<GuildMember> member = GuildManager::Instance()->GetGuildMember(m_lSenderGuid);
    if (!member)
        return;
    Places::OpenProfile(member, m_lSenderGuid, PROFILE_PAGE::GUILD);
}

void ChatMessage::PlaceTime()
{
    // Ends a run still waiting from an earlier fill, so that one routine at a time moves the
    // label.
    coSetTimeTextPos.Stop();
    if (isActiveAndEnabled())
        coSetTimeTextPos = StartRoutine(CoSetTimeTextPos());
}

Routine ChatMessage::CoSetTimeTextPos()
{
    // The message's height is read after two frame ends rather than right after its text was set.
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (!m_txtChatTime)
        co_return;
    // For a message 80 high, half is 40 and the label's y becomes 10 - 40 = -30; a taller message
    // pushes it further down. Without a message label y is 10. The x stays as it was.
    const float half = m_txtMessage ? m_txtMessage->node()->size().y / 2 : 0;
    const Vector2 position = m_txtChatTime->node()->anchoredPosition();
    m_txtChatTime->node()->anchoredPosition({position.x, TimeLabelRise - half});
}

void UIChatLine::SetLobbyRecentChatLine(const ChatText& chatData)
{
    // Stays empty for a line of no known kind, which then blanks the label instead of leaving the
    // line before it.
    std::string text;
    if (chatData.isMyMessage() || chatData.isOthersMessage())
        text = Format("[{0}] {1}", RichText::Escape(chatData.Nickname()), RichText::Escape(chatData.Message()));
    else if (chatData.IsClientMessage() || chatData.IsGuildMessage())
        text = StringData::GetSystemChatString(chatData.ChatType(), RichText::Escape(chatData.Nickname()),
                                               chatData.Message());
    m_txtLobbyChatMessage->text(text);
}

void UIChatLine::ClearLobbyChat()
{
    m_txtLobbyChatMessage->text("");
}

} // namespace orvex
