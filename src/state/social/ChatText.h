#pragma once

#include "protocol/chat/Chat.h"

#include <functional>
#include <memory>

namespace orvex {

/// A line of the guild chat: the player's own, another member's, or the system's.
class ChatText {
public:
    using S_CHAT_GUILD_LOG = P_CHAT_GUILD_LOG_ACK::Types::S_CHAT_GUILD_LOG;

    /// The empty line.
    ChatText() = default;
    explicit ChatText(const S_CHAT_GUILD_LOG& entry);
    explicit ChatText(const P_CHAT_GUILD& line);
    /// The notice of a command.
    explicit ChatText(const P_CHAT_GUILD_COMMAND& command);
    /// Words a line for the player alone in the current language.
    using Wording = std::function<std::string()>;

    /// A line for the player alone.
    explicit ChatText(std::string_view szClientMessage);
    /// A line for the player alone that is worded again when the language changes.
    explicit ChatText(Wording wording);

    // These add a line that tells the player why nothing was sent.
    static void CreateBlockWallpapering(int iRemainSecond);
    static void CreateBlockBannedWord();
    /// The chat has no debug commands, so each gives the empty line.
    static ChatText CreateDebugCommand(std::string_view /*szCommand*/) { return {}; }

    EGuildChatLogType ChatType() const { return m_eType; }
    const std::string& Nickname() const { return m_szNick; }
    void Nickname(std::string value) { m_szNick = std::move(value); }
    const std::string& Message() const { return m_szMessage; }
    void SetMessage(std::string szMessage) { m_szMessage = std::move(szMessage); }
    /// Words the line again in the current language, when it was written by the game itself.
    void Reword();
    /// The server's time for a line of the history, the time of arrival for any other.
    int TimeStamp() const { return m_iChatTimeStamp; }
    int64_t SenderGuid() const { return m_lSenderGuid; }
    bool IsGuildMessage() const { return m_bIsGuildSystemMessage; }
    bool IsClientMessage() const { return m_bIsClientMessage; }
    bool isMyMessage() const;
    bool isOthersMessage() const { return isTyped() && !isMyMessage(); }

    bool operator==(const ChatText&) const = default;

private:
    ChatText(EGuildChatLogType type, std::string_view nick, std::string_view message, int64_t sender, int timeStamp);

    bool isTyped() const;

    EGuildChatLogType m_eType{};
    std::string m_szNick;
    std::string m_szMessage;
    int m_iChatTimeStamp = 0;
    int64_t m_lSenderGuid = 0;
    bool m_bIsGuildSystemMessage = false;
    bool m_bIsClientMessage = false;
    // Shared, so that copies of a line stay equal.
    std::shared_ptr<const Wording> m_wording;
};

} // namespace orvex
