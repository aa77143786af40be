#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Ref.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex {

/// Names and values in order: the headers of a request, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// The least that a transfer must bring over each window of time from its start, so that a server that answers one
/// byte now and then cannot hold it. No window: no floor.
struct HttpFloor {
    int64_t bytes = 0;
    std::chrono::milliseconds window{0};
};

struct HttpOptions {
    /// Enough for a page or a reply; a larger body is fetched with its own limit.
    static constexpr size_t DefaultMostBodyBytes = size_t{4} << 20;

    std::string url;
    std::string method = "GET";
    HttpFields headers;
    /// Sent without a content type unless `headers` gives one.
    std::string body;
    /// For the whole request. 0: no limit.
    std::chrono::milliseconds timeout{0};
    /// For the response to begin, which suits a download of any size. 0: no limit.
    std::chrono::milliseconds responseTimeout{0};
    /// For a response that has begun and then brings nothing more. 0: no limit.
    std::chrono::milliseconds stallTimeout{0};
    HttpFloor floor;
    /// The most of a body that is held in memory; a receiver's `onData` takes a body of any length.
    size_t mostBodyBytes = DefaultMostBodyBytes;
    /// The address is a "file://" one, which no other request may be.
    bool isLocalFile = false;

    /// A POST of URL-encoded fields.
    static HttpOptions Form(std::string url, const HttpFields& fields);
};

/// Takes a response as it arrives, in place of the request's memory. All three are optional and run on the request's
/// own thread; an error raised in one fails the request with its message. They must not own the request, nor wait for
/// a thread that may abort it.
struct HttpReceiver {
    /// The status is a success and the body follows. The length is -1 when none is declared.
    std::function<void(int64_t contentLength)> onResponse;
    /// Up to 65,536 bytes of the body.
    std::function<void(ByteView chunk)> onData;
    /// Last, before `isDone` turns true, unless the request was aborted. `error` is empty on success.
    std::function<void(const std::string& error)> onEnd;
};

/// One HTTP or HTTPS request, sent as it is made and then polled. Redirects are followed and certificates are always
/// checked. Destroying it aborts it.
class HttpRequest final : public Object {
public:
    explicit HttpRequest(HttpOptions options, HttpReceiver receiver = {});
    ~HttpRequest() override;

    /// Trusts the certificates of a PEM file beside the system's, for the requests made from now on.
    static void TrustCertificates(const std::string& pemFile);

    const std::string& url() const;
    /// True from the first mark of `BackgroundWork` after the transfer ended, so that a frame sees the same however
    /// busy the machine is; at once after `Wait` or `Abort`.
    bool isDone() const;
    /// 0 to 1. Stays 0 until the end when the server declares no length.
    float progress() const;
    int64_t receivedBytes() const;

    // The outcome, which reads as empty until `isDone`.

    /// The transfer failed or was aborted, or the status is 400 or above.
    bool isError() const { return !error().empty(); }
    /// No whole response came, whatever its status.
    bool isNetworkError() const;
    std::string error() const;
    /// 0 when no response came.
    int responseCode() const;
    ByteView bytes() const;
    std::string text() const;

    /// Blocks until the request is done. For worker threads and tools.
    void Wait() const;
    /// Ends the request as failed, unless it is done. The receiver is not called once this has returned.
    void Abort();

private:
    class Transfer;
    std::unique_ptr<Transfer> m_transfer;
};

/// An absolute address, taken apart.
struct Url {
    std::string scheme;
    std::string host;
    /// With its escapes decoded.
    std::string path;
    /// The whole address in its normal form.
    std::string text;

    static std::optional<Url> Parse(const std::string& address);
    /// The host names this machine: "localhost", an address of 127.0.0.0/8, or [::1].
    bool isLoopback() const;
    /// Whether a token or a secret may travel to it: over HTTPS, or inside this machine.
    bool maySendSecrets() const { return scheme == "https" || isLoopback(); }
    /// Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
    /// The "file://" address of a file or folder.
    static std::string OfFile(const std::string& path);
};

} // namespace orvex
