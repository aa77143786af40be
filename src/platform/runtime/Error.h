#pragma once

#include "platform/runtime/Object.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// What a failed check raises. It ends the running callback, routine or timer, never the process.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// The return addresses at the place where it was raised, innermost first.
    const std::vector<void*>& trace() const { return m_trace; }

private:
    std::vector<void*> m_trace;
};

[[noreturn]] void Fail(const std::string& message);
[[noreturn]] void FailEmpty(const char* what);
[[noreturn]] void FailIndex(int64_t index, int64_t count);

/// What was running when an error was caught: a step's name, an object, or both.
struct ErrorContext {
    ErrorContext(const char* step) : step(step) {}
    ErrorContext(std::string_view step) : step(step) {}
    ErrorContext(const std::string& step) : step(step) {}
    ErrorContext(const Object* object, std::string_view step = {}) : object(object), step(step) {}

    const Object* object = nullptr;
    std::string_view step;
};

struct ErrorReport {
    std::string context;
    std::string message;
    std::vector<void*> trace;
};

using ErrorHandler = std::function<void(const ErrorReport&)>;

/// Replaces the handler and returns the former one. Without a handler reports go to standard error. It is called on
/// the thread that met the error, by one thread at a time.
ErrorHandler SetErrorHandler(ErrorHandler handler);

/// Reports a fault that the caller goes on from.
void ReportError(ErrorContext context, std::string_view message);

/// Reports the exception being handled. Only for use in a catch block.
void ReportCaughtError(ErrorContext context);

/// The error boundary: runs `step`, reports what it raises, and tells whether it ran to its end.
template <class Step>
bool Guard(ErrorContext context, Step&& step)
{
    const DeferredRelease keepObjects;
    try {
        step();
        return true;
    } catch (...) {
        ReportCaughtError(context);
        return false;
    }
}

} // namespace orvex
