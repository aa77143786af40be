/*
 * Runs HTTP requests as routines and hands the finished ones to receivers. get and post each start
 * an independent routine that ends in OnHttpRequest. Both forms of Send meet in SendRequest, whose
 * single routine is held in coWebRequest and ends in the request's own callback, then
 * OnWebRequest. Both kinds wait through CoFinish, so a caller can still prepare for the answer
 * after its call returns.
 */
#include "foundation/WebHelper.h"

#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"

namespace orvex {

REFLECT(WebHelper, Component) {}

namespace {

HttpOptions FormPost(const std::string& url, const WebHelper::Fields& form)
{
    HttpFields fields;
    for (const auto& [name, value] : form)
        fields.emplace_back(name, value);
    HttpOptions options = HttpOptions::Form(url, fields);
    options.timeout = WebHelper::requestDeadline;
    return options;
}

/// Waits at least a frame, so that no receiver runs inside the call that sent the request.
Routine CoFinish(Ref<HttpRequest> request)
{
    co_await NextFrame();
    co_await request;
}

} // namespace

void WebHelper::get(int id, const std::string& url)
{
    StartRoutine(WaitForRequest(id, MakeRef<HttpRequest>(HttpOptions{.url = url, .timeout = requestDeadline})));
}

void WebHelper::post(int id, const std::string& url, const Fields& data)
{
    StartRoutine(WaitForRequest(id, MakeRef<HttpRequest>(FormPost(url, data))));
}

void WebHelper::Send(int id, const std::string& szUrl, ENUM_METHOD_TYPE eMethod, const Fields& formData,
                     const Fields& headerData, Completion callBack)
{
    SendRequest(id, FormPost(szUrl, formData), eMethod, headerData, std::move(callBack));
}

void WebHelper::Send(int id, const std::string& szUrl, ENUM_METHOD_TYPE eMethod, const std::string& bodyData,
                     const Fields& headerData, Completion callBack)
{
    SendRequest(id, {.url = szUrl, .body = bodyData, .timeout = requestDeadline}, eMethod, headerData,
                std::move(callBack));
}

Json WebHelper::dicToJSON(const Fields& dic)
{
    Json object = Json::Object();
    for (const auto& [name, value] : dic)
        object.Set(name, value);
    return object;
}

void WebHelper::SendRequest(int id, HttpOptions options, ENUM_METHOD_TYPE method, const Fields& headers,
                            Completion callBack)
{
    // The options are rebuilt from the URL alone, which drops the body and any headers that the
    // form brought. The deadline has to be given again, since it was among the options replaced.
    if (method == ENUM_METHOD_TYPE::GET)
        options = {.url = options.url, .timeout = requestDeadline};
    options.method = EnumName(method);
    for (const auto& header : headers) {
        // HTTP header names ignore case, so a caller's "content-type" has to displace a
        // "Content-Type" already set, or both would be sent.
        std::erase_if(options.headers, [&](const auto& set) { return Text::EqualsIgnoreCase(set.first, header.key); });
        options.headers.emplace_back(header.key, header.value);
    }

    // The old routine is stopped while its handle is still held; after the assignment it could not
    // be reached from here.
    coWebRequest.Stop();
    coWebRequest = StartRoutine(WaitForRequest(id, MakeRef<HttpRequest>(std::move(options)), std::move(callBack)));
}

// The Ref is taken by value so that the coroutine holds the request across its waits; the
// temporary that the caller passed is gone by then.
Routine WebHelper::WaitForRequest(int id, Ref<HttpRequest> download)
{
    co_await CoFinish(download);
    OnHttpRequest.Raise(id, *download);
}

Routine WebHelper::WaitForRequest(int id, Ref<HttpRequest> request, Completion callBack)
{
    co_await CoFinish(request);
    callBack(*request);
    OnWebRequest.Raise(id, *request);
}

} // namespace orvex
