/*
 * Runs a TcpSocket against a plain asio peer over the loopback interface. A test connects to the
 * fixture's listener, accepts the other end as its peer, and compares what one side sends with
 * what the other receives. Completions run on an I/O thread and write into locals of the test, so
 * a test waits for BackgroundWork to fall idle, or for a future, before it looks at them.
 */
#include "platform/io/TcpSocket.h"

#include "platform/io/BackgroundWork.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include <future>

#include <poll.h>

namespace orvex {
namespace {

using asio::ip::tcp;

// The order of the members matters: the listener needs the context, and the socket is destroyed
// before the buffer that a standing read may still fill.
class TcpSocketTest : public testing::Test {
protected:
    std::error_code Connect()
    {
        // This value stays if the completion never runs, so a connect that got lost does not pass
        // for a success.
        std::error_code result = asio::error::in_progress;
        socket.Connect("localhost", listener.local_endpoint().port(), [&](std::error_code error) { result = error; });
        BackgroundWork::WaitUntilIdle();
        return result;
    }

    std::future<std::string> Read()
    {
        // The completion shares the promise, because it can run long after this call has returned.
        const auto text = std::make_shared<std::promise<std::string>>();
        socket.Read(buffer, [this, text](std::error_code error, size_t count) {
            text->set_value(error ? error.message() : std::string(AsText(ByteView(buffer).first(count))));
        });
        return text->get_future();
    }

    asio::io_context context;
    // Port 0 lets the system pick a free port, which Connect() then asks the listener for.
    tcp::acceptor listener{context, {asio::ip::address_v4::loopback(), 0}};
    std::array<uint8_t, 16> buffer{};
    TcpSocket socket;
};

TEST_F(TcpSocketTest, CarriesBytesBothWaysAndAStandingReadIsNoWork)
{
    ASSERT_FALSE(Connect());
    tcp::socket peer = listener.accept();

    auto greeting = Read();
    // If a waiting read counted as work, WaitUntilIdle() could not return while a connection
    // merely listens.
    EXPECT_EQ(BackgroundWork::outstanding(), 0);
    asio::write(peer, asio::buffer("h", 1));
    EXPECT_EQ(greeting.get(), "h");

    // Far more than the system buffers, so that it takes many turns.
    Bytes large(8 << 20);
    for (size_t i = 0; i < large.size(); i += 1000)
        large[i] = static_cast<uint8_t>(i / 1000);
    // Every thousandth byte carries a running number that wraps at 256: byte 255000 holds 255 and
    // byte 256000 holds 0. Lost or swapped blocks therefore show.
    bool isWritten = false;
    socket.Write(large, [&](std::error_code error) { isWritten = !error; });
    Bytes received(large.size());
    // The peer reads before the test waits, since the write cannot finish while the system buffers
    // are full.
    asio::read(peer, asio::buffer(received));
    BackgroundWork::WaitUntilIdle();
    EXPECT_TRUE(isWritten);
    EXPECT_TRUE(received == large);

    peer.close();
    EXPECT_EQ(Read().get(), "");
}

TEST_F(TcpSocketTest, BytesLeaveWithoutWaitingForTheIoThread)
{
    ASSERT_FALSE(Connect());
    tcp::socket peer = listener.accept();

    // A completion that holds the I/O thread until the bytes have arrived.
    std::promise<void> isHeld;
    std::promise<void> release;
    socket.Read(buffer, [&, released = release.get_future().share()](std::error_code, size_t) {
        isHeld.set_value();
        released.wait();
    });
    asio::write(peer, asio::buffer("h", 1));
    // From here on the I/O thread is stuck in the read's completion, so the write below has to
    // reach the peer without it.
    isHeld.get_future().wait();

    bool isWritten = false;
    socket.Write(AsBytes("now"), [&](std::error_code error) { isWritten = !error; });
    // Only a failure waits out the limit.
    constexpr int Limit = 20'000;
    pollfd readable{.fd = peer.native_handle(), .events = POLLIN};
    const bool hasArrived = poll(&readable, 1, Limit) == 1;
    // The I/O thread is let go before the assertion, which leaves the test when it fails.
    release.set_value();
    ASSERT_TRUE(hasArrived);
    std::string received(3, '\0');
    asio::read(peer, asio::buffer(received));
    EXPECT_EQ(received, "now");

    BackgroundWork::WaitUntilIdle();
    EXPECT_TRUE(isWritten);
}

TEST_F(TcpSocketTest, AClosedSocketSendsItsFarewellAndCompletesNothing)
{
    ASSERT_FALSE(Connect());
    tcp::socket peer = listener.accept();
    socket.Read(buffer, [](std::error_code, size_t) { ADD_FAILURE(); });

    EXPECT_TRUE(socket.WriteNow(AsBytes("bye")));
    socket.Close();
    // A write after Close() is dropped without calling its completion, just like the read that was
    // still standing.
    socket.Write(AsBytes("late"), [](std::error_code) { ADD_FAILURE(); });
    BackgroundWork::WaitUntilIdle();
    TcpSocket::WaitForRunningCompletions();

    std::string received;
    std::error_code end;
    // This reads until the connection ends. The end arrives as an error code, which would be
    // thrown if it were not taken here.
    asio::read(peer, asio::dynamic_buffer(received), end);
    EXPECT_EQ(received, "bye");
    EXPECT_FALSE(socket.isConnected());
}

TEST_F(TcpSocketTest, WritingToAPeerThatLeftIsAnErrorAndNoSignal)
{
    ASSERT_FALSE(Connect());
    listener.accept().close();

    // The first writes may still succeed, because the peer's close only shows once the system has
    // answered them. On POSIX a later one would raise SIGPIPE, which by default ends the process.
    while (socket.isConnected()) {
        socket.Write(AsBytes("anyone?"), {});
        BackgroundWork::WaitUntilIdle();
    }
    EXPECT_FALSE(socket.WriteNow(AsBytes("bye")));
}

TEST_F(TcpSocketTest, ARefusedConnectCompletesWithItsError)
{
    // Bound but not listening, so that nobody else can take the port.
    const tcp::socket holder(context, {asio::ip::address_v4::loopback(), 0});
    std::error_code result;
    socket.Connect("127.0.0.1", holder.local_endpoint().port(), [&](std::error_code error) { result = error; });
    BackgroundWork::WaitUntilIdle();

    EXPECT_EQ(result, asio::error::connection_refused);
    EXPECT_FALSE(socket.isConnected());
}

} // namespace
} // namespace orvex
