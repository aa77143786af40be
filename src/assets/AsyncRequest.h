#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"

#include <string>

namespace orvex {

/// A load that takes frames. Poll `isDone`, or `co_await` the reference to it. A failed request is done and has an
/// error text.
class AsyncRequest : public Object {
public:
    bool isDone() const { return m_isDone; }
    const std::string& error() const { return m_error; }
    void error(std::string value) { m_error = std::move(value); }
    /// 0 to 1.
    virtual float progress() const { return m_progress; }
    virtual void progress(float value) { m_progress = value; }

protected:
    void FinishWithError(std::string text)
    {
        m_error = std::move(text);
        m_isDone = true;
    }

    /// Steps each request from the first, and drops those that are then done. A step may add or cancel others.
    template <class Request>
    static void UpdatePending(List<Ref<Request>>& pending, void (Request::*update)())
    {
        for (const Ref<Request>& request : List<Ref<Request>>(pending)) {
            if (!pending.Contains(request))
                continue;
            ((*request).*update)();
            if (request->isDone())
                pending.Remove(request);
        }
    }

    std::string m_error;
    bool m_isDone = false;

private:
    float m_progress = 0;
};

} // namespace orvex
