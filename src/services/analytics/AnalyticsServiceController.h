/*
 * Declares the analytics service as the application holds it: the engine and the SDK are kept as
 * references, so both must outlive it, while the API key is its own copy. Events come in through
 * Log, and pauses and the shutdown through the listener methods.
 */
#pragma once

#include "engine/core/Handle.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"
#include "services/analytics/IAnalytics.h"

namespace vexmoor
{

class Engine;

/// Passes the game's events, its exceptions and its pauses on to the analytics SDK.
class AnalyticsServiceController final : public Tracked,
                                         public IAnalytics,
                                         public virtual IApplicationPauseListener,
                                         public virtual IDisposable
{
public:
    AnalyticsServiceController(Engine& engine, std::string apiKey);

    void Initialize() override;
    using IAnalytics::Log;
    // The using-declaration above keeps the one-argument Log visible, which this override would
    // otherwise hide. That form lands here with empty parameters.
    void Log(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void OnAppPause(bool paused) override;
    void Dispose() override;

private:
    Engine& _engine;
    IAnalyticsSdk& _sdk;
    std::string _apiKey;
    bool _isPaused = false;
};

} // namespace vexmoor
