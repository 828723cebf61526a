/*
 * Routes each log line to the sink set for the calling thread, or to the standard error stream
 * when there is none. Scopes form a stack through the values they save, so they must end in the
 * reverse order of their creation, on the thread that made them.
 */
#include "engine/core/Log.h"

#include "engine/core/Event.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vexmoor
{

namespace
{

thread_local ILogSink* scopedSink = nullptr;
thread_local const Event<std::string_view>* scopedOnException = nullptr;

void WriteToConsole(ELogLevel level, std::string_view text)
{
    static const auto console = [] {
        auto logger = std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%T.%e %^%L%$ %v");
        return logger;
    }();
    // Indexed by ELogLevel, so the order must match the enum's; `at` throws for a level beyond the
    // three.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console->log(Levels.at(static_cast<size_t>(level)), spdlog::string_view_t(text.data(), text.size()));
}

} // namespace

LogScope::LogScope(ILogSink* sink, const Event<std::string_view>* onException)
    : _outer(scopedSink), _outerOnException(scopedOnException)
{
    // A null argument leaves the outer scope's choice in force, separately for the sink and the
    // event.
    if (sink)
        scopedSink = sink;
    if (onException)
        scopedOnException = onException;
}

LogScope::~LogScope()
{
    scopedSink = _outer;
    scopedOnException = _outerOnException;
}

void Log::Exception(const std::exception& error)
{
    Error("Exception: {}", error.what());
    // A listener's own exception is logged, but not told to the listeners again.
    if (const auto* onException = std::exchange(scopedOnException, nullptr))
    {
        // A listener that throws comes back into this function through Guarded, finds the pointer
        // null and is only logged, which prevents endless recursion.
        onException->RaiseEach([](auto call) { Guarded(call); }, error.what());
        scopedOnException = onException;
    }
}

void Log::Write(ELogLevel level, std::string_view text)
{
    if (scopedSink)
        scopedSink->Write(level, text);
    else
        WriteToConsole(level, text);
}

void Log::Format(ELogLevel level, fmt::string_view format, fmt::format_args args)
{
    Write(level, fmt::vformat(format, args));
}

} // namespace vexmoor
