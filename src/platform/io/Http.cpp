/*
 * Runs each request on a thread of its own, which drives libcurl, feeds the receiver's callbacks
 * and records the outcome. The request object is the view from other threads: its accessors give
 * out status, error and body only once the request counts as done, while the byte count and the
 * progress can be followed on the way. Exceptions from callbacks and from the checks in here are
 * caught on the transfer's thread and end up as the request's error text. The rest parses, escapes
 * and builds addresses with libcurl's own URL functions.
 */
#include "platform/io/Http.h"

#include "platform/io/BackgroundWork.h"
#include "platform/io/File.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

namespace orvex {

namespace {

constexpr int FirstSuccessStatus = 200;
constexpr int FirstErrorStatus = 400;
constexpr long MaxRedirects = 8;
constexpr long ChunkSize = 65536;
// The longest sleep between two looks at the time limits, so a limit may be overrun by about this
// much.
constexpr int PollMilliseconds = 50;
constexpr const char* AbortedText = "The request was aborted.";

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

void StartCurl()
{
    // Initialised once, even when several threads make their first request together. A failure is
    // kept, and every later request reports it too.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        Fail(curl_easy_strerror(result));
}

std::mutex trustLock;
std::string trustedFile;

std::string TrustedFile()
{
    const std::lock_guard lock(trustLock);
    return trustedFile;
}

/// Asset names hold blanks, which an address must not.
std::string EscapeBlanks(std::string address)
{
    // Only blanks change, so escapes already in the address survive: "a b%20c" becomes
    // "a%20b%20c".
    for (size_t blank = address.find(' '); blank != std::string::npos; blank = address.find(' ', blank))
        address.replace(blank, 1, "%20");
    return address;
}

bool IsHeader(const std::string& name, const char* wanted)
{
    return curl_strequal(name.c_str(), wanted) != 0;
}

} // namespace

HttpOptions HttpOptions::Form(std::string url, const HttpFields& fields)
{
    std::string body;
    // Escaping both sides keeps a "&" or "=" inside a value from splitting it: a = "1&2" and b =
    // "x" give "a=1%262&b=x".
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + Url::Escape(name) + "=" + Url::Escape(value);
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = std::move(body)};
}

/// The request's thread and what it writes. Other threads read the outcome only after `isDone`.
class HttpRequest::Transfer {
public:
    const HttpOptions options;
    // Set last by the transfer's thread. Seeing it true is what makes the plain fields below
    // readable from another thread.
    std::atomic<bool> isDone = false;
    /// The mark at which it ended: until the next one, only a blocking wait sees that it did.
    std::atomic<uint64_t> doneAtMark = 0;
    /// A blocking wait or an abort has seen the end.
    std::atomic<bool> isWaitedFor = false;
    // Stays -1 when the server does not announce a length.
    std::atomic<int64_t> declaredLength = -1;
    std::atomic<int64_t> receivedLength = 0;
    std::string error;
    bool isNetworkError = false;
    int status = 0;
    // Holds what did not go to onData: the whole body when there is no such callback, and the text
    // of an error response in either case.
    Bytes body;

    Transfer(HttpOptions wanted, HttpReceiver receiver) : options(std::move(wanted)), m_receiver(std::move(receiver))
    {
        StartCurl();
        // Must exist before the thread starts, since the thread uses it at once and an abort may
        // wake it at any time.
        m_multi.reset(curl_multi_init());
        m_thread = std::thread([this, work = BackgroundWork()] { Run(); });
    }

    void Abort()
    {
        // The flag goes up before the wake-up; the other way round, the thread could wake, see
        // nothing and go back to sleep.
        m_isAborted = true;
        curl_multi_wakeup(m_multi.get());
        // A callback may abort its own request. The thread cannot join itself, so there only the
        // flag is set and the transfer stops at its next check.
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
            m_thread.join();
            isWaitedFor = true;
        }
    }

private:
    void Run()
    {
        Attempt([this] { Exchange(); });
        // Decided before the status is looked at: a 404 gets an error text but is not a network
        // error, whereas anything that stopped the exchange is.
        isNetworkError = !error.empty();
        if (error.empty() && status >= FirstErrorStatus)
            error = "HTTP status " + std::to_string(status);
        // An aborted request gets no onEnd. A failure inside the callback becomes the request's
        // error if there was none before.
        if (m_receiver.onEnd && !m_isAborted)
            Attempt([this] { m_receiver.onEnd(error); });
        // The mark is stored before isDone, so whoever sees the end also finds the mark that
        // belongs to it.
        doneAtMark = BackgroundWork::markNow();
        isDone = true;
        isDone.notify_all();
    }

    /// Runs a step and keeps the first failure as the request's error.
    bool Attempt(const auto& step)
    {
        try {
            step();
            return true;
        } catch (const std::exception& failure) {
            // When a callback fails, libcurl afterwards reports a write error of its own. Keeping
            // the first text preserves the real reason.
            if (error.empty())
                error = failure.what();
            return false;
        }
    }

    void Exchange()
    {
        // The handle and the header list must outlive the transfer, because libcurl keeps a
        // pointer to the list instead of copying it.
        const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
        const Owned<curl_slist, curl_slist_free_all> headers = HeaderLines();
        m_easy = easy.get();
        SetRequest(headers.get());
        SetTransport();

        curl_multi_add_handle(m_multi.get(), m_easy);
        // Caught here so that the handle is taken off the multi handle even after a failure,
        // before both are freed.
        Attempt([this] { Pump(); });
        curl_multi_remove_handle(m_multi.get(), m_easy);
        if (error.empty())
            BeginResponse(); // For a response without a body.
    }

    Owned<curl_slist, curl_slist_free_all> HeaderLines() const
    {
        // A name with nothing behind its colon keeps libcurl from adding that header by itself.
        Owned<curl_slist, curl_slist_free_all> lines(curl_slist_append(nullptr, "Expect:"));
        // Without this, libcurl would label any posted body as form data.
        if (std::ranges::none_of(options.headers, [](const auto& h) { return IsHeader(h.first, "Content-Type"); }))
            curl_slist_append(lines.get(), "Content-Type:");

        for (const auto& [name, value] : options.headers) {
            // The semicolon is libcurl's notation for a header sent with an empty value; "name:"
            // would suppress the header instead.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A line break would end this header and let the rest of the value pass as another
            // one.
            if (line.find_first_of("\r\n") != std::string::npos)
                Fail("A request header holds a line break.");
            curl_slist_append(lines.get(), line.c_str());
        }
        return lines;
    }

    void SetRequest(curl_slist* headers)
    {
        // libcurl copies this string, so the temporary may go.
        curl_easy_setopt(m_easy, CURLOPT_URL, EscapeBlanks(options.url).c_str());
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, headers);
        if (options.method == "GET")
            return;

        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        // The body is not copied: it has to stay in place until the transfer ends, which the
        // constant options ensure. The explicit size lets it contain zero bytes.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, options.body.data());
        // PUT and the like send their body the way POST does, with only the verb replaced.
        if (options.method != "POST")
            curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, options.method.c_str());
    }

    void SetTransport()
    {
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, options.isLocalFile ? "file" : "http,https");
        // A request that began encrypted must not be led to an unencrypted address.
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("https:") ? "https" : "all");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Keeps libcurl from using signals, which act on the whole process and do not mix with
        // several threads.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L); // An abort does not wait for a name lookup.
        // Limits the whole transfer from start to end; zero means no limit.
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, ChunkSize);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnChunk);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        // An empty proxy also overrides the proxy variables of the environment, so a local server
        // is reached directly.
        if (IsLoopback())
            curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
        // This replaces the system's bundle file; its folder of certificates still counts.
        if (const std::string trusted = TrustedFile(); !trusted.empty())
            curl_easy_setopt(m_easy, CURLOPT_CAINFO, trusted.c_str());
    }

    bool IsLoopback() const
    {
        const auto url = Url::Parse(options.url);
        return url && url->isLoopback();
    }

    void Pump()
    {
        for (int running = 1; running > 0;) {
            if (m_isAborted)
                Fail(AbortedText);
            if (const CURLMcode code = curl_multi_perform(m_multi.get(), &running); code != CURLM_OK)
                Fail(curl_multi_strerror(code));

            long code = 0;
            curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
            status = static_cast<int>(code);
            if (running == 0)
                break;
            // No status yet means that the server has not answered, so the response limit applies;
            // afterwards it is the stall limit. Zero switches either off.
            const auto patience = status == 0 ? options.responseTimeout : options.stallTimeout;
            if (patience.count() > 0 && std::chrono::steady_clock::now() > m_lastHeard + patience)
                Fail(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
            CheckFloor();
            // Returns early on network activity or on the wake-up from Abort().
            curl_multi_poll(m_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }

        int queued = 0;
        // There is one transfer on this handle, so the first message is its result.
        const CURLMsg* outcome = curl_multi_info_read(m_multi.get(), &queued);
        if (outcome && outcome->data.result != CURLE_OK)
            Fail(curl_easy_strerror(outcome->data.result));
    }

    void CheckFloor()
    {
        const HttpFloor& floor = options.floor;
        if (floor.window.count() <= 0 || std::chrono::steady_clock::now() < m_windowStart + floor.window)
            return;
        // Windows follow one another and do not slide. With a floor of 1000 bytes, a window that
        // began at 4000 received bytes fails if the count is only 4900 when it ends.
        if (receivedLength - m_windowStartLength < floor.bytes)
            Fail(Concat("The transfer brought less than ", floor.bytes, " bytes in ", floor.window.count(), " ms."));
        m_windowStart = std::chrono::steady_clock::now();
        m_windowStartLength = receivedLength;
    }

    void BeginResponse()
    {
        // Reached with every chunk and once more after the transfer, but onResponse may be called
        // only once.
        if (std::exchange(m_hasBegun, true))
            return;

        long code = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        declaredLength = length;
        // A local file has no HTTP status, so the code would not tell success.
        m_isSuccess = options.isLocalFile || (code >= FirstSuccessStatus && code < FirstErrorStatus);
        if (m_isSuccess && m_receiver.onResponse)
            m_receiver.onResponse(length);
    }

    void Receive(ByteView chunk)
    {
        if (m_isAborted)
            Fail(AbortedText);

        BeginResponse();
        if (m_isSuccess && m_receiver.onData)
            m_receiver.onData(chunk);
        else if (body.size() + chunk.size() <= options.mostBodyBytes)
            body.insert(body.end(), chunk.begin(), chunk.end());
        else
            Fail(Concat("The response is longer than the ", options.mostBodyBytes, " bytes expected."));
        receivedLength += std::ssize(chunk);
        m_lastHeard = std::chrono::steady_clock::now();
    }

    static size_t OnChunk(char* data, size_t /*always1*/, size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // No exception may pass through libcurl's C code. Attempt() stores it, and the error value
        // makes libcurl end the transfer.
        return transfer.Attempt([&] { transfer.Receive(AsBytes({data, size})); }) ? size : CURL_WRITEFUNC_ERROR;
    }

    HttpReceiver m_receiver;
    Owned<CURLM, curl_multi_cleanup> m_multi;
    CURL* m_easy = nullptr;
    std::atomic<bool> m_isAborted = false;
    std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_windowStart = m_lastHeard;
    int64_t m_windowStartLength = 0;
    bool m_hasBegun = false;
    bool m_isSuccess = false;
    std::thread m_thread;
};

HttpRequest::HttpRequest(HttpOptions options, HttpReceiver receiver)
    : m_transfer(std::make_unique<Transfer>(std::move(options), std::move(receiver)))
{}

HttpRequest::~HttpRequest()
{
    // The thread uses the Transfer, so it has to be joined before that is destroyed; destroying a
    // joinable std::thread would end the program.
    Abort();
}

void HttpRequest::TrustCertificates(const std::string& pemFile)
{
    if (!pemFile.empty() && !File::Exists(pemFile))
        Fail("The trusted certificate file \"" + pemFile + "\" does not exist.");
    // Requests read the file name when they set up their transport, so a change does not touch
    // those already running. An empty name returns to the system's certificates.
    const std::lock_guard lock(trustLock);
    trustedFile = pemFile;
}

const std::string& HttpRequest::url() const
{
    return m_transfer->options.url;
}

bool HttpRequest::isDone() const
{
    const Transfer& transfer = *m_transfer;
    return transfer.isDone && (transfer.isWaitedFor || BackgroundWork::IsSeen(transfer.doneAtMark));
}

float HttpRequest::progress() const
{
    if (isDone())
        return 1;
    const int64_t length = m_transfer->declaredLength;
    // Without a known length this stays 0 until the end: 50 of 200 bytes give 0.25, 50 of an
    // unknown number give 0.
    return length > 0 ? std::min(static_cast<float>(receivedBytes()) / static_cast<float>(length), 1.0f) : 0;
}

int64_t HttpRequest::receivedBytes() const
{
    return m_transfer->receivedLength;
}

bool HttpRequest::isNetworkError() const
{
    return isDone() && m_transfer->isNetworkError;
}

std::string HttpRequest::error() const
{
    return isDone() ? m_transfer->error : std::string();
}

int HttpRequest::responseCode() const
{
    return isDone() ? m_transfer->status : 0;
}

ByteView HttpRequest::bytes() const
{
    // A view into the request's own memory, valid only while the request lives.
    return isDone() ? ByteView(m_transfer->body) : ByteView();
}

std::string HttpRequest::text() const
{
    return std::string(AsText(bytes()));
}

void HttpRequest::Wait() const
{
    m_transfer->isDone.wait(false);
    // Makes isDone() true for the caller right away, without waiting for the next mark.
    m_transfer->isWaitedFor = true;
}

void HttpRequest::Abort()
{
    m_transfer->Abort();
}

std::optional<Url> Url::Parse(const std::string& address)
{
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, EscapeBlanks(address).c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    bool isWhole = true;
    const auto part = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        // One missing part spoils the whole result, which is why a file address, having no host,
        // is not asked for one.
        isWhole &= curl_url_get(url.get(), which, &text, flags) == CURLUE_OK;
        const Owned<char, curl_free> owner(text);
        return std::string(text ? text : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME, 0);
    // The path is decoded, so "/a%20b" is kept as "/a b", while the full address stays escaped and
    // loses a port that is its scheme's default.
    Url parsed{scheme, scheme == "file" ? "" : part(CURLUPART_HOST, 0), part(CURLUPART_PATH, CURLU_URLDECODE),
               part(CURLUPART_URL, CURLU_NO_DEFAULT_PORT)};
    return isWhole ? std::optional(std::move(parsed)) : std::nullopt;
}

bool Url::isLoopback() const
{
    if (host == "localhost" || host == "[::1]")
        return true;
    // Four decimal parts, the first 127: what curl has already checked is a number each.
    int parts[4] = {};
    char rest = 0;
    if (std::sscanf(host.c_str(), "%3d.%3d.%3d.%3d%c", &parts[0], &parts[1], &parts[2], &parts[3], &rest) != 4)
        return false;
    return parts[0] == 127 && std::ranges::all_of(parts, [](int part) { return part >= 0 && part <= 255; });
}

std::string Url::Escape(std::string_view text)
{
    // libcurl takes a length of 0 as a request to measure the text itself, and a view need not end
    // in a zero.
    if (text.empty())
        return {};
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped.get();
}

std::string Url::Unescape(std::string_view text)
{
    if (text.empty())
        return {};
    int length = 0;
    const Owned<char, curl_free> plain(
        curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
    // The length is passed on because a decoded "%00" would otherwise cut the text short.
    return {plain.get(), static_cast<size_t>(length)};
}

std::string Url::OfFile(const std::string& path)
{
    std::string address = "file://";
    // Names are escaped one by one so that the slashes between them survive: "/a b/c#1" becomes
    // "/a%20b/c%231".
    for (const auto& name : std::filesystem::absolute(path).relative_path())
        address += "/" + Escape(name.string());
    return address;
}

} // namespace orvex
