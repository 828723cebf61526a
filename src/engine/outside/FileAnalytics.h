#pragma once

#include "engine/device/DateTime.h"
#include "engine/outside/IAnalyticsSdk.h"

#include <filesystem>

namespace vexmoor
{

class Device;

/// Stands in for an analytics service: each report becomes one line of JSON in a local file, and nothing is sent.
/// A full file is renamed to "<file>.old", replacing the one before.
class FileAnalytics final : public IAnalyticsSdk
{
public:
    static constexpr std::size_t MaxFileBytes = std::size_t{512} << 10U;

    FileAnalytics(const Device& device, std::filesystem::path file);

    void Activate(const AnalyticsSdkSettings& settings) override;
    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void ReportError(std::string_view text) override;
    void PauseSession() override;
    void ResumeSession() override;

private:
    Json NewRecord() const;
    void Append(const Json& record);

    const Device& _device;
    std::filesystem::path _file;
    bool _isRecording = false;
    TimeSpan _sessionTimeout{};
    DateTime _sessionStart;
    std::optional<DateTime> _pauseTime;
    std::string _lastError;
    bool _failureReported = false;
};

} // namespace vexmoor
