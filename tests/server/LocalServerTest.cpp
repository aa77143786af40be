/*
 * Checks the server's behaviour at the socket level: that each request is answered in time, and
 * that a stopped server gives up neither its port nor the ability to return on it. The World
 * drives all sockets, so callbacks are awaited by stepping it.
 */
#include "support/LocalServer.h"

#include "platform/io/TcpSocket.h"
#include "protocol/account/Connection.h"
#include "tests/support/Loopback.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace orvex::server {
namespace {

// Each of 20 requests must have its answer after a single step of the world. An answer that
// arrived a step late would leave the count behind.
TEST(LocalServerTest, HoldsTheFrameUntilTheAnswerHasBeenRead)
{
    World world;
    LocalServer local(world);
    const Bytes request = Frame::Of(P_RECONNECT_REQ::CreateBuilder().SetGuid(1).Build()).Encode(EFraming::GAME);
    Bytes buffer(Frame::MaxSize);
    std::atomic<int> answers = 0;

    // Declared after the buffer and the counter, so it is destroyed before them and its callbacks
    // cannot outlive what they refer to.
    TcpSocket socket;
    socket.Connect("127.0.0.1", local.gamePort(), [](std::error_code) {});
    world.Step();
    for (int asked = 1; asked <= 20; ++asked) {
        // The read is posted before the request is written, so it is already waiting for the
        // answer. Only reads that bring bytes are counted.
        socket.Read(buffer, [&](std::error_code, size_t count) { answers += count > 0; });
        socket.Write(request, [](std::error_code) {});
        world.Step();
        ASSERT_EQ(answers, asked);
    }
}

/// Binds a listener to the port as another server on the machine would.
bool CanListenOn(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // Lets the bind succeed over old connections that are merely lingering, so a failure means
    // that a socket still holds the port.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address = LoopbackAddress(port);
    const bool listens =
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(socket, 1) == 0;
    // The probe must release the port itself, or it would block the restart that follows.
    close(socket);
    return listens;
}

TEST(LocalServerTest, AStoppedServerRefusesConnectsAndKeepsItsPortForTheRestart)
{
    World world;
    LocalServer local(world);
    const int port = local.gamePort();
    local.Stop();
    EXPECT_FALSE(CanListenOn(port));

    // Empty until the callback has run, which tells a connect that is still pending from one that
    // ended without an error.
    std::optional<std::error_code> refusal;
    TcpSocket socket;
    socket.Connect("127.0.0.1", port, [&](std::error_code error) { refusal = error; });
    ASSERT_TRUE(world.RunUntil([&] { return refusal.has_value(); }));
    EXPECT_TRUE(*refusal);

    local.Start();
    std::optional<std::error_code> welcome;
    TcpSocket again;
    again.Connect("127.0.0.1", port, [&](std::error_code error) { welcome = error; });
    ASSERT_TRUE(world.RunUntil([&] { return welcome.has_value(); }));
    EXPECT_FALSE(*welcome);
}

} // namespace
} // namespace orvex::server
