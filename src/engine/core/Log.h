#pragma once

// Log::Error("Error. No weapon {}", name) goes to the sink of the innermost LogScope on this thread, and to the
// standard error stream outside any. An engine that was given a sink opens a scope for each of its frames, so several
// games in one process keep their logs apart without every class carrying a logger.

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace vexmoor
{

template <class... Args> class Event;

enum class ELogLevel
{
    Info,
    Warning,
    Error
};

class ILogSink
{
public:
    virtual ~ILogSink() = default;
    virtual void Write(ELogLevel level, std::string_view text) = 0;
};

/// Sends this thread's log to a sink for as long as it lives. With a null sink it changes nothing.
/// `onException` is raised meanwhile with the message of each exception that is logged.
class LogScope
{
public:
    explicit LogScope(ILogSink* sink, const Event<std::string_view>* onException = nullptr);
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
    ~LogScope();

private:
    ILogSink* _outer;
    const Event<std::string_view>* _outerOnException;
};

class Log
{
public:
    template <class... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(ELogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(ELogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(ELogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Exception(const std::exception& error);
    static void Write(ELogLevel level, std::string_view text);

private:
    static void Format(ELogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs one hook, press or message. An exception ends only that: it is logged and the frame goes on.
template <class Function> void Guarded(Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& error)
    {
        Log::Exception(error);
    }
}

} // namespace vexmoor
