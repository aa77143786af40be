#pragma once

#include "platform/runtime/Object.h"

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

    std::string m_error;
    bool m_isDone = false;

private:
    float m_progress = 0;
};

} // namespace orvex
