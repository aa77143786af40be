#include "platform/runtime/Error.h"

#include <execinfo.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace orvex {

namespace {

constexpr int MaxTraceDepth = 24;

struct Reporter {
    std::recursive_mutex mutex;
    ErrorHandler handler;
};

Reporter& TheReporter()
{
    static auto& reporter = *new Reporter;
    return reporter;
}

std::vector<void*> CaptureTrace()
{
    std::vector<void*> trace(MaxTraceDepth);
    trace.resize(backtrace(trace.data(), MaxTraceDepth));
    return trace;
}

void Report(ErrorContext context, std::string_view message, std::vector<void*> trace)
{
    ErrorReport report{context.object ? context.object->DebugName() : "", std::string(message), std::move(trace)};
    if (!context.step.empty())
        report.context.append(context.object ? ", " : "").append(context.step);

    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    if (reporter.handler)
        reporter.handler(report);
    else
        std::fprintf(stderr, "Error in %s: %s\n", report.context.c_str(), report.message.c_str());
}

} // namespace

Error::Error(const std::string& message) : std::runtime_error(message), m_trace(CaptureTrace()) {}

void Fail(const std::string& message)
{
    throw Error(message);
}

void FailEmpty(const char* what)
{
    Fail(std::string("Use of an empty ") + what);
}

void FailIndex(int64_t index, int64_t count)
{
    Fail("Index " + std::to_string(index) + " is outside a list of " + std::to_string(count));
}

ErrorHandler SetErrorHandler(ErrorHandler handler)
{
    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    return std::exchange(reporter.handler, std::move(handler));
}

void ReportError(ErrorContext context, std::string_view message)
{
    Report(context, message, CaptureTrace());
}

void ReportCaughtError(ErrorContext context)
{
    try {
        throw;
    } catch (const Error& error) {
        Report(context, error.what(), error.trace());
    } catch (const std::exception& error) {
        Report(context, error.what(), {});
    } catch (...) {
        Report(context, "Unknown error", {});
    }
}

} // namespace orvex
