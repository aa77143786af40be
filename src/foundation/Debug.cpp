/*
 * Builds log lines, writes them to standard error and keeps a separate record of errors. The
 * logging calls end in `Debug::Write`, which drops ordinary lines while the log is off but still
 * formats, stores and counts errors. The switch and the counter are atomic and the last error's
 * text is guarded by a mutex, since calls may come from several threads.
 */
#include "foundation/Debug.h"

#include "platform/runtime/NumberFormat.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace orvex {

namespace {

std::atomic<bool> isEnabled = false;
std::atomic<int> errorLines = 0;

struct LastError {
    std::mutex mutex;
    std::string line;
};

// The static is built on first use, so an error logged while another file's globals are being
// initialised finds the mutex ready.
LastError& TheLastError()
{
    static LastError last;
    return last;
}

// Levels are compared as text, so these must stay the same as the strings that the header passes
// to `Write`.
bool IsErrorLevel(std::string_view level)
{
    return level == "error" || level == "assertion failed";
}

/// A message that cannot be formatted is still worth reading as it stands.
std::string FormatLeniently(std::string_view format, std::span<const FormatArgument> args)
{
    try {
        return FormatList(format, args);
    } catch (const std::exception&) {
        return std::string(format);
    }
}

} // namespace

bool Debug::enabled()
{
    return isEnabled;
}

void Debug::enabled(bool value)
{
    isEnabled = value;
}

int Debug::errorCount()
{
    return errorLines;
}

std::string Debug::lastError()
{
    LastError& last = TheLastError();
    // The returned copy is made while the lock is held, so another thread cannot change the line
    // halfway through.
    const std::lock_guard lock(last.mutex);
    return last.line;
}

void Debug::Log(const FormatArgument& message, const Object* context)
{
    // The message is passed as an argument and not as the format, so braces inside it are printed
    // literally.
    LogFormat(context, "{0}", message);
}

void Debug::LogWarning(const FormatArgument& message, const Object* context)
{
    LogWarningFormat(context, "{0}", message);
}

void Debug::LogError(const FormatArgument& message, const Object* context)
{
    LogErrorFormat(context, "{0}", message);
}

void Debug::LogException(const std::exception& exception, const Object* context)
{
    LogError(exception.what(), context);
}

void Debug::Write(std::string_view level, const Object* context, std::string_view format,
                  std::initializer_list<FormatArgument> args)
{
    const bool isError = IsErrorLevel(level);
    // With the log off, a plain line or a warning ends here, before the cost of formatting it.
    if (!isEnabled && !isError)
        return;
    // Lines are read back by people and tools of any language.
    const NumberFormat::FixedForm fixed;
    const std::string about = context ? context->DebugName() + ": " : "";
    // The message is formatted on its own and then inserted as an argument, so its braces are not
    // parsed twice. Level "error", a context named "Door", format "lost {0}" and argument 3 give
    // "[error] Door: lost 3".
    const std::string line = Format("[{0}] {1}{2}", level, about, FormatLeniently(format, args));
    if (isError) {
        LastError& last = TheLastError();
        const std::lock_guard lock(last.mutex);
        last.line = line;
        // Counted after the line is stored, so a thread that sees the new count and then asks for
        // the last error gets this line or a later one.
        ++errorLines;
    }
    // One write a line keeps the lines of different threads apart.
    if (isEnabled)
        std::fputs((line + "\n").c_str(), stderr);
}

FileLogger* FileLogger::Instance()
{
    static FileLogger singleton;
    return &singleton;
}

void FileLogger::Log(ELogType eType, std::string_view message)
{
    switch (eType) {
    case ELogType::LOG: return Debug::Log(message);
    case ELogType::WARNING: return Debug::LogWarning(message);
    case ELogType::ERROR: return Debug::LogError(message);
    }
}

void Utility::SendLogError(std::string_view error)
{
    Debug::LogError(error);
}

void Utility::SendLogException(std::string_view name, const std::exception& e)
{
    Debug::LogErrorFormat("{0}: {1}", name, e.what());
}

void UtilDebug::LogObject(const FormatArgument& logObject)
{
    Debug::Log(logObject);
}

} // namespace orvex
