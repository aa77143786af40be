/*
 * Requests run against a real server inside the test process. Serving runs the server on a thread
 * of its own, and Finished starts a request and waits until the background work is idle, so most
 * checks see a completed request. The frame tests avoid that wait, because it also makes an end
 * visible. A reply with an error status and a transfer that failed are told apart throughout.
 */
#include "platform/io/Http.h"

#include "platform/io/BackgroundWork.h"
#include "platform/io/File.h"
#include "platform/scene/Engine.h"
#include "support/World.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <latch>

namespace orvex {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// Serves on a free port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so Url is right from the beginning. The members
    // must stay in this order, since the thread listens on what the port's initializer bound. The
    // loop then holds the caller until the server runs, so that neither a request nor stop() comes
    // too early.
    explicit Serving(httplib::Server& server)
        : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")), m_thread([&] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }

    // Stopping makes the listening call return. The thread member is joined after this body, so
    // without the stop the join would wait forever.
    ~Serving() { m_server.stop(); }

    // Another origin reaches the same port by another scheme or host name, as the certificate test
    // needs.
    std::string Url(const std::string& path, const std::string& origin = "http://127.0.0.1") const
    {
        return origin + ":" + std::to_string(m_port) + path;
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

// The request starts in its constructor. Waiting until idle lets it end and also marks a new
// frame, without which isDone() would still be false.
Ref<HttpRequest> Finished(HttpOptions options, HttpReceiver receiver = {})
{
    auto request = MakeRef<HttpRequest>(std::move(options), std::move(receiver));
    BackgroundWork::WaitUntilIdle();
    EXPECT_TRUE(request->isDone());
    return request;
}

TEST(Http, SendsWhatItIsGivenAndTellsAnErrorStatusFromAFailure)
{
    httplib::Server server;
    // The reply shows both the content type and the body as they arrived. A raw body thus proves
    // that no content type was added: "|raw" has nothing before the bar.
    server.Post("/echo", [](const Request& request, Response& response) {
        response.body = request.get_header_value("Content-Type") + "|" + request.body;
    });
    server.Get("/missing", [](const Request&, Response& response) {
        response.status = 404;
        response.body = "none";
    });
    const Serving serving(server);
    const std::string echo = serving.Url("/echo");

    EXPECT_EQ(Finished({.url = echo, .method = "POST", .body = "raw"})->text(), "|raw");
    EXPECT_EQ(Finished({echo, "POST", {{"content-type", "application/json"}}, "{}"})->text(), "application/json|{}");
    // Fields keep the order given, b before a, and an empty value keeps its name. The space and
    // the ampersand in "1 &2" become %20 and %26, so the value cannot split into two fields.
    EXPECT_EQ(Finished(HttpOptions::Form(echo, {{"b", "1 &2"}, {"a", ""}}))->text(),
              "application/x-www-form-urlencoded|b=1%20%262&a=");

    // An error status keeps its body as text but never reaches onResponse, so a receiver does not
    // take an error page for the content.
    const auto missing = Finished({serving.Url("/missing")}, {.onResponse = [](int64_t) { ADD_FAILURE(); }});
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "none");
    EXPECT_TRUE(missing->isError());
    EXPECT_FALSE(missing->isNetworkError());

    // No response ever comes for a scheme other than the web's, so this counts as a network error.
    EXPECT_TRUE(Finished({"file:///etc/passwd"})->isNetworkError());
    // Sent as it stands, the line break would end the header and start a second one named c.
    EXPECT_THAT(Finished({.url = echo, .headers = {{"a", "b\r\nc: d"}}})->error(), HasSubstr("line break"));
}

TEST(Http, StreamsADownloadAndFailsItWhenItIsCutOrRefused)
{
    const std::string content(300'000, 'x');
    httplib::Server server;
    server.Get("/a file", [&](const Request&, Response& response) { response.body = content; });
    // The reply promises 1000 bytes, sends 4 and then gives up, so the client sees the connection
    // end too early.
    server.Get("/cut", [](const Request&, Response& response) {
        response.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write("half", 4);
        });
    });
    const Serving serving(server);

    int64_t declared = 0;
    std::string received;
    const auto whole = Finished({serving.Url("/a file")}, {[&](int64_t length) { declared = length; },
                                                           [&](ByteView chunk) { received += AsText(chunk); }});
    EXPECT_EQ(whole->error(), "");
    EXPECT_EQ(declared, 300'000);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(received == content);
    // With onData set, the content goes to the receiver alone and is not kept in the request as
    // well.
    EXPECT_TRUE(whole->bytes().empty());

    EXPECT_TRUE(Finished({serving.Url("/cut")})->isNetworkError());
    // The limit is inclusive: 299,999 refuses the 300,000 bytes, and 300,000 takes them.
    EXPECT_THAT(Finished({.url = serving.Url("/a file"), .mostBodyBytes = 299'999})->error(),
                HasSubstr("longer than the 299999 bytes expected"));
    EXPECT_EQ(Finished({.url = serving.Url("/a file"), .mostBodyBytes = 300'000})->bytes().size(), 300'000);
    // An exception from a receiver does not escape from the transfer; its message becomes the
    // error of the request. The same holds for onEnd, where all the content has already arrived.
    EXPECT_EQ(Finished({serving.Url("/a file")}, {.onData = [](ByteView) { Fail("disk full"); }})->error(),
              "disk full");
    EXPECT_EQ(Finished({serving.Url("/a file")}, {.onEnd = [](auto&) { Fail("bad sum"); }})->error(), "bad sum");
}

TEST(Http, AStalledRequestEndsByTimeOutOrAbort)
{
    // Handlers wait on this latch, so it is declared before the server and outlives them.
    std::latch release(1);
    httplib::Server server;
    server.Get("/stall", [&](const Request&, Response&) { release.wait(); });
    const Serving serving(server);
    const std::string url = serving.Url("/stall");

    // Three limits end the same stall: on the whole request, on the wait for a response, and on
    // the speed, here at least 1 byte in 20 ms.
    EXPECT_THAT(Finished({.url = url, .timeout = 20ms})->error(), HasSubstr("Timeout"));
    EXPECT_THAT(Finished({.url = url, .responseTimeout = 20ms})->error(), HasSubstr("Timeout"));
    EXPECT_THAT(Finished({.url = url, .floor = {1, 20ms}})->error(), HasSubstr("less than 1 bytes in 20 ms"));

    // Abort ends the request at once: nothing is outstanding right after it, without a wait, and
    // onEnd is not called.
    HttpRequest request({url}, {.onEnd = [](auto&) { ADD_FAILURE(); }});
    EXPECT_EQ(BackgroundWork::outstanding(), 1);
    request.Abort();
    EXPECT_THAT(request.error(), HasSubstr("aborted"));
    EXPECT_EQ(BackgroundWork::outstanding(), 0);
    // The handlers still block here. Without this release the server could not finish its threads,
    // and the destructor of serving would hang.
    release.count_down();
}

/// Lets the transfers end, as a fast machine would, without passing a mark.
void LetEverythingEnd()
{
    // The count falls to zero without a call to WaitUntilIdle, so isDone() can stay false although
    // the work is over.
    while (BackgroundWork::outstanding() > 0)
        std::this_thread::yield();
}

TEST(Http, AnEndIsSeenFromTheNextFrameHoweverSoonItCame)
{
    World world;
    Ref<HttpRequest> request;
    // This runs inside a frame, so the request both starts and ends between two marks. Code later
    // in that frame must not see a state that depends on the speed of the machine.
    const auto startAndLetItEnd = [&] {
        request = MakeRef<HttpRequest>(HttpOptions{"file:///etc/passwd"});
        LetEverythingEnd();
        EXPECT_FALSE(request->isDone()) << "The frame in which it ended saw it";
    };
    Engine::Post({Forever, startAndLetItEnd});
    world.Step();
    EXPECT_FALSE(request->isDone()) << "It was seen before the next frame";
    world.Step();
    EXPECT_TRUE(request->isDone());

    // Between frames, a wait until idle counts as the start of a frame.
    HttpRequest between({"file:///etc/passwd"});
    LetEverythingEnd();
    EXPECT_FALSE(between.isDone());
    BackgroundWork::WaitUntilIdle();
    EXPECT_TRUE(between.isDone());
    EXPECT_TRUE(between.isNetworkError());
}

// A self-signed certificate for localhost is built in memory. The first request must fail before
// the certificate is trusted, so the order of the three requests matters.
TEST(Http, ACertificateMustBeTrustedAndNameTheHost)
{
    const World world;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // The name belongs to the certificate, so it is edited in place and not freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1, 0);
    // Issuer and subject are the same, which lets the certificate serve as its own root once
    // trusted.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::string pemFile = world.folder() + "/server.pem";
    FILE* file = std::fopen(pemFile.c_str(), "w");
    PEM_write_X509(file, certificate.get());
    std::fclose(file);

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const Request&, Response& response) { response.body = "secret"; });
    const Serving serving(server);

    EXPECT_THAT(Finished({serving.Url("/", "https://localhost")})->error(), HasSubstr("certificate"));
    HttpRequest::TrustCertificates(pemFile);
    EXPECT_EQ(Finished({serving.Url("/", "https://localhost")})->text(), "secret");
    // Trust alone is not enough: the same server under its numeric address does not match the name
    // in the certificate.
    EXPECT_THAT(Finished({serving.Url("/", "https://127.0.0.1")})->error(), HasSubstr("certificate"));
}

TEST(Http, AnAddressIsTakenApart)
{
    const auto url = Url::Parse("HTTP://example.org:80/a/../ui%20main file?v=1");

    // The scheme becomes lower case, the default port goes, and "/a/.." folds away. The path is
    // decoded for use, while the text stays encoded, including the space that came bare.
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path, "/ui main file");
    EXPECT_EQ(url->text, "http://example.org/ui%20main%20file?v=1");
    EXPECT_FALSE(Url::Parse("no address"));
}

TEST(Http, OnlyThisMachineCountsAsLoopback)
{
    // All of 127.x.x.x counts, not just 127.0.0.1. A host that merely begins with those digits, or
    // a path that holds them, does not.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8480/a", true},    {"http://127.8.9.10/", true},           {"http://localhost/", true},
        {"http://[::1]:80/", true},           {"http://128.0.0.1/", false},           {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example/", false}, {"http://example.org/127.0.0.1", false}};
    for (const auto& [address, isLoopback] : cases)
        EXPECT_EQ(Url::Parse(address)->isLoopback(), isLoopback) << address;
}

} // namespace
} // namespace orvex
