#include "support/LocalServer.h"

#include "platform/io/TcpSocket.h"
#include "protocol/account/Connection.h"

#include <gtest/gtest.h>

namespace orvex::server {
namespace {

TEST(LocalServerTest, HoldsTheFrameUntilTheAnswerHasBeenRead)
{
    World world;
    LocalServer local(world);
    const Bytes request = Frame::Of(P_RECONNECT_REQ::CreateBuilder().SetGuid(1).Build()).Encode(EFraming::GAME);
    Bytes buffer(Frame::MaxSize);
    std::atomic<int> answers = 0;

    TcpSocket socket;
    socket.Connect("127.0.0.1", local.gamePort(), [](std::error_code) {});
    world.Step();
    for (int asked = 1; asked <= 20; ++asked) {
        socket.Read(buffer, [&](std::error_code, size_t count) { answers += count > 0; });
        socket.Write(request, [](std::error_code) {});
        world.Step();
        ASSERT_EQ(answers, asked);
    }
}

} // namespace
} // namespace orvex::server
