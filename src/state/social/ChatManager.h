#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "state/social/ChatText.h"

namespace orvex {

/// The lines of the guild chat and how far the player has read them, and the one way out for lines and commands.
/// `bNotice` raises `onRecvChat` for a line that is added.
class ChatManager {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using EventOnChat = Event<const ChatText&>;

    static constexpr int MAX_CHAT_TEXT_COUNT = 100;
    /// In seconds.
    static constexpr int CHAT_LOG_REQ_INTERVAL = 180;
    static constexpr auto KEY_LAST_GUILD_CHAT_READ_TIME = "KEY_LAST_GUILD_CHAT_READ_TIME";

    static inline EventOnChat onRecvChat;
    static inline Event<> onChangedReadTimeStamp;

    /// Oldest first.
    static const List<ChatText>& ChatList() { return s_lstChatTexts; }
    static ChatText LatestChat() { return s_lstChatTexts.Get(s_lstChatTexts.Count() - 1); }
    /// The first line that is no newer than the stamp, or the number of lines.
    static int GetLeastTimeIndex(int iTimeStamp);

    /// Kept for each user and server.
    static int LastReadMsgTimeStamp() { return s_iLastReadMessageTimeStamp; }
    static void LastReadMsgTimeStamp(int value);
    static int GetUnreadMessageCount();

    static void AddChat(const P_CHAT_GUILD& line) { AddedChat(ChatText(line), true); }
    static void AddChat(const P_CHAT_GUILD_COMMAND& command) { AddedChat(ChatText(command), true); }
    static void AddClientMessage(std::string_view szClientMessage, bool bNotice);
    /// A line for the player alone that follows the chosen language.
    static void AddClientMessage(ChatText::Wording wording, bool bNotice);
    /// Words the game's own lines again after a change of language.
    static void RewordClientMessages();
    /// A full list loses its oldest line.
    static void AddedChat(const ChatText& chat, bool bNotice);
    static void AddedClientChat(const ChatText& chat, bool bNotice) { AddedChat(chat, bNotice); }
    /// Also to a full list.
    static void AddedSkillLog(const ChatText& chat, bool bNotice);
    static bool RemoveChat(const ChatText& chat, bool /*bNotice*/) { return s_lstChatTexts.Remove(chat); }
    static bool RemoveChat(int iIndex, bool bNotice);
    static void RemoveChatLogBeforeJoin();
    static void ClearChat() { s_lstChatTexts.Clear(); }

    /// Replaces the list with the history since the player joined.
    static void RecvChatLog(const P_CHAT_GUILD_LOG_ACK& ack);
    static DateTime LastChatLogRecvTime() { return s_lastChatLogRecvTime; }
    static void LastChatLogRecvTime(DateTime value) { s_lastChatLogRecvTime = value; }
    /// Asks for the history again when the last one is old. True when it did.
    static bool CheckChatLogRequestNeed();

    /// False when the line did not go out, for want of a guild or a connection. It is added once it comes back.
    static bool SendChatMsg(std::string_view szMessage, EGuildChatLogType eType, std::string_view szNick,
                            int64_t lGuid);
    /// A system line about a member, whose text is the name of its kind.
    static void SendSystemLine(EGuildChatLogType eType, std::string_view szNick, int64_t lGuid);
    /// A hero is only worth announcing from its third evolution on.
    static void SendGuildChatCommand(EGuildChatCommandType eType, int iBuffId, int iEndTime, int iKestrelId,
                                     int iKestrelEvolution);

    static void OnLogOut();

private:
    static inline DateTime s_lastChatLogRecvTime;
    static inline List<ChatText> s_lstChatTexts;
    static inline int s_iLastReadMessageTimeStamp = 0;
};

} // namespace orvex
