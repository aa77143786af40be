#pragma once

#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

#include <exception>
#include <string>
#include <string_view>

namespace orvex {

/// The client's log. It is silent unless it is switched on, and then goes to standard error. Every call is safe on any
/// thread and never fails, whatever it is given. A `context` is the object that the message is about.
class Debug {
public:
    static bool enabled();
    static void enabled(bool value);
    /// The error-level lines and failed assertions so far, whether or not the log is on, for tests that look for
    /// faults; and the last of them.
    static int errorCount();
    static std::string lastError();

    static void Log(const FormatArgument& message, const Object* context = nullptr);
    static void LogWarning(const FormatArgument& message, const Object* context = nullptr);
    static void LogError(const FormatArgument& message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);

    static void LogFormat(std::string_view format, const auto&... args) { LogFormat(NoContext, format, args...); }
    static void LogWarningFormat(std::string_view format, const auto&... args)
    {
        LogWarningFormat(NoContext, format, args...);
    }
    static void LogErrorFormat(std::string_view format, const auto&... args)
    {
        LogErrorFormat(NoContext, format, args...);
    }

    static void LogFormat(const Object* context, std::string_view format, const auto&... args)
    {
        Write("log", context, format, {FormatArgument(args)...});
    }
    static void LogWarningFormat(const Object* context, std::string_view format, const auto&... args)
    {
        Write("warning", context, format, {FormatArgument(args)...});
    }
    static void LogErrorFormat(const Object* context, std::string_view format, const auto&... args)
    {
        Write("error", context, format, {FormatArgument(args)...});
    }

    /// Logs when the condition is false, and goes on.
    static void Assert(bool condition, std::string_view format = {}, const auto&... args)
    {
        if (!condition)
            Write("assertion failed", nullptr, format, {FormatArgument(args)...});
    }

    // The client has no developer console, debugger hook or debug drawing: these have no effect.
    static bool isDebugBuild() { return false; }
    static bool developerConsoleVisible() { return false; }
    static void developerConsoleVisible(bool) {}
    static void ClearDeveloperConsole() {}
    static void Break() {}
    static void DebugBreak() {}
    static void DrawLine(Vector3 /*start*/, Vector3 /*end*/, Color = {}, float /*duration*/ = 0,
                         bool /*depthTest*/ = true)
    {}
    static void DrawRay(Vector3 /*start*/, Vector3 /*dir*/, Color = {}, float /*duration*/ = 0,
                        bool /*depthTest*/ = true)
    {}

private:
    static constexpr const Object* NoContext = nullptr;

    static void Write(std::string_view level, const Object* context, std::string_view format,
                      std::initializer_list<FormatArgument> args);
};

/// The log as the battle and the table workers reach it. It opens no file: its lines go where `Debug`'s go.
class FileLogger {
public:
    enum class ELogType { LOG, WARNING, ERROR };

    static FileLogger* Instance();

    void Open(std::string_view /*filePath*/, bool /*append*/) {}
    void Close() {}
    void Log(std::string_view message) { Log(ELogType::LOG, message); }
    void Log(ELogType eType, std::string_view message);

private:
    FileLogger() = default;
};

namespace Utility {

// Reports of failures in the field. Nothing leaves the machine: they go to the log.
void SendLogError(std::string_view error);
void SendLogException(std::string_view name, const std::exception& e);

} // namespace Utility

namespace UtilDebug {

void LogObject(const FormatArgument& logObject);

} // namespace UtilDebug

} // namespace orvex
