#pragma once

#include "foundation/SingletonComponent.h"
#include "net/transport/NetworkBase.h"

namespace orvex {

class P_CHAT_GUILD;
class P_CHAT_GUILD_CHANNEL_JOIN_ACK;
class P_CHAT_GUILD_COMMAND;
class P_CHAT_GUILD_LOG_ACK;
enum class EGuildChatCommandType : int32_t;
enum class EGuildChatLogType : int32_t;

/// The connection to the guild-chat server. Every connect begins by joining the guild's channel. Main thread only.
class ChatNetwork : public SingletonComponent<ChatNetwork>, public NetworkBase {
public:
    static void Describe(Type<ChatNetwork>& type);

    // In milliseconds.
    static constexpr int DEFAULT_SEND_TIMEOUT = 2000;
    static constexpr int DEFAULT_CONNECT_TIMEOUT = 2000;
    static constexpr int DEFAULT_MAX_RETRY_COUNT = 3;
    /// The pause after those retries are spent.
    static constexpr float DEFAULT_RETRY_CONNECT_TIME_SEC = 20;

    /// While set, the player's joining is announced once the history has arrived.
    bool JustJoinedGuild() const { return bJustJoinedGuild; }
    void JustJoinedGuild(bool value) { bJustJoinedGuild = value; }

    bool ConnectChatServer(const std::string& szIp, int iPort, int iGuildGuid);
    /// To the last address. False when there is none.
    bool ConnectChatServer(int iGuildGuid);
    /// Connects when the player is in a guild and the connection is down.
    void RetryConnectChatServer();
    /// Leaves the channel, after the lines that are still queued.
    void DisconnectChatServer();
    void OnLogOut();

    void SendPacketChat(EPacketID ePacketID, const WireMessage& message);
    void SEND_P_CHAT_GUILD(int64_t lGuid, std::string_view szNick, std::string_view szMessage, EGuildChatLogType eType);
    void SEND_P_CHAT_GUILD_COMMAND(EGuildChatCommandType eType, int iBuffId, int iEndTime, int iKestrelId,
                                   int iEvolution);
    /// Reconnects instead while the connection is down.
    void SEND_P_CHAT_GUILD_LOG_REQ(int64_t lGuid, int iGuildGuid);
    void SEND_P_PING(int64_t lGuid);

protected:
    void ProcessPacket(const IPacket& packet) override;

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnUpdate() override;
    bool OnSendingFailed(const Packet& reqPacket, const std::string& errMsg) override;
    void Reconnect() override;

    int playerGuild() const;
    Packet JoinFrame() const;
    void OnRetryConnect();
    void OnChannelLeft();

    void RECV_P_CHAT_GUILD_CHANNEL_JOIN_ACK(const P_CHAT_GUILD_CHANNEL_JOIN_ACK& ack);
    void RECV_P_CHAT_GUILD_CHANNEL_LEAVE_ACK();
    void RECV_P_CHAT_GUILD(const P_CHAT_GUILD& line);
    void RECV_P_CHAT_GUILD_COMMAND(const P_CHAT_GUILD_COMMAND& command);
    void RECV_P_CHAT_GUILD_LOG_ACK(const P_CHAT_GUILD_LOG_ACK& ack);

    float m_fPingTime = 0;
    std::string m_szIp;
    int m_iPort = 0;
    /// The guild whose channel is joined, or 0.
    int m_iChannel = 0;
    bool m_isLeaving = false;
    bool bJustJoinedGuild = false;
};

} // namespace orvex
