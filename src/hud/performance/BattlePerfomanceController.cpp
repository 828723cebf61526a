/*
 * Measures the frame rate and the ping during a battle. Nothing is counted until
 * StartPerfomanceCounting is called. CustomUpdate then counts frames, and each time the window
 * fills TakeSample adds one sample of each kind and lets TimeLag start, feed or cancel the lag
 * timer. The getters read the gathered samples.
 */
#include "hud/performance/BattlePerfomanceController.h"

#include "engine/core/Math.h"
#include "network/connection/INetworkConnector.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

int BattlePerfomanceController::Samples::Average() const
{
    return Count == 0 ? 0 : RoundToInt(Sum / static_cast<float>(Count));
}

void BattlePerfomanceController::StartPerfomanceCounting()
{
    _pingMax = PingStartMax;
    _fpsMin = FpsStartMin;
    _workState = true;
}

int BattlePerfomanceController::GetAverageFps() const
{
    return _fps.Average();
}

int BattlePerfomanceController::GetAveragePing() const
{
    return _ping.Average();
}

int BattlePerfomanceController::GetMaxPing() const
{
    return RoundToInt(_pingMax);
}

void BattlePerfomanceController::CustomUpdate(float deltaTime)
{
    if (!_workState)
        return;
    ++_framesCount;
    _deltaTime += deltaTime;
    // With frames of 0.04 s, seven make 0.28 and the eighth makes 0.32, which closes the window: 8
    // / 0.32 gives 25 frames a second. Passing the limit first also means that the division never
    // meets a zero time.
    if (_deltaTime > TimeToUpdate)
        TakeSample();

    // Checked after the sampling, so that a good sample taken in this same frame cancels the
    // report before it is sent.
    if (_fpsForAnalyticsTimer && (*_fpsForAnalyticsTimer -= deltaTime) <= 0)
    {
        _analytics.SendEventTechProblems(ETechProblemsId::FpsLag, _fpsForAnalytics.Average());
        _fpsForAnalyticsTimer.reset();
        _fpsForAnalytics = {};
    }
}

void BattlePerfomanceController::TakeSample()
{
    // The window restarts together with its count: carrying the overshoot into a window that did not count its frame
    // would report a steady 30 as 27.
    const float fps = static_cast<float>(_framesCount) / _deltaTime;
    _framesCount = 0;
    _deltaTime = 0;

    _fpsMin = std::min(_fpsMin, fps);
    _fps.Add(fps);

    const auto ping = static_cast<float>(_pings.GetPing());
    _pingMax = std::max(_pingMax, ping);
    _ping.Add(ping);

    TimeLag(fps);
}

void BattlePerfomanceController::TimeLag(float fps)
{
    if (fps >= FpsForTechProblem)
    {
        // One good sample ends the lag: the five seconds start over, and the average sent later
        // holds only samples below the limit.
        _fpsForAnalyticsTimer.reset();
        _fpsForAnalytics = {};
        return;
    }
    if (!_fpsForAnalyticsTimer)
        _fpsForAnalyticsTimer = TimeToSendProblemsEvent;
    _fpsForAnalytics.Add(fps);
}

} // namespace vexmoor
