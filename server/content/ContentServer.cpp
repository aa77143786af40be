/*
 * Serves a folder, plus a configuration composed in memory, over plain HTTP on loopback, and can
 * spoil chosen files on request. A request is noted and its fault looked up, the body is read, its
 * ranges are checked, and only then is the body sent, whole or damaged. The host answers on the
 * HTTP server's threads while its owner changes the configuration and faults from outside, so one
 * mutex guards what they share. Construction returns once the server is running, with default
 * links that point back to itself.
 */
#include "server/content/ContentServer.h"

#include "server/core/HttpHost.h"
#include "server/core/Ports.h"

#include "platform/io/File.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Error.h"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

namespace orvex::server {

namespace {

using EFault = ContentServer::EFault;

constexpr auto Loopback = "127.0.0.1";
constexpr auto Platform = "Android";
constexpr auto ClientVersion = "1.0.5";
constexpr auto BinaryType = "application/octet-stream";
constexpr auto JsonType = "application/json";
constexpr auto PageType = "text/html; charset=utf-8";
constexpr auto PagesFolder = "pages/";
constexpr int RangeNotSatisfiable = 416;
constexpr int NotFound = 404;
// Keeps a stalled response from spinning while it waits for the client to leave.
constexpr std::chrono::milliseconds StallPoll{5};
// Paid for every byte, so a body of 1000 bytes takes at least five seconds.
constexpr std::chrono::milliseconds DripPause{5};

/// Declares the whole length and sends half. A stalled response then waits until the client hangs up.
void SendHalf(httplib::Response& response, std::string body, bool stalls)
{
    // Taken before the body is moved into the callback, which leaves it unusable here.
    const size_t length = body.size();
    response.set_content_provider(length, BinaryType,
                                  [body = std::move(body), stalls](size_t offset, size_t, httplib::DataSink& sink) {
                                      // Of 10 bytes the first call sends 5. A single byte has no
                                      // half, so none of it is sent.
                                      if (offset == 0 && body.size() > 1)
                                          return sink.write(body.data(), body.size() / 2);
                                      if (stalls)
                                          std::this_thread::sleep_for(StallPoll);
                                      // Returning true without writing makes the library call
                                      // again, which holds the connection open. False ends the
                                      // response short of its declared length, which is how a cut
                                      // one stops at once.
                                      return stalls && sink.is_writable();
                                  });
}

/// Repeats the body for as long as the client reads.
void SendForever(httplib::Response& response, std::string body)
{
    // Repeating an empty body would send nothing, so a space takes its place.
    if (body.empty())
        body = " ";
    // Chunked, so no length is declared and the client cannot tell that the end will never come.
    response.set_chunked_content_provider(BinaryType, [body = std::move(body)](size_t, httplib::DataSink& sink) {
        return sink.is_writable() && sink.write(body.data(), body.size());
    });
}

/// Declares the whole length and sends it a byte at a time, until it is sent or the client hangs up.
void SendDrops(httplib::Response& response, std::string body)
{
    const size_t length = body.size();
    response.set_content_provider(length, BinaryType,
                                  [body = std::move(body)](size_t offset, size_t, httplib::DataSink& sink) {
                                      std::this_thread::sleep_for(DripPause);
                                      // The offset counts from the start of the whole body, so a
                                      // ranged request drips from its own first byte.
                                      return sink.is_writable() && sink.write(body.data() + offset, 1);
                                  });
}

// The faults that need a callback return early and go out as binary, whatever the type. An empty
// body cannot drip or be corrupted, so it is sent as it is.
void Send(httplib::Response& response, std::string body, EFault fault, const char* type)
{
    if (fault == EFault::DRIPPING && !body.empty())
        return SendDrops(response, std::move(body));
    if (fault == EFault::ENDLESS)
        return SendForever(response, std::move(body));
    if (fault == EFault::CUT || fault == EFault::STALLED)
        return SendHalf(response, std::move(body), fault == EFault::STALLED);
    if (fault == EFault::EMPTY)
        body.clear();
    // Inverts every bit of the middle byte, so 0x41 becomes 0xBE. The length stays right, and only
    // a check of the content can notice.
    if (fault == EFault::CORRUPTED && !body.empty())
        body[body.size() / 2] = static_cast<char>(~body[body.size() / 2]);
    response.set_content(body, type);
}

/// The configuration and the bundle information files are JSON, named .json and .txt; a page of the game's web site is
/// shown by a browser.
const char* TypeOf(const std::string& path)
{
    if (path.ends_with(".html"))
        return PageType;
    return path.ends_with(".json") || path.ends_with(".txt") ? JsonType : BinaryType;
}

/// Whether every range asked for starts inside the file. Without ranges, the whole file is asked for.
bool IsSatisfiable(const httplib::Request& request, size_t length)
{
    return std::ranges::all_of(request.ranges, [&](const httplib::Range& range) {
        // A negative start asks for the last bytes of the file, which any file that is not empty
        // can give. Otherwise, with a length of 500, a start of 499 passes and 500 does not.
        return range.first < 0 ? range.second > 0 && length > 0 : std::cmp_less(range.first, length);
    });
}

void RefuseRange(httplib::Response& response, size_t length)
{
    response.status = RangeNotSatisfiable;
    // Tells the client the real length, from which it can see that it asked past the end.
    response.set_header("Content-Range", "bytes */" + std::to_string(length));
}

} // namespace

// Holds the HTTP server, its thread and the state that requests share with the owner.
class ContentServer::Host {
public:
    Host(std::string servedFolder, int wantedPort) : m_folder(std::move(servedFolder))
    {
        m_http.set_tcp_nodelay(true);
        // Without the library's default of sharing the port, which would let two servers answer in turns.
        m_http.set_socket_options([](socket_t socket) {
            const int yes = 1;
            // These options replace the library's own entirely, so address reuse is asked for
            // here. It lets a new server take a port whose old connections are still winding down.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        m_http.Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, request.matches[1], response);
        });
        HttpHost::Configure(m_http, {"/(.+)"}, "GET");

        // The search for a free port already binds it, so the check below binds only a port that
        // was asked for by number. A negative port means that none was found.
        port = wantedPort == 0 ? BindFreePort([this](int wanted) { return m_http.bind_to_port(Loopback, wanted); })
                               : wantedPort;
        if (port < 0 || (wantedPort != 0 && !m_http.bind_to_port(Loopback, wantedPort)))
            Fail("The content server cannot listen on port " + std::to_string(wantedPort));

        m_thread = std::jthread([this] { m_http.Run(); });
        // A server that is not running yet would miss its stop.
        while (!m_http.is_running())
            std::this_thread::yield();
    }

    // The thread is joined when the members are destroyed, which would wait forever if the server
    // were still running.
    ~Host() { m_http.stop(); }

    std::string UrlOf(const std::string& path) const
    {
        return std::string("http://") + Loopback + ":" + std::to_string(port) + "/" + path;
    }

    // Set before the thread starts and not changed afterwards, so it is read without the mutex.
    int port = 0;
    // Guards the configuration, the faults and the requests.
    std::mutex mutex;
    Json configuration = Json::Object();
    // Keyed by file name without its folder, so files of the same name in two folders share a
    // fault.
    Dictionary<std::string, EFault> faults;
    List<std::string> requests;

private:
    void Answer(const httplib::Request& request, const std::string& path, httplib::Response& response)
    {
        // Recorded before anything is read, so requests for missing files are listed too.
        const EFault fault = Record(Path::FileName(path));
        const std::optional<Bytes> body = fault == EFault::MISSING ? std::nullopt : Read(path);
        if (!body)
            response.status = NotFound;
        else if (!IsSatisfiable(request, body->size()))
            RefuseRange(response, body->size());
        else
            Send(response, std::string(AsText(*body)), fault, TypeOf(path));
    }

    EFault Record(const std::string& file)
    {
        const std::lock_guard lock(mutex);
        requests.Add(file);
        const EFault fault = faults.Get(file);
        if (fault != EFault::CORRUPTED_ONCE)
            return fault;
        // Removed under the same lock that found it, so of two requests at once only one is
        // corrupted. Other faults stay until they are replaced.
        faults.Remove(file);
        return EFault::CORRUPTED;
    }

    std::optional<Bytes> Read(const std::string& path)
    {
        // A path that fails the check gives nothing, and the client gets the same 404 as for a
        // missing file.
        if (path != ConfigFile)
            return Path::StaysInside(path) ? File::TryReadAllBytes(Path::Combine(m_folder, path)) : std::nullopt;
        const std::lock_guard lock(mutex);
        // Composed anew for each request, so a changed setting shows in the next download.
        return ToBytes(Json::Object({{"android", configuration}}).ToString(true));
    }

    std::string m_folder;
    HttpServer m_http;
    // Declared last, so it is joined before the server and the folder name that it uses are
    // destroyed.
    std::jthread m_thread;
};

ContentServer::ContentServer(std::string servedFolder, int port)
    : m_host(std::make_unique<Host>(std::move(servedFolder), port))
{
    // The links below contain the port, which is known only once the host is listening. A later
    // call with the same key replaces any of these defaults.
    Configure("latest_version", ClientVersion);
    Configure("bundle_url", Json::Array({Json::Object({{"version", ClientVersion}, {"url", bundleUrl()}})}));
    Configure("use_trail_effect", Json::Array({ClientVersion}));
    // The game server redeems coupons, so the options offer them.
    Configure("use_coupon", Json::Array({ClientVersion}));
    // The terms are the same in every language that the stand-in knows.
    for (const char* language : {"kor", "eng"}) {
        Configure(std::string("prob_mobile_terms_link_") + language, pageUrl("terms.html"));
        Configure(std::string("prob_privacy_terms_link_") + language, pageUrl("privacy.html"));
    }
    for (const char* language : {"kor", "eng", "chn", "tha"})
        Configure(std::string("prob_guide_link_") + language, pageUrl("board-odds.html"));
}

ContentServer::~ContentServer() = default;

int ContentServer::port() const
{
    return m_host->port;
}

std::string ContentServer::configUrl() const
{
    return m_host->UrlOf(ConfigFile);
}

std::string ContentServer::bundleUrl() const
{
    return m_host->UrlOf(Platform);
}

std::string ContentServer::pageUrl(const std::string& page) const
{
    return m_host->UrlOf(PagesFolder + page);
}

void ContentServer::Configure(const std::string& key, Json value)
{
    const std::lock_guard lock(m_host->mutex);
    m_host->configuration.Set(key, std::move(value));
}

void ContentServer::SetFault(const std::string& file, EFault fault)
{
    const std::lock_guard lock(m_host->mutex);
    m_host->faults.Set(file, fault);
}

List<std::string> ContentServer::TakeRequests()
{
    const std::lock_guard lock(m_host->mutex);
    // Takes and clears the list in one step under the lock, so a request that arrives meanwhile
    // lands in the next list and is not lost.
    return std::exchange(m_host->requests, {});
}

} // namespace orvex::server
