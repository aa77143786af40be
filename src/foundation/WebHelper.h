#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"

namespace orvex {

/// Sends single HTTP requests, and hands each back on the main thread when it has finished, failed or not. The request
/// is released as soon as its receivers return. Each fails after `requestDeadline`; there is no retry.
class WebHelper final : public SingletonComponent<WebHelper> {
public:
    /// A server that accepts and never answers, or answers a byte now and then, fails the request by then.
    static inline std::chrono::milliseconds requestDeadline{20'000};

    ENUM(ENUM_METHOD_TYPE, GET, POST, PUT, DELETE);
    using Fields = Dictionary<std::string, std::string>;
    using Completion = Callback<void(const HttpRequest& request)>;
    /// Both take the id that the caller chose, and the finished request.
    using HttpRequestDelegate = Event<int, const HttpRequest&>;
    using WebRequestDelegate = Event<int, const HttpRequest&>;

    static void Describe(Type<WebHelper>& type);

    // Simple downloads. Any number may be under way.

    void get(int id, const std::string& url);
    void post(int id, const std::string& url, const Fields& data);
    HttpRequestDelegate OnHttpRequest;

    // Web requests. A new one aborts the one before it, whose receivers are then never called. GET sends no body.

    void Send(int id, const std::string& szUrl, ENUM_METHOD_TYPE eMethod, const Fields& formData,
              const Fields& headerData = {}, Completion callBack = {});
    void Send(int id, const std::string& szUrl, ENUM_METHOD_TYPE eMethod, const std::string& bodyData,
              const Fields& headerData = {}, Completion callBack = {});
    WebRequestDelegate OnWebRequest;

    /// An object whose members are all strings.
    static Json dicToJSON(const Fields& dic);

private:
    void SendRequest(int id, HttpOptions options, ENUM_METHOD_TYPE method, const Fields& headers, Completion callBack);
    Routine WaitForRequest(int id, Ref<HttpRequest> download);
    Routine WaitForRequest(int id, Ref<HttpRequest> request, Completion callBack);

    RoutineHandle coWebRequest;
};

} // namespace orvex
