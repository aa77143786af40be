#pragma once

#include "protocol/Catalogue.h"
#include "protocol/account/Login.h"
#include "server/Server.h"
#include "server/core/Frame.h"

namespace orvex {

/// Talks to a game or chat server over a real socket, with none of the game's client code.
class RawClient {
public:
    /// Connects to the first group's game server.
    explicit RawClient(server::Server& server) : RawClient(server, server.gamePort(), server::EFraming::GAME) {}
    RawClient(server::Server& server, int port, server::EFraming framing);
    RawClient(const RawClient&) = delete;
    ~RawClient();

    static P_LOGIN_REQ LoginRequest(const server::Credentials& user, int series = 0);
    /// Signs in to the platform as that device, and logs in.
    P_LOGIN_ACK LogIn(const std::string& device = "device", int series = 0);
    /// `LogIn` in the first group, and then the account made a veteran's, as the journeys' other players are.
    void LogInAsVeteran(const std::string& device);
    int64_t number() const { return m_number; }
    /// As the server has saved it.
    server::Account account() const { return m_server.AccountOf(m_number); }

    /// Sends a request and waits for its reply. A builder's required fields may be left out: they become zero.
    template <class Reply, class Request>
    Reply Ask(const Request& request)
    {
        Send(request);
        return Await<Reply>();
    }

    void Send(const WireMessage& message);
    void Send(const WireBuilder& builder);
    void SendBytes(ByteView bytes);

    /// Takes the oldest message of that type, waiting for it if need be. Raises an error if the connection closes.
    template <class Message>
    Message Await()
    {
        return Message::ParseFrom(AwaitFrame(Message::PacketId).body);
    }

    server::Frame AwaitFrame(EPacketID id);
    /// Takes all of that type that have been received. After `Ask`, that includes all that the request pushed.
    template <class Message>
    List<Message> Take()
    {
        return TakeFrames(Message::PacketId).Map([](const auto& frame) { return Message::ParseFrom(frame.body); });
    }

    /// Waits for the server to close the connection. False when it does not.
    bool AwaitClose();
    /// Drops the socket and opens another, keeping the sequence.
    void Redial();

private:
    List<server::Frame> TakeFrames(EPacketID id);
    /// Lets the server work and reads, until the condition holds, the connection closes or patience runs out.
    void ReceiveUntil(const std::function<bool()>& condition);
    void ReadAvailable();

    server::Server& m_server;
    int m_port;
    server::EFraming m_framing;
    int m_socket = -1;
    bool m_isClosed = false;
    int16_t m_sequence = 0;
    int64_t m_number = 0;
    Bytes m_received;
    List<server::Frame> m_frames;
};

} // namespace orvex
