/*
 * Times a request and its reply through the game's network class over loopback TCP, against a
 * plain socket that sends a frame of the same request and reads it back. Both run against an echo
 * server on a thread of its own, so the request's own frame comes back as its reply and no game
 * server is needed.
 */
#include "benchmarks/Compare.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Engine.h"
#include "protocol/account/Account.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orvex {
namespace {

/// Sends one client's bytes back until it closes.
class Echo {
public:
    Echo()
    {
        // The port stays zero, so the system picks a free one; getsockname then writes it into
        // `address`, where the benchmarks read it.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), size);
        // Listening starts before the constructor returns, so a client can connect even when the
        // thread has not reached accept yet.
        listen(m_listener, 1);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_thread = std::jthread([this] { Serve(); });
    }

    sockaddr_in address{};

private:
    void Serve() const
    {
        const int peer = accept(m_listener, nullptr, nullptr);
        std::array<char, 256> buffer;
        for (ssize_t count; (count = recv(peer, buffer.data(), buffer.size(), 0)) > 0;)
            send(peer, buffer.data(), count, MSG_NOSIGNAL);
        close(peer);
        close(m_listener);
    }

    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    // Joins on destruction, and Serve returns only after its client has hung up, so the connection
    // must end before the Echo goes out of scope.
    std::jthread m_thread;
};

P_TUTORIAL_REQ SampleRequest()
{
    return P_TUTORIAL_REQ::CreateBuilder().SetGuid(1001).SetTutorialLv(5).Build();
}

void RequestRoundTrip(benchmark::State& state)
{
    const Echo echo;
    const auto network = OrvexRPGNetwork::Instance();
    network->Connect("127.0.0.1", ntohs(echo.address.sin_port), 16384, PacketGame::Create, PacketGame::HEADER_SIZE,
                     nullptr);
    for (auto _ : state) {
        // The echo is the awaited reply.
        network->SendPacketGameAndWait(P_TUTORIAL_REQ::PacketId, SampleRequest(), P_TUTORIAL_REQ::PacketId);
        do {
            std::this_thread::yield();
            network->UpdateNetwork();
        } while (network->isBusy());
    }
    Engine::Shutdown();
}

void BareEcho(benchmark::State& state)
{
    const Echo echo;
    const PacketGame frame(P_TUTORIAL_REQ::PacketId, SampleRequest().ToByteArray(), IPacket::NoReply);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    connect(client, reinterpret_cast<const sockaddr*>(&echo.address), sizeof(echo.address));
    Bytes reply(frame.packetSize());
    for (auto _ : state) {
        send(client, frame.rawData().data(), reply.size(), 0);
        // TCP may hand the frame over in pieces; MSG_WAITALL keeps one pass to one whole frame.
        recv(client, reply.data(), reply.size(), MSG_WAITALL);
    }
    close(client);
}

COMPARE("A request's round trip", RequestRoundTrip, BareEcho, 3.0);

} // namespace
} // namespace orvex
