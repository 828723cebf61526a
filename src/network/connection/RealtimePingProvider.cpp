/*
 * Measures the round trip to a set of regions and reports the results in one callback, quickest
 * first. GetPings starts a routine for each call; Measure waits for the client's region list and
 * then pings the wanted regions one after another. The handles are kept so that Dispose can stop
 * the routines still running, whose callbacks then never come.
 */
#include "network/connection/RealtimePingProvider.h"

#include "engine/core/Enum.h"
#include "engine/scene/Engine.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

namespace
{

constexpr float SecondsPerRegion = 1;

} // namespace

void RealtimePingProvider::GetPings(std::span<const RegionCode> regions, Action<const Pings&> getPingCallbacks,
                                    float timeOut)
{
    const RoutineHandle measurement =
        Object().StartRoutine(Measure({regions.begin(), regions.end()}, std::move(getPingCallbacks), timeOut));
    // Finished handles go before the new one is added, so the list does not grow with every call.
    std::erase_if(_measurements, [](const RoutineHandle& each) { return !each.IsRunning(); });
    _measurements.push_back(measurement);
}

int RealtimePingProvider::GetPing() const
{
    return _client.RoundTripTime();
}

void RealtimePingProvider::Dispose()
{
    for (const RoutineHandle& measurement : std::exchange(_measurements, {}))
        measurement.Stop();
}

// Takes its arguments by value, because the routine runs on after GetPings has returned and the
// caller's span may be gone.
Routine RealtimePingProvider::Measure(std::vector<RegionCode> regions, Action<const Pings&> report, float timeOut)
{
    for (float elapsed = 0; _client.Regions().empty();)
    {
        // Only the wait for the region list counts against timeOut; the pings below have their own
        // limit.
        elapsed += GetEngine().DeltaTime();
        if (elapsed >= timeOut)
        {
            // No value means the list never came. An empty result means that it came but no wanted
            // region answered.
            report(std::nullopt);
            co_return;
        }
        co_await NextFrame();
    }

    Pings::value_type pings;
    // A copy, so that the references in the loop stay valid while it waits across frames.
    const std::vector<realtime::Region> available = _client.Regions();
    for (const realtime::Region& region : available)
    {
        const auto code = EnumFromName<RegionCode>(region.Code);
        if (!code || std::ranges::find(regions, *code) == regions.end())
            continue;
        const auto echo = _client.PingRegion(region);
        // Each silent region costs its full second: three of them add about three seconds to the
        // measurement.
        for (float left = SecondsPerRegion; !echo->Milliseconds() && left > 0; left -= GetEngine().DeltaTime())
            co_await NextFrame();
        // Zero stands for no answer, so a region without one is left out of the report.
        if (const int milliseconds = echo->Milliseconds().value_or(0); milliseconds > 0)
            pings.emplace_back(*code, milliseconds);
    }
    std::ranges::stable_sort(pings, {}, &std::pair<RegionCode, int>::second);
    report(pings);
}

} // namespace vexmoor
