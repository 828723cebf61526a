#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vexmoor
{

class Json;

using AnalyticsValue = std::variant<std::string, int, bool>;
/// An event's parameters, in the order in which they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

Json ParametersToJson(const AnalyticsParameters& parameters);
/// Throws unless it is an object of texts, integers and booleans.
AnalyticsParameters ParametersFromJson(const Json& json);

struct AnalyticsSdkSettings
{
    std::string ApiKey;
    /// A pause longer than this ends the session, and the resume begins a new one.
    int SessionTimeoutSeconds = 0;
    bool Logging = false;
    bool FirstActivationIsUpdate = false;
    bool SendStatistics = false;
    bool TrackLocation = false;
};

class IAnalyticsSdk
{
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Activate(const AnalyticsSdkSettings& settings) = 0;
    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportError(std::string_view text) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
};

} // namespace vexmoor
