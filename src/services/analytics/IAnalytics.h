#pragma once

#include "engine/outside/IAnalyticsSdk.h"

namespace vexmoor
{

/// The analytics service. Game code reports through IAnalyticsEvents.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void Log(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
    void Log(std::string_view eventName) { Log(eventName, {}); }
};

} // namespace vexmoor
