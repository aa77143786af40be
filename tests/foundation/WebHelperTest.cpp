/*
 * Runs WebHelper against a real HTTP server on the loopback address, which listens on a thread of
 * its own. Send, get and post start requests, and the world is stepped until their callbacks and
 * events have added enough lines to the shared list heard, whose content and order the tests then
 * compare. The server has to be running before the first request, and its blocked handler has to
 * be released before the server's thread is joined.
 */
#include "foundation/WebHelper.h"

#include "platform/runtime/Format.h"
#include "support/World.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <latch>
#include <thread>

namespace orvex {
namespace {

using Method = WebHelper::ENUM_METHOD_TYPE;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Answers with the request's method, content type and body.
class WebHelperTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = Concat(request.method, '|', request.get_header_value("Content-Type"), '|', request.body);
        };
        m_server.Get("/", echo).Post("/", echo);
        // Holds the request open until TearDown counts the latch down, so the client sees a server
        // that accepts but does not answer.
        m_server.Post("/silent", [this](const httplib::Request&, httplib::Response&) { m_release.wait(); });
        // The system picks a free port, so the address can be built only after binding.
        url = Format("http://127.0.0.1:{0}/", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();

        const auto note = [this](int id, const HttpRequest& request) {
            heard.push_back(Concat(id, ' ', request.responseCode(), ' ', request.text()));
        };
        web->OnWebRequest.Add(web, note);
        web->OnHttpRequest.Add(web, note);
    }

    void TearDown() override
    {
        // The latch goes first: a handler still waiting on it would keep the server from
        // finishing, and join would hang.
        m_release.count_down();
        m_server.stop();
        m_thread.join();
    }

    bool Hear(size_t count)
    {
        // Gives false if the world stops running before count lines are heard, so callers assert
        // on it.
        return world.RunUntil([&] { return heard.size() >= count; });
    }

    World world;
    Handle<WebHelper> web = WebHelper::Instance();
    std::string url;
    std::vector<std::string> heard;

private:
    std::latch m_release{1};
    httplib::Server m_server;
    std::thread m_thread;
};

TEST_F(WebHelperTest, OnlyTheLatestWebRequestIsHeard)
{
    // Replaced before its answer is heard, so neither its callback nor its event may leave a line.
    web->Send(1, url, Method::POST, "lost", {}, {web, [this] { heard.push_back("first"); }});
    web->Send(2, url, Method::POST, "{}", {{"content-type", "application/json"}},
              {web, [this] { heard.push_back("second"); }});
    // Two lines for one request: its callback's, then the event's.
    ASSERT_TRUE(Hear(2));
    web->Send(3, url, Method::GET, WebHelper::Fields{{"ignored", "1"}});
    ASSERT_TRUE(Hear(3));
    EXPECT_THAT(heard, ElementsAre("second", "2 200 POST|application/json|{}", "3 200 GET||"));
}

TEST_F(WebHelperTest, EveryDownloadIsHeardFailedOrNot)
{
    web->post(1, url, {{"b", "x&y"}, {"a", "1"}});
    web->get(2, url + "missing");
    ASSERT_TRUE(Hear(2));
    // The two downloads may end in either order, hence the unordered match. The form keeps the
    // order of its fields, b before a, and escapes the ampersand inside a value.
    EXPECT_THAT(heard, UnorderedElementsAre("1 200 POST|application/x-www-form-urlencoded|b=x%26y&a=1", "2 404 "));
}

TEST_F(WebHelperTest, AServerThatNeverAnswersFailsTheRequestAtItsDeadline)
{
    const auto former = std::exchange(WebHelper::requestDeadline, std::chrono::milliseconds(50));
    std::string error;
    web->Send(1, url + "silent", Method::POST, "{}", {},
              {web, [&](const HttpRequest& request) { error = request.error(); }});
    // EXPECT rather than ASSERT, so that a failure still reaches the next line, which restores the
    // shared deadline. The event's line comes after the callback, so error is filled by then.
    EXPECT_TRUE(Hear(1));
    WebHelper::requestDeadline = former;
    EXPECT_THAT(error, testing::HasSubstr("Timeout"));
}

} // namespace
} // namespace orvex
