#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ChatText;
class Label;

/// A line of the guild chat. The lobby's hub uses one to show the newest line under its buttons.
class UIChatLine final : public Component {
public:
    static void Describe(Type<UIChatLine>& type);

    /// "[nickname] message" for a member's line, the system's wording for a system or client line, nothing else.
    void SetLobbyRecentChatLine(const ChatText& chatData);
    void ClearLobbyChat();

    // TODO(features/social): InitChat(ChatText) and the three message views, for the chat popup's list.

private:
    Handle<Label> m_txtLobbyChatMessage;
};

} // namespace orvex
