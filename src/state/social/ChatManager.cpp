/*
 * Holds the guild chat in memory, capped for ordinary lines, together with the time up to which
 * the player has read it. Incoming lines and the game's own notices pass through AddedChat, which
 * makes room and leaves the adding to AddedSkillLog. RecvChatLog rebuilds the list from the
 * server's history and then restores the read stamp from the preferences. Outgoing lines go to the
 * chat server, or straight into the list in standalone mode.
 */
#include "state/social/ChatManager.h"

#include "features/social/UIPopupChat.h"
#include "foundation/StringData.h"
#include "net/ChatNetwork.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Engine.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"

namespace orvex {

namespace {

constexpr int LeastAnnouncedEvolution = 3;

// The key is put together at each call from the current user and server, so a stamp must be saved
// while both still belong to the player who read the chat.
std::string ReadStampKey()
{
    return Concat(UserManager::UserUniqueID(), ChatManager::KEY_LAST_GUILD_CHAT_READ_TIME,
                  OrvexRPGNetwork::GetCurrentServerID());
}

void SaveReadStamp()
{
    Preferences::SetInt(ReadStampKey(), ChatManager::LastReadMsgTimeStamp());
    Preferences::Save();
}

} // namespace

int ChatManager::GetLeastTimeIndex(int iTimeStamp)
{
    const int index = s_lstChatTexts.FindIndex([&](const ChatText& line) { return line.TimeStamp() <= iTimeStamp; });
    return iTimeStamp == 0 || index < 0 ? s_lstChatTexts.Count() : index;
}

void ChatManager::LastReadMsgTimeStamp(int value)
{
    // The exchange stores the new value and yields the old one. An unchanged stamp is neither
    // written to disk nor announced.
    if (std::exchange(s_iLastReadMessageTimeStamp, value) == value)
        return;
    SaveReadStamp();
    onChangedReadTimeStamp.Raise();
}

int ChatManager::GetUnreadMessageCount()
{
    // The game's own lines carry the time at which they were made, so without the second test each
    // new one would count as unread.
    return s_lstChatTexts.CountIf(
        [](const ChatText& line) { return line.TimeStamp() > s_iLastReadMessageTimeStamp && !line.IsClientMessage(); });
}

void ChatManager::AddClientMessage(std::string_view szClientMessage, bool bNotice)
{
    AddedClientChat(ChatText(szClientMessage), bNotice);
}

void ChatManager::AddClientMessage(ChatText::Wording wording, bool bNotice)
{
    AddedClientChat(ChatText(std::move(wording)), bNotice);
}

void ChatManager::RewordClientMessages()
{
    for (ChatText& line : s_lstChatTexts)
        line.Reword();
}

void ChatManager::AddedChat(const ChatText& chat, bool bNotice)
{
    // At 100 lines the oldest goes first, leaving 99, and the new line brings the list back to
    // 100.
    if (s_lstChatTexts.Count() >= MAX_CHAT_TEXT_COUNT)
        s_lstChatTexts.RemoveAt(0);
    AddedSkillLog(chat, bNotice);
}

void ChatManager::AddedSkillLog(const ChatText& chat, bool bNotice)
{
    s_lstChatTexts.Add(chat);
    if (bNotice)
        onRecvChat.Raise(chat);
}

bool ChatManager::RemoveChat(int iIndex, bool /*bNotice*/)
{
    if (!s_lstChatTexts.HasIndex(iIndex))
        return false;
    s_lstChatTexts.RemoveAt(iIndex);
    return true;
}

void ChatManager::RemoveChatLogBeforeJoin()
{
    const int joinTime = GuildManager::Instance()->GetMyGuildJoinTime();
    // A line stamped with the very second of joining stays.
    s_lstChatTexts.RemoveAll([&](const ChatText& line) { return line.TimeStamp() < joinTime; });
}

void ChatManager::RecvChatLog(const P_CHAT_GUILD_LOG_ACK& ack)
{
    s_lastChatLogRecvTime = ServerClock::currentLocalTime();
    List<ChatText::S_CHAT_GUILD_LOG> history = ack.ChatListList();
    // AddedChat drops index 0 when the list is full, so the entries must go in by rising time for
    // the newest 100 to survive.
    history.SortBy([](const auto& entry) { return entry.ChatTime(); });

    ClearChat();
    // No notice is given for old lines, so onRecvChat stays silent while the history is filled in.
    for (const auto& entry : history)
        AddedChat(ChatText(entry), false);
    RemoveChatLogBeforeJoin();

    // On a new device the whole history counts as read.
    const int stored = Preferences::GetInt(ReadStampKey());
    // A stored 0 is taken as no stamp at all. The setter also saves the fallback, so the next
    // launch finds it.
    LastReadMsgTimeStamp(stored != 0 ? stored : OrvexRPGNetwork::CurrentLocalTimeStamp());
}

bool ChatManager::CheckChatLogRequestNeed()
{
    // MinValue means that no history has come yet. It needs its own test, because such an old time
    // would otherwise pass as expired. A history received at 12:00:00 is asked for again from
    // 12:03:00 on.
    if (s_lastChatLogRecvTime == DateTime::MinValue ||
        s_lastChatLogRecvTime.AddSeconds(CHAT_LOG_REQ_INTERVAL) > ServerClock::currentLocalTime())
        return false;
    ChatNetwork::Instance()->SEND_P_CHAT_GUILD_LOG_REQ(UserManager::UserNo(), GuildManager::GuildGuid);
    return true;
}

bool ChatManager::SendChatMsg(std::string_view szMessage, EGuildChatLogType eType, std::string_view szNick,
                              int64_t lGuid)
{
    // The farewell goes out after the guild has been cleared.
    if (!GuildManager::isJoinedGuild() && eType != EGuildChatLogType::SYSTEM_CHAT_LEAVE) {
        const bool isChatShown = dynamic_cast<UIPopupChat*>(UIFocusWindow::GetFocusedWindow().get()) != nullptr;
        // The line is added in either case; the flag only decides whether onRecvChat is raised.
        // Passing a function instead of finished text lets RewordClientMessages translate it
        // later.
        AddClientMessage([] { return StringData::GetLocalizedString("길드에 가입해야만 이용이 가능합니다."); },
                         isChatShown);
        return false;
    }
    if (StandaloneServer::isStandaloneMode()) {
        // No server sends the line back in this mode, so it is added here as if it had just
        // arrived.
        AddChat(P_CHAT_GUILD::CreateBuilder()
                    .SetNick(szNick)
                    .SetMessage(szMessage)
                    .SetChatType(eType)
                    .SetGuid(lGuid)
                    .Build());
        return true;
    }

    const auto connection = ChatNetwork::Instance();
    if (!connection->isConnected()) {
        connection->RetryConnectChatServer();
        // A line lost for want of a connection is reported as not sent rather than as sent.
        return false;
    }
    connection->SEND_P_CHAT_GUILD(lGuid, szNick, szMessage, eType);
    return true;
}

void ChatManager::SendSystemLine(EGuildChatLogType eType, std::string_view szNick, int64_t lGuid)
{
    SendChatMsg(EnumName(eType), eType, szNick, lGuid);
}

void ChatManager::SendGuildChatCommand(EGuildChatCommandType eType, int iBuffId, int iEndTime, int iKestrelId,
                                       int iKestrelEvolution)
{
    if (!GuildManager::isJoinedGuild() || StandaloneServer::isStandaloneMode())
        return;
    // Buff purchases and commands without a hero go out whatever the evolution. A hero at
    // evolution 2 is kept quiet, one at 3 is announced.
    if (eType == EGuildChatCommandType::GUILD_BUFF_BUY || iKestrelId < 1 ||
        iKestrelEvolution >= LeastAnnouncedEvolution)
        ChatNetwork::Instance()->SEND_P_CHAT_GUILD_COMMAND(eType, iBuffId, iEndTime, iKestrelId, iKestrelEvolution);
}

void ChatManager::OnLogOut()
{
    ClearChat();
    s_lastChatLogRecvTime = DateTime::MinValue;
    SaveReadStamp();
}

namespace {

// Constructing this constant registers the reset, so no other code has to call it by name.
const FrameStep restoreDefaults(Phase::Shutdown, "chat", &ChatManager::RestoreDefaults);

} // namespace

void ChatManager::RestoreDefaults()
{
    s_lastChatLogRecvTime = {};
    s_lstChatTexts.Clear();
    // The field is set directly because the setter would overwrite the saved stamp with 0 and
    // raise the event.
    s_iLastReadMessageTimeStamp = 0;
}

} // namespace orvex
