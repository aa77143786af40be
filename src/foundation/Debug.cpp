#include "foundation/Debug.h"

#include <atomic>
#include <cstdio>

namespace orvex {

namespace {

std::atomic<bool> isEnabled = false;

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

void Debug::Log(const FormatArgument& message, const Object* context)
{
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
    if (!isEnabled)
        return;
    const std::string about = context ? context->DebugName() + ": " : "";
    // One write a line keeps the lines of different threads apart.
    std::fputs(Format("[{0}] {1}{2}\n", level, about, FormatLeniently(format, args)).c_str(), stderr);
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
