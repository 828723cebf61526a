#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vexmoor
{

namespace
{

thread_local ILogSink* scopedSink = nullptr;

void WriteToConsole(ELogLevel level, std::string_view text)
{
    static const auto console = [] {
        auto logger = std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%T.%e %^%L%$ %v");
        return logger;
    }();
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console->log(Levels.at(static_cast<size_t>(level)), spdlog::string_view_t(text.data(), text.size()));
}

} // namespace

LogScope::LogScope(ILogSink* sink) : _outer(scopedSink)
{
    if (sink)
        scopedSink = sink;
}

LogScope::~LogScope()
{
    scopedSink = _outer;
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
