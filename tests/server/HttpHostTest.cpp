/*
 * Tests the HTTP host over real loopback sockets, both with well-formed requests and with clients
 * that stall, trickle, crowd in or send malformed text. RawConnection writes arbitrary bytes and
 * reads one answer, while Ask goes through the ordinary HTTP client. The deadlines are static
 * values of HttpHost shared by every server, so a test that needs short ones sets them with
 * Deadline and then starts a server of its own. Declaring the Deadline first also means that it is
 * restored only after that server has gone.
 */
#include "server/core/HttpHost.h"
#include "platform/io/Http.h"
#include "platform/runtime/Format.h"
#include "server/content/ContentServer.h"
#include "support/Content.h"
#include "support/LocalServer.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvex::server {
namespace {

/// The headers have ended, and as much of the body has come as they declare.
bool IsWhole(const std::string& answer)
{
    const size_t end = answer.find("\r\n\r\n");
    if (end == std::string::npos)
        return false;
    // The name is matched by case and needs a line break on both sides. An answer without this
    // header never counts as whole, so Receive then reads on until the close or its patience ends.
    static const std::regex length("\r\nContent-Length: ([0-9]+)\r\n");
    std::smatch found;
    // Keeps the line break that ends the last header, which the pattern needs if Content-Length
    // comes last, and leaves out the body, whose text might look like a header.
    const std::string headers = answer.substr(0, end + 2);
    // The body starts four bytes after the found position: with the blank line at 40 and a
    // declared length of 5, the answer is whole from 49 bytes on.
    return std::regex_search(headers, found, length) && answer.size() >= end + 4 + std::stoul(found[1]);
}

/// A client that sends what it likes, or nothing, over plain TCP to a port of this machine.
class RawConnection {
public:
    explicit RawConnection(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            Fail("Cannot connect to port " + std::to_string(port));
    }
    // The destructor closes the descriptor, so a copy would close it a second time. With no move
    // either, the tests hold connections through unique_ptr.
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(m_socket); }

    void Send(std::string_view bytes) const
    {
        // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
        // SIGPIPE and end the whole test process. A partial send counts as a failure too.
        if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
            Fail("Cannot send");
    }

    /// Something has come to read, or the connection has ended.
    bool HasNews() const
    {
        // The timeout of zero makes this a glance that never waits.
        pollfd readable{.fd = m_socket, .events = POLLIN};
        return poll(&readable, 1, 0) > 0;
    }

    /// One whole answer, as far as its declared length, or what came until the server closed the connection or sent
    /// nothing for `patience`. "(closed)" marks a connection that the server closed.
    std::string Receive(std::chrono::milliseconds patience) const
    {
        std::string received;
        pollfd readable{.fd = m_socket, .events = POLLIN};
        char buffer[4096];
        // The patience starts anew with each piece that arrives, so a trickling answer may take
        // longer in total. The loop also ends as soon as the answer is whole, so a close that
        // follows is seen only by another call.
        while (!IsWhole(received) && poll(&readable, 1, static_cast<int>(patience.count())) > 0) {
            const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative count an error such as a reset; both are
            // marked as closed.
            if (count <= 0)
                return received + "(closed)";
            received.append(buffer, count);
        }
        return received;
    }

private:
    int m_socket;
};

int PortOf(const std::string& url)
{
    // The search starts at the slashes to pass over the colon after the scheme. The conversion
    // stops at the first character that is not a digit, so a path may follow the port.
    const size_t colon = url.find(':', url.find("//"));
    return std::stoi(url.substr(colon + 1));
}

/// Sets a deadline, the read deadline unless told otherwise, until the end of the block.
class Deadline {
public:
    // The exchange stores the new value and hands back the old one in a single step, so the former
    // value is known before anything can run under the new one.
    explicit Deadline(std::chrono::milliseconds value, std::chrono::milliseconds& deadline = HttpHost::readDeadline)
        : m_deadline(deadline), m_former(std::exchange(deadline, value))
    {}
    // Nested deadlines have to end in reverse order, as blocks make them do: a test's 500 ms gives
    // way to the fixture's 30 s, and that to the value before the fixture.
    ~Deadline() { m_deadline = m_former; }

private:
    std::chrono::milliseconds& m_deadline;
    std::chrono::milliseconds m_former;
};

Ref<HttpRequest> Ask(HttpOptions options)
{
    // Far shorter than the read deadline, which the stalled connections would otherwise hold the workers for.
    options.timeout = std::chrono::seconds(4);
    const auto request = MakeRef<HttpRequest>(std::move(options));
    // Blocks until the request is over, so callers can read the response code at once.
    request->Wait();
    return request;
}

class HttpHostTest : public testing::Test {
protected:
    // The request must end its last line itself, since the closing header and the blank line are
    // appended directly to it. Asking for a close keeps each request on a connection of its own.
    std::string Answer(std::string_view request) const
    {
        const RawConnection connection(content.port());
        connection.Send(std::string(request) + "Connection: close\r\n\r\n");
        return connection.Receive(std::chrono::seconds(10));
    }

    // Declared ahead of the servers, because members are built in order: the deadline is in place
    // before either server starts.
    Deadline patient{std::chrono::seconds(30)};
    World world;
    LocalServer local{world};
    ContentServer content{PackedContentFolder() + "/served"};
};

TEST_F(HttpHostTest, IdleAndHalfSentConnectionsLeaveTheOthersAnswered)
{
    std::vector<std::unique_ptr<RawConnection>> held;
    // Each server gets ten silent connections and ten that stop in the middle of a header name.
    // The vector keeps all forty open while the ordinary requests run.
    for (const int port : {PortOf(local.gatewayUrl()), content.port()}) {
        for (int i = 0; i < 10; ++i) {
            held.push_back(std::make_unique<RawConnection>(port));
            held.emplace_back(std::make_unique<RawConnection>(port))
                ->Send("GET /Android/BundleInfo.txt HTTP/1.1\r\nHo");
        }
    }
    EXPECT_EQ(Ask({.url = content.configUrl()})->responseCode(), 200);
    const auto login = Ask({.url = local.gatewayUrl(), .method = "POST", .body = R"({"Guid":"user-1","Token":"x"})"});
    EXPECT_EQ(login->responseCode(), 200) << login->error();
}

TEST_F(HttpHostTest, ConnectionsThatSendTheirHeadersSlowlyHoldNoOneUpAndEndAtTheRequestDeadline)
{
    using namespace std::chrono_literals;
    // Each sends a line well within the read deadline, and goes on past the request's until it is answered.
    const Deadline reads(500ms);
    // With a line every 100 ms the read deadline of 500 ms is never reached, so only the request's
    // deadline of 1 s can end these connections.
    const Deadline requests(1s, HttpHost::requestDeadline);
    const ContentServer slowlyRead(PackedContentFolder() + "/served");
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 100; ++i)
        slow.emplace_back(std::make_unique<RawConnection>(slowlyRead.port()))
            ->Send("GET /ClientConfig.json HTTP/1.1\r\n");

    // Made directly, since Ask would wait for the answer before any of the slow lines were sent.
    const auto probe = MakeRef<HttpRequest>(HttpOptions{.url = slowlyRead.configUrl(), .timeout = 1s});
    // Fifteen rounds of 100 ms last at least 1.5 s, which carries every connection past its
    // deadline of 1 s.
    for (int round = 0; round < 15; ++round) {
        for (const auto& connection : slow) {
            // Once the server has answered, sending more could fail the test or bring a reset that
            // discards the unread answer.
            if (!connection->HasNews())
                connection->Send("X-Slow: 1\r\n");
        }
        std::this_thread::sleep_for(100ms);
    }
    probe->Wait();
    EXPECT_EQ(probe->responseCode(), 200) << probe->error();
    for (const auto& connection : slow)
        EXPECT_THAT(connection->Receive(5s), testing::StartsWith("HTTP/1.1 408 "));
}

TEST_F(HttpHostTest, AThousandConnectionsAtOnceAreAllTakenAndAnswered)
{
    constexpr int Crowd = 1'000;
    const std::string request = "GET /Android/BundleListInfo.txt HTTP/1.1\r\nConnection: close\r\n\r\n";
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(content.port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    // All connect at once, without waiting for one another.
    std::vector<pollfd> sockets;
    for (int i = 0; i < Crowd; ++i) {
        // A non-blocking socket lets connect return before the handshake is done; POLLOUT reports
        // its completion later. The process needs a limit of well over a thousand open
        // descriptors.
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        sockets.push_back({.fd = socket, .events = POLLOUT});
    }
    // The system makes a connection that waits to be taken within a millisecond or so; one that it turned away is
    // tried again only after a second.
    const auto start = std::chrono::steady_clock::now();
    int connected = 0;
    while (connected < Crowd && std::chrono::steady_clock::now() < start + std::chrono::milliseconds(900)) {
        poll(sockets.data(), sockets.size(), 100);
        for (pollfd& each : sockets) {
            // The events field doubles as the state of a connection: POLLOUT while it connects,
            // POLLIN once its request is sent, and 0 when it has ended.
            if (each.events == POLLOUT && (each.revents & POLLOUT)) {
                send(each.fd, request.data(), request.size(), MSG_NOSIGNAL);
                each.events = POLLIN;
                ++connected;
            }
        }
    }
    EXPECT_EQ(connected, Crowd) << "connected within 0.9 s";

    std::vector<std::string> answers(Crowd);
    int ended = 0;
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ended < connected && std::chrono::steady_clock::now() < patience) {
        poll(sockets.data(), sockets.size(), 100);
        for (int i = 0; i < Crowd; ++i) {
            // A close may be reported as POLLHUP without POLLIN, so either one leads to a read.
            if (sockets[i].events != POLLIN || !(sockets[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t count = recv(sockets[i].fd, buffer, sizeof buffer, 0);
            if (count > 0) {
                answers[i].append(buffer, count);
            } else {
                // Poll can report a hang-up even when no events are asked for, so the zero keeps
                // this connection from being counted as ended twice.
                sockets[i].events = 0;
                ++ended;
            }
        }
    }
    for (const pollfd& each : sockets)
        close(each.fd);
    EXPECT_EQ(
        std::ranges::count_if(
            answers, [](const std::string& answer) { return answer.starts_with("HTTP/1.1 200 ") && IsWhole(answer); }),
        Crowd);
}

TEST_F(HttpHostTest, AConnectionThatSendsNothingIsClosedAtTheReadDeadline)
{
    const Deadline soon(std::chrono::milliseconds(100));
    const ContentServer impatient(PackedContentFolder() + "/served");
    // The deadline, and the wait of a second for a first request, come well within this.
    constexpr std::chrono::seconds patience{4};
    const RawConnection idle(impatient.port());
    // The exact match shows that a connection which never sent a byte is closed without any
    // answer.
    EXPECT_EQ(idle.Receive(patience), "(closed)");
    const RawConnection halfSent(impatient.port());
    halfSent.Send("GET /ClientConfig.json HTTP/1.1\r\nHo");
    const std::string answer = halfSent.Receive(patience);
    // The server may answer before it closes. The first read then returns that whole answer and
    // the second sees the close; if there is no answer, both reads report the close.
    EXPECT_THAT(answer + halfSent.Receive(patience), testing::EndsWith("(closed)"));
}

TEST_F(HttpHostTest, AnswersWithTheStatusThatHttpNames)
{
    const std::string tooLong(HttpHost::MostHeaderBytes, 'x');
    // The answer is a regular expression. It uses [\s\S] to run across line breaks, which a dot
    // would not match.
    struct Case {
        std::string request;
        const char* answer;
    };
    // Each of the five values is well below the limit, but together with their names and line
    // breaks they exceed it, so this case tests the sum of the headers rather than one long line.
    const std::string someOfIt(HttpHost::MostHeaderBytes / 5, 'x');
    const std::string many = Concat("X-A: ", someOfIt, "\r\nX-B: ", someOfIt, "\r\nX-C: ", someOfIt,
                                    "\r\nX-D: ", someOfIt, "\r\nX-E: ", someOfIt, "\r\n");
    // The range 0-0 asks for the first byte alone, so that pattern wants a single opening brace
    // after the blank line and then the end.
    const Case cases[] = {
        {"POST /ClientConfig.json HTTP/1.1\r\nContent-Length: 0\r\n",
         "^HTTP/1.1 405 [\\s\\S]*\r\nAllow: GET, HEAD\r\n"},
        {"GET /ClientConfig.json HTTP/1.1\r\nX-Long: " + tooLong + "\r\n", "^HTTP/1.1 431 "},
        {"GET /ClientConfig.json HTTP/1.1\r\n" + many, "^HTTP/1.1 431 "},
        {"GET /Android/BundleInfo.txt HTTP/1.1\r\nRange: bytes=999999999-\r\n",
         "^HTTP/1.1 416 [\\s\\S]*\r\nContent-Range: bytes \\*/[0-9]+\r\n"},
        {"GET /Android/BundleInfo.txt HTTP/1.1\r\nRange: bytes=0-0\r\n", "^HTTP/1.1 206 [\\s\\S]*\r\n\r\n\\{$"},
        {"GET /ClientConfig.json HTTP/1.1\r\n", "^HTTP/1.1 200 [\\s\\S]*\r\nContent-Type: application/json\r\n"},
        {"GET /Android/BundleListInfo.txt HTTP/1.1\r\n",
         "^HTTP/1.1 200 [\\s\\S]*\r\nContent-Type: application/json\r\n"},
        {"GET /Android/Android HTTP/1.1\r\n", "^HTTP/1.1 200 [\\s\\S]*\r\nContent-Type: application/octet-stream\r\n"},
        // At once, each: the read deadline is far longer than the patience of `Answer`.
        {"BREW /ClientConfig.json HTTP/1.1\r\n", "^HTTP/1.1 501 "},
        {"get /ClientConfig.json HTTP/1.1\r\n", "^HTTP/1.1 501 "},
        {"hello\r\n", "^HTTP/1.1 400 "},
        {"GET  /ClientConfig.json HTTP/1.1\r\n", "^HTTP/1.1 400 "},
        {"GET /ClientConfig.json HTTP/1.1\r\nContent-Length: -5\r\n", "^HTTP/1.1 400 "},
        {"GET /ClientConfig.json?q=" + std::string(9'000, 'q') + " HTTP/1.1\r\n", "^HTTP/1.1 414 "},
    };
    for (const Case& each : cases) {
        const std::string answer = Answer(each.request);
        // Only the start of the request is printed, as some of them are thousands of characters
        // long.
        EXPECT_TRUE(std::regex_search(answer, std::regex(each.answer))) << each.request.substr(0, 60) << "\n" << answer;
    }

    const std::string gateway = local.gatewayUrl();
    EXPECT_EQ(Ask({.url = gateway})->responseCode(), 405);
    EXPECT_EQ(Ask({.url = gateway, .headers = {{"X-Long", tooLong}}})->responseCode(), 431);
    // The filler alone is as long as the largest body, so the 11 bytes of JSON around it put it
    // just over the limit.
    const std::string json = R"({"Guid":")" + std::string(HttpHost::MostBodyBytes, 'x') + R"("})";
    EXPECT_EQ(Ask({.url = gateway, .method = "POST", .body = json})->responseCode(), 413);
    EXPECT_EQ(Ask(HttpOptions::Form(gateway, {{"a", std::string(HttpHost::MostBodyBytes, 'x')}}))->responseCode(), 413);
}

} // namespace
} // namespace orvex::server
