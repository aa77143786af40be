#pragma once

#include "platform/scene/Routine.h"
#include "platform/ui/RecyclingList.h"
#include "state/social/ChatText.h"

namespace orvex {

class Label;

/// One line in one of the three layouts: the player's own, another member's, or the system's.
class ChatMessage final : public Component {
public:
    static void Describe(Type<ChatMessage>& type);

    void SetMyMessage(const ChatText& chat);
    void SetOthersMessage(const ChatText& chat);
    void SetSystemMessage(const ChatText& chat);
    /// Hiding also stops the time label's placement.
    void SetActive(bool bActive);
    /// Another member's name opens that member's profile, on the guild page, as the member list does.
    void OnClickName();

private:
    void SetTime(const ChatText& chat);
    void PlaceTime();
    Routine CoSetTimeTextPos();

    Handle<Label> m_txtName, m_txtMessage, m_txtChatTime;
    RoutineHandle coSetTimeTextPos;
    /// The member whose line this view shows; 0 for the player's own and the system's.
    int64_t m_lSenderGuid = 0;
};

/// A line of the guild chat, as a cell of the chat popup's list. The lobby's hub uses one to show the newest line
/// under its buttons.
class UIChatLine final : public RecyclingCell<ChatText> {
public:
    static void Describe(Type<UIChatLine>& type);

    void UpdateContent(const ChatText& item) override { InitChat(item); }
    /// Shows the line in the layout of its kind.
    void InitChat(const ChatText& chatData);

    /// "[nickname] message" for a member's line, the system's wording for a system or client line, nothing else.
    void SetLobbyRecentChatLine(const ChatText& chatData);
    void ClearLobbyChat();

private:
    Handle<ChatMessage> m_SystemMsg, m_OthersMsg, m_MyMsg;
    Handle<Label> m_txtLobbyChatMessage;
};

} // namespace orvex
