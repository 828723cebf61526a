/*
 * Passes events, errors and session changes on to the analytics SDK. Initialize must come first,
 * as it activates the SDK and opens the session; Dispose ends the error reports.
 */
#include "services/analytics/AnalyticsServiceController.h"

#include "engine/scene/Engine.h"

namespace vexmoor
{
namespace
{

constexpr int SessionTimeoutSeconds = 10;

} // namespace

AnalyticsServiceController::AnalyticsServiceController(Engine& engine, std::string apiKey)
    : _engine(engine), _sdk(engine.Get<IAnalyticsSdk>()), _apiKey(std::move(apiKey))
{
}

void AnalyticsServiceController::Initialize()
{
    _sdk.Activate({.ApiKey = _apiKey,
                   .SessionTimeoutSeconds = SessionTimeoutSeconds,
                   .Logging = true,
                   .FirstActivationIsUpdate = false,
                   .SendStatistics = true,
                   .TrackLocation = false});
    // Subscribed after activation, so an exception is not reported to an SDK that has yet to be
    // activated.
    _engine.OnException += {this, [this](std::string_view message) { _sdk.ReportError(message); }};
    _sdk.ResumeSession();
}

void AnalyticsServiceController::Log(std::string_view eventName, const AnalyticsParameters& parameters)
{
    _sdk.ReportEvent(eventName, parameters);
}

void AnalyticsServiceController::OnAppPause(bool paused)
{
    // A repeated notice of the same state is dropped, so the SDK is not paused or resumed twice in
    // a row.
    if (std::exchange(_isPaused, paused) == paused)
        return;
    if (paused)
        _sdk.PauseSession();
    else
        _sdk.ResumeSession();
}

void AnalyticsServiceController::Dispose()
{
    // The callback holds this object's address and must not outlive it.
    _engine.OnException.RemoveAll(this);
}

} // namespace vexmoor
