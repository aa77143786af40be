/*
 * Keeps the player in the guild's chat channel: it connects with a join frame, sends chat lines,
 * commands and pings, and hands what arrives to ChatManager and GuildManager. A successful join
 * reply asks for the history, whose arrival announces a player who has just joined the guild.
 * Leaving is a request of its own, and m_isLeaving marks the wait for its reply; a disconnect, a
 * reconnect or a new connect during that wait finishes the leave locally through OnChannelLeft.
 * The last address is kept until logout, so a retry needs only the guild.
 */
#include "net/ChatNetwork.h"

#include "lobby/hub/HubServices.h"
#include "net/handlers/ReplyHandlers.h"
#include "platform/scene/Time.h"
#include "protocol/account/Connection.h"
#include "protocol/chat/Chat.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"

namespace orvex {

using enum EPacketID;

REFLECT(ChatNetwork, Component) {}

void ChatNetwork::OnAwake()
{
    EngineManager::onLogOut.Add(this, &ChatNetwork::OnLogOut);
    onDisconnected.Add(this, &ChatNetwork::OnRetryConnect);
}

void ChatNetwork::OnQuit()
{
    // The handlers go before the connection does, so a disconnect reported from here on no longer
    // schedules a retry.
    EngineManager::onLogOut.RemoveAll(this);
    onDisconnected.RemoveAll(this);
    Close();
}

void ChatNetwork::OnUpdate()
{
    UpdateNetwork();
    // A ping that falls due while the connection is down stays due and goes out on the first
    // update that finds it up, unless ConnectChatServer has set the time anew.
    if (m_fPingTime <= Time::realTime() && isConnected()) {
        m_fPingTime = Time::realTime() + m_fPingInterval;
        SEND_P_PING(UserManager::UserNo());
    }
}

void ChatNetwork::OnLogOut()
{
    Close();
    Clear();
    // Without an address ConnectChatServer(int) returns false, so a retry still pending after the
    // logout connects nowhere.
    m_szIp.clear();
    m_iPort = m_iChannel = 0;
    m_isLeaving = bJustJoinedGuild = false;
    ChatManager::OnLogOut();
}

// ---- Joining and leaving ----

int ChatNetwork::playerGuild() const
{
    return GuildManager::GuildGuid;
}

// Reads m_iChannel, not the player's current guild, so the channel must be set before the frame is
// built.
Packet ChatNetwork::JoinFrame() const
{
    const Bytes body = P_CHAT_GUILD_CHANNEL_JOIN_REQ::CreateBuilder().SetGuildGuid(m_iChannel).Build().ToByteArray();
    return std::make_shared<PacketChat>(PID_CHAT_GUILD_CHANNEL_JOIN_REQ, body, PID_CHAT_GUILD_CHANNEL_JOIN_ACK);
}

bool ChatNetwork::ConnectChatServer(const std::string& szIp, int iPort, int iGuildGuid)
{
    m_szIp = szIp;
    m_iPort = iPort;
    m_iSendTimeout = DEFAULT_SEND_TIMEOUT;
    m_iConnectTimeout = DEFAULT_CONNECT_TIMEOUT;
    m_iMaxRetryCount = DEFAULT_MAX_RETRY_COUNT;
    return ConnectChatServer(iGuildGuid);
}

bool ChatNetwork::ConnectChatServer(int iGuildGuid)
{
    if (m_szIp.empty())
        return false;
    // What is still queued for the old channel must not reach the new one.
    if (m_isLeaving)
        OnChannelLeft();

    // Set before JoinFrame below, which puts this guild into the frame, and after OnChannelLeft
    // above, which resets it to 0.
    m_iChannel = iGuildGuid;
    m_bKeepConnecting = true;
    m_fPingTime = Time::realTime() + m_fPingInterval;
    return Connect(m_szIp, m_iPort, m_iBufferSize, PacketChat::Create, PacketChat::HEADER_SIZE, JoinFrame());
}

void ChatNetwork::Reconnect()
{
    // Never the frame in flight: a line that was written may have been delivered.
    if (m_isLeaving)
        OnChannelLeft();
    else
        Connect(JoinFrame());
}

// Runs on each disconnect. The IsInvoking check keeps a single retry pending: two disconnects five
// seconds apart lead to one attempt, 20 seconds after the first. A player without a guild gets
// none.
void ChatNetwork::OnRetryConnect()
{
    if (m_isLeaving)
        OnChannelLeft();
    else if (playerGuild() > 0 && !isConnected() && !IsInvoking(&ChatNetwork::RetryConnectChatServer))
        Invoke(&ChatNetwork::RetryConnectChatServer, DEFAULT_RETRY_CONNECT_TIME_SEC);
}

void ChatNetwork::RetryConnectChatServer()
{
    // Asked again because the delay leaves time to quit the guild or to connect another way.
    if (playerGuild() <= 0 || isConnected())
        return;
    ConnectChatServer(playerGuild());
    // SEND_P_CHAT_GUILD_LOG_REQ also calls this method directly; cancelling keeps a retry that was
    // already scheduled from following the attempt just made.
    CancelInvoke(&ChatNetwork::RetryConnectChatServer);
}

void ChatNetwork::DisconnectChatServer()
{
    // No reply to a leave can come without a connection, so the leave is finished at once.
    if (!isConnected())
        return OnChannelLeft();
    // Queued rather than dropped while the connection is busy: a dropped leave kept the player in the channel.
    m_isLeaving = true;
    SendPacket(
        std::make_shared<PacketChat>(PID_CHAT_GUILD_CHANNEL_LEAVE_REQ, ByteView(), PID_CHAT_GUILD_CHANNEL_LEAVE_ACK),
        true);
}

// The common end of every leave, whether the server confirmed it or the connection went first. The
// address and port stay, so the next guild can be joined by its number alone.
void ChatNetwork::OnChannelLeft()
{
    Close();
    Clear();
    m_iChannel = 0;
    m_isLeaving = false;
    ChatManager::ClearChat();
    HubServices::InitConnectMsg();
    HubServices::ClearChatInfo();
}

// ---- Sending ----

bool ChatNetwork::OnSendingFailed(const Packet& reqPacket, const std::string&)
{
    // False for a ping or a missing packet, true for every other request.
    return reqPacket && !reqPacket->Is(PID_PING);
}

// NoReply holds even for the history request: its answer is not tied to the request but picked out
// in ProcessPacket by its ID.
void ChatNetwork::SendPacketChat(EPacketID ePacketID, const WireMessage& message)
{
    SendPacket(std::make_shared<PacketChat>(ePacketID, message.ToByteArray(), IPacket::NoReply), true);
}

void ChatNetwork::SEND_P_CHAT_GUILD(int64_t lGuid, std::string_view szNick, std::string_view szMessage,
                                    EGuildChatLogType eType)
{
    // A line without a sender is dropped silently; an empty message is not checked here.
    if (lGuid == 0 || szNick.empty())
        return;
    const auto line =
        P_CHAT_GUILD::CreateBuilder().SetGuid(lGuid).SetNick(szNick).SetMessage(szMessage).SetChatType(eType).Build();
    SendPacketChat(PID_CHAT_GUILD, line);
}

void ChatNetwork::SEND_P_CHAT_GUILD_COMMAND(EGuildChatCommandType eType, int iBuffId, int iEndTime, int iKestrelId,
                                            int iEvolution)
{
    auto command = P_CHAT_GUILD_COMMAND::CreateBuilder();
    command.SetCommandType(eType).SetNick(UserManager::UserName()).SetBuffId(iBuffId).SetEndTime(iEndTime);
    // The evolution goes only with a hero: an evolution of 3 with hero 0 leaves both fields unset.
    if (iKestrelId != 0) {
        command.SetKestrelId(iKestrelId);
        if (iEvolution > 0)
            command.SetEvolution(iEvolution);
    }
    SendPacketChat(PID_CHAT_GUILD_COMMAND, command.Build());
    if (eType != EGuildChatCommandType::GUILD_BUFF_BUY)
        return;
    // A purchase also posts a chat line under the buff's name. For a buff that the table lacks,
    // the command has gone out but no line follows.
    if (const auto buff = GuildBuffData::GetTableData(iBuffId)) {
        ChatManager::SendChatMsg(buff->m_szName, GuildBuffData::GetChatLogTypeById(iBuffId), UserManager::UserName(),
                                 UserManager::UserNo());
    }
}

void ChatNetwork::SEND_P_CHAT_GUILD_LOG_REQ(int64_t lGuid, int iGuildGuid)
{
    // The request itself is not kept. A reconnect makes up for it, since a successful join asks
    // for the history again.
    if (!isConnected())
        return RetryConnectChatServer();
    SendPacketChat(PID_CHAT_GUILD_LOG_REQ,
                   P_CHAT_GUILD_LOG_REQ::CreateBuilder().SetGuid(lGuid).SetGuildGuid(iGuildGuid).Build());
}

void ChatNetwork::SEND_P_PING(int64_t lGuid)
{
    // The chat server takes its ping in the game's format.
    const Bytes body = P_PING::CreateBuilder().SetGuid(lGuid).Build().ToByteArray();
    SendPacket(std::make_shared<PacketGame>(PID_PING, body, IPacket::NoReply), false);
}

// ---- Receiving ----

void ChatNetwork::ProcessPacket(const IPacket& packet)
{
    // The base class goes first, because a handler below may close the connection and clear its
    // state, as the leave reply does.
    NetworkBase::ProcessPacket(packet);
    switch (EPacketID(packet.protocolID())) {
    case PID_CHAT_GUILD_CHANNEL_JOIN_ACK:
        return RECV_P_CHAT_GUILD_CHANNEL_JOIN_ACK(P_CHAT_GUILD_CHANNEL_JOIN_ACK::ParseFrom(packet.body()));
    case PID_CHAT_GUILD_CHANNEL_LEAVE_ACK: return RECV_P_CHAT_GUILD_CHANNEL_LEAVE_ACK();
    case PID_CHAT_GUILD: return RECV_P_CHAT_GUILD(P_CHAT_GUILD::ParseFrom(packet.body()));
    case PID_CHAT_GUILD_COMMAND: return RECV_P_CHAT_GUILD_COMMAND(P_CHAT_GUILD_COMMAND::ParseFrom(packet.body()));
    case PID_CHAT_GUILD_LOG_ACK: return RECV_P_CHAT_GUILD_LOG_ACK(P_CHAT_GUILD_LOG_ACK::ParseFrom(packet.body()));
    default: return;
    }
}

void ChatNetwork::RECV_P_CHAT_GUILD_CHANNEL_JOIN_ACK(const P_CHAT_GUILD_CHANNEL_JOIN_ACK& ack)
{
    // A refused join closes the connection but, unlike a leave, keeps m_iChannel and the chat
    // lines.
    if (ack.Result() == EResultCode::RC_SUCCESS)
        return SEND_P_CHAT_GUILD_LOG_REQ(UserManager::UserNo(), playerGuild());
    Close();
    Clear();
}

void ChatNetwork::RECV_P_CHAT_GUILD_CHANNEL_LEAVE_ACK()
{
    OnChannelLeft();
}

void ChatNetwork::RECV_P_CHAT_GUILD(const P_CHAT_GUILD& line)
{
    ChatManager::AddChat(line);
}

void ChatNetwork::RECV_P_CHAT_GUILD_COMMAND(const P_CHAT_GUILD_COMMAND& command)
{
    GuildManager::Instance()->ReceivedGuildBuffAdd(command);
    ChatManager::AddChat(command);
}

void ChatNetwork::RECV_P_CHAT_GUILD_LOG_ACK(const P_CHAT_GUILD_LOG_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ChatManager::RecvChatLog(ack);
    // The exchange clears the flag as it reads it, so later histories after a reconnect do not
    // announce the player again. A refused history returns above and leaves the flag set for the
    // next one.
    if (std::exchange(bJustJoinedGuild, false)) {
        ChatManager::SendSystemLine(EGuildChatLogType::SYSTEM_CHAT_JOIN, UserManager::UserName(),
                                    UserManager::UserNo());
    }
}

} // namespace orvex
