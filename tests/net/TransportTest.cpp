/*
 * Checks the transport from the bytes of a frame up to the handler, over real loopback sockets
 * with a bare socket as the peer. PacketGame lays out the header, TcpConnector cuts the received
 * stream into frames, and NetworkBase keeps the packets until UpdateNetwork passes them to
 * ProcessPacket. The connector works on a thread of its own, so a test waits for the connection to
 * end before it looks at what arrived. The last sequence received is static and shared by all
 * packets.
 */
#include "net/transport/NetworkBase.h"
#include "net/transport/TcpConnector.h"
#include "protocol/common/PacketId.h"
#include "support/World.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <semaphore>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orvex {
namespace {

// The largest frame the connector takes, header included. With a header of 6 bytes that leaves 58
// for the body.
constexpr int BufferSize = 64;

// Builds a frame by hand: size, id and sequence, two bytes each with the low byte first, then the
// body. The size counts the header, so a body of 1 gives 7. Its high byte is fixed at 0, which
// limits a body to 249 bytes.
Bytes FrameOf(int bodySize, uint8_t fill, int16_t sequence = PacketGame::Unsequenced)
{
    Bytes frame{uint8_t(bodySize + PacketGame::HEADER_SIZE), 0, 2, 0, uint8_t(sequence), uint8_t(sequence >> 8)};
    frame.resize(frame.size() + bodySize, fill);
    return frame;
}

/// A loopback port that takes one peer.
struct Listener {
    Listener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket, 1);
        // The address left the port at 0, so the system chose a free one, which is read back here.
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Listener() { close(socket); }

    int Accept() const
    {
        const int peer = accept(socket, nullptr, nullptr);
        const int on = 1;
        // Sends small writes at once and does not gather them, so that the chunks of a test have a
        // chance to arrive apart.
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        return peer;
    }

    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

/// A connector whose peer is a bare socket.
struct Wire {
    Wire()
    {
        // Needed only to get the peer; closing it at the end of the constructor leaves the
        // accepted socket open.
        const Listener listener;
        // Added before connecting, so that an early end is not missed.
        connector.OnConnectionEnded.Add([this] { ended.release(); });
        connector.Connect("127.0.0.1", listener.port, 20000, nullptr);
        peer = listener.Accept();
    }

    ~Wire() { close(peer); }

    // Without the flag, writing after the connector has closed would raise SIGPIPE and end the
    // whole test program.
    void Write(ByteView bytes) const { send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    bool AwaitEnd() { return ended.try_acquire_for(std::chrono::minutes(1)); }

    int peer = -1;
    std::counting_semaphore<> ended{0};
    std::vector<Bytes> bodies;
    // Declared last, so it is built after and destroyed before the semaphore and the list that its
    // callbacks use.
    TcpConnector connector{BufferSize, PacketGame::HEADER_SIZE, PacketGame::Create, [this](const Packet& packet) {
                               bodies.emplace_back(packet->body().begin(), packet->body().end());
                           }};
};

TEST(Frames, CarryTheLastSequenceReceivedWhenTheyAreWritten)
{
    PacketGame ping(EPacketID::PID_PING, Bytes{8, 1}, IPacket::NoReply);
    PacketGame::Create(FrameOf(0, 0, 12), 0);
    // A frame without a sequence must leave the 12 from the frame before it in place.
    PacketGame::Create(FrameOf(0, 0, PacketGame::Unsequenced), 0);
    ping.UpdateSequence();

    EXPECT_TRUE(std::ranges::equal(ping.rawData(), Bytes{8, 0, 54, 0, 12, 0, 8, 1}));
    EXPECT_EQ(ping.ToString(), "Packet(ID = 54(PID_PING), size = 8, sequence = 12)");
    // The sequence is static, so it is put back for the tests that follow.
    PacketGame::s_packetSequence = 0;
}

TEST(Frames, RefuseABodyThatTheSizeFieldCannotCount)
{
    // With the 6 bytes of the header this makes 32767, the most a signed 16-bit size can hold; one
    // byte more must be refused.
    EXPECT_EQ(PacketGame(EPacketID::PID_PING, Bytes(32761), IPacket::NoReply).packetSize(), 32767);
    EXPECT_THROW(PacketGame(EPacketID::PID_PING, Bytes(32762), IPacket::NoReply), Error);
}

TEST(TcpConnector, CutsEveryFrameHoweverTheStreamIsSplit)
{
    World world;
    Bytes stream;
    std::vector<Bytes> sent;
    for (int size = 0; size <= BufferSize - PacketGame::HEADER_SIZE; ++size) {
        std::ranges::copy(FrameOf(size, uint8_t(size)), std::back_inserter(stream));
        // Every body is filled with its own length, so a frame that is cut in the wrong place
        // shows in its contents as well as in its size.
        sent.emplace_back(size, uint8_t(size));
    }

    // Single bytes split even the size field, and 63 falls one short of the largest frame. The
    // whole stream is 2065 bytes, so 4096 sends it in one write.
    for (const size_t chunk : {1, 2, 7, 63, 4096}) {
        Wire wire;
        for (size_t at = 0; at < stream.size(); at += chunk)
            wire.Write(ByteView(stream).subspan(at, std::min(chunk, stream.size() - at)));
        // Closes only the sending side: the connector still reads all that was sent and then sees
        // the end.
        shutdown(wire.peer, SHUT_WR);
        ASSERT_TRUE(wire.AwaitEnd());
        EXPECT_EQ(wire.bodies, sent) << "in chunks of " << chunk;
    }
}

TEST(TcpConnector, SaysByeAndClosesAtAnImpossibleSize)
{
    World world;
    // Nothing at all, less than a header, more than the buffer, and both bytes 255. Only the size
    // field is sent, so the connector has to refuse without waiting for the rest of the header.
    for (const int size : {0, PacketGame::HEADER_SIZE - 1, BufferSize + 1, -1}) {
        Wire wire;
        wire.Write(Bytes{uint8_t(size), uint8_t(size >> 8)});
        ASSERT_TRUE(wire.AwaitEnd());

        std::string farewell(3, ' ');
        recv(wire.peer, farewell.data(), farewell.size(), MSG_WAITALL);
        EXPECT_EQ(farewell, "bye") << size;
        EXPECT_FALSE(wire.connector.isConnected());
        EXPECT_TRUE(wire.bodies.empty());
    }
}

/// The bare connection, whose handler fails on a frame filled with `Failing`.
class Dispatcher final : public NetworkBase {
public:
    static constexpr uint8_t Failing = 0xEE;

    explicit Dispatcher(int port)
    {
        Connect("127.0.0.1", port, BufferSize, PacketGame::Create, PacketGame::HEADER_SIZE, nullptr);
    }

    /// The fill of each frame handled, a pass a line.
    std::string handled;

    /// The connector has connected, read to the end and closed. Before the connect completes on its own thread it is
    /// still connecting, which is not connected either.
    bool hasSeenTheEnd() const { return connectorState() == TcpConnector::EState::IDLE; }

private:
    void ProcessPacket(const IPacket& packet) override
    {
        NetworkBase::ProcessPacket(packet);
        if (packet.body()[0] == Failing)
            throw Error("The handler fails");
        // Writes the fill as a digit, so fills other than `Failing` should be from 0 to 9, and a
        // frame needs at least one byte of body.
        handled += char('0' + packet.body()[0]);
    }
};

TEST(NetworkBase, AFailedHandlerLeavesTheFramesBehindItForTheNextUpdate)
{
    World world;
    const Listener listener;
    Dispatcher connection(listener.port);
    const int peer = listener.Accept();
    Bytes stream;
    constexpr uint8_t F = Dispatcher::Failing;
    for (const uint8_t fill : {uint8_t(1), uint8_t(2), F, uint8_t(3), F, F, uint8_t(4)})
        std::ranges::copy(FrameOf(1, fill), std::back_inserter(stream));
    send(peer, stream.data(), stream.size(), MSG_NOSIGNAL);
    // Once the connector has seen the end, it has handed on every frame before it.
    shutdown(peer, SHUT_WR);
    // Polls with a limit, so that a connector that never closes fails the test and does not hang
    // it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!connection.hasSeenTheEnd() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(connection.hasSeenTheEnd());

    const auto errors = world.CaptureErrors([&] {
        // A failure ends its pass, and the frames behind it wait for the next one. The passes
        // handle 1 and 2, then 3, then nothing because the next frame fails at once, then 4, and
        // the last finds the queue empty. The bar is added even after a failure, so UpdateNetwork
        // must report the error and not throw it.
        for (int pass = 0; pass < 5; ++pass) {
            connection.UpdateNetwork();
            connection.handled += '|';
        }
    });
    EXPECT_EQ(connection.handled, "12|3||4||");
    EXPECT_EQ(errors.Count(), 3);
    close(peer);
}

} // namespace
} // namespace orvex
