/*
 * Writes analytics reports to a local file, one JSON line each. Events and errors both start from
 * NewRecord, which stamps them with the time and the session's start, and end in Append, which
 * drops them unless Activate has turned recording on.
 */
#include "engine/outside/FileAnalytics.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <fstream>
#include <utility>

namespace vexmoor
{

FileAnalytics::FileAnalytics(const Device& device, std::filesystem::path file) : _device(device), _file(std::move(file))
{
}

void FileAnalytics::Activate(const AnalyticsSdkSettings& settings)
{
    _isRecording = settings.SendStatistics;
    _sessionTimeout = std::chrono::seconds(settings.SessionTimeoutSeconds);
    _sessionStart = _device.UtcNow();
}

void FileAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters)
{
    Json record = NewRecord();
    record.Set("event", std::string(name));
    record.Set("parameters", ParametersToJson(parameters));
    Append(record);
}

// Only the error just before is compared: A, A, B, A leaves three lines.
void FileAnalytics::ReportError(std::string_view text)
{
    // An error that comes back in every frame would push all the events out of the file.
    if (std::exchange(_lastError, text) == text)
        return;
    Json record = NewRecord();
    record.Set("error", _lastError);
    Append(record);
}

void FileAnalytics::PauseSession()
{
    _pauseTime = _device.UtcNow();
}

void FileAnalytics::ResumeSession()
{
    // A session is known by its start time, so a new start makes a new session. With a timeout of
    // 30 seconds, a pause of exactly 30 keeps the old one.
    if (_pauseTime && _device.UtcNow() - *_pauseTime > _sessionTimeout)
        _sessionStart = _device.UtcNow();
    _pauseTime.reset();
}

Json FileAnalytics::NewRecord() const
{
    return Json::Object{{"time", _device.UtcNow().ToString()}, {"session", _sessionStart.ToString()}};
}

void FileAnalytics::Append(const Json& record)
{
    if (!_isRecording)
        return;
    const std::string line = record.Dump() + '\n';
    std::error_code failure;
    // A missing file makes file_size fail, which skips the renaming. At the limit of 524288 bytes,
    // a file of 524200 still takes a line of 88 but is renamed for one of 89.
    if (const auto size = std::filesystem::file_size(_file, failure); !failure && size + line.size() > MaxFileBytes)
        std::filesystem::rename(_file, _file.string() + ".old", failure);

    // Binary mode keeps the newline a single byte, so the size check above counts right. The flush
    // brings a write error out here, where it is logged once and not for every lost record.
    std::ofstream stream(_file, std::ios::app | std::ios::binary);
    if (!(stream << line << std::flush) && !std::exchange(_failureReported, true))
        Log::Warning("Warning. {} cannot be written; analytics events are being lost.", _file.string());
}

} // namespace vexmoor
