/*
 * Gives game time from the engine and a wall clock built from the device's clock, a measured
 * difference and a tester's offset. SyncDateTimeFromServer starts a routine that waits for the
 * time server and sets the difference. Until then it is zero and the device's clock is taken as it
 * is.
 */
#include "frame/access/EngineTimeProvider.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/web/IHttpClient.h"
#include "frame/access/IEngineAPI.h"
#include "frame/deployment/DeploymentSettings.h"

namespace vexmoor
{

EngineTimeProvider::EngineTimeProvider(Engine& engine, IEngineAPI& engineApi, const DeploymentSettings& deployment)
    : _engine(engine), _engineApi(engineApi), _timeServerUrl(deployment.TimeServerUrl)
{
}

void EngineTimeProvider::SyncDateTimeFromServer()
{
    _engineApi.StartRoutineDelegate(AskTimeServer());
}

float EngineTimeProvider::Time() const
{
    return _engine.Time();
}

DateTime EngineTimeProvider::DateTime() const
{
    const std::chrono::duration<double, std::chrono::hours::period> offset(static_cast<double>(_offset));
    // Device 12:05, server 12:00: the difference is 5 minutes, and with an offset of 1.5 hours the
    // result is 13:30.
    return _engine.Get<Device>().UtcNow() - _timeDiff + std::chrono::round<TimeSpan>(offset);
}

Routine EngineTimeProvider::AskTimeServer()
{
    const auto request = _engine.Get<IHttpClient>().Get(_timeServerUrl);
    while (!request->IsDone())
        co_await NextFrame();

    const HttpResponse& response = request->Response();
    // A failed request leaves the earlier difference in force.
    if (!response.Succeeded())
        co_return;
    const auto header = response.Headers.find("date");
    const auto serverTime = header == response.Headers.end() ? std::nullopt : DateTime::ParseHttp(header->second);
    if (serverTime)
        _timeDiff = _engine.Get<Device>().UtcNow() - *serverTime;
    else
        Log::Error("Error. The time server's answer has no readable date.");
}

} // namespace vexmoor
