#include "features/social/UIChatLine.h"

#include "features/social/ChatText.h"
#include "foundation/StringData.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIChatLine, Component)
{
    FIELDS(m_txtLobbyChatMessage);
}

void UIChatLine::SetLobbyRecentChatLine(const ChatText& chatData)
{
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
