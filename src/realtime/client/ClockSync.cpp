#include "realtime/client/ClockSync.h"

#include <algorithm>
#include <vector>

namespace vexmoor::realtime
{

namespace
{

using namespace std::chrono_literals;

constexpr Duration PingInterval = 250ms;
constexpr Duration FirstPingsInterval = 30ms; // So that the clock is good by the time a room is joined.
constexpr std::size_t FirstPings = 10;
constexpr std::size_t KeptSamples = 64;
constexpr std::size_t RoundTripSamples = 5;

} // namespace

bool ClockSync::PingIsDue(Duration now)
{
    if (_lastPing && now - *_lastPing < (_samples.size() < FirstPings ? FirstPingsInterval : PingInterval))
        return false;
    _lastPing = now;
    return true;
}

void ClockSync::AddPong(Duration sentAt, Duration relayTime, Duration now)
{
    // No honest relay answers like this, and the sums below must not overflow.
    if (sentAt < 0us || sentAt > now || relayTime < 0us || relayTime > std::chrono::years(100))
        return;
    const Duration roundTrip = now - sentAt;
    _samples.push_back({roundTrip, relayTime + roundTrip / 2 - now});
    if (_samples.size() > KeptSamples)
        _samples.pop_front();
    _offset = std::ranges::min(_samples, {}, &Sample::RoundTrip).Offset;
}

Duration ClockSync::RoundTrip() const
{
    std::vector<Duration> latest;
    for (auto sample = _samples.rbegin(); sample != _samples.rend() && latest.size() < RoundTripSamples; ++sample)
        latest.push_back(sample->RoundTrip);
    std::ranges::sort(latest);
    return latest[(latest.size() - 1) / 2];
}

} // namespace vexmoor::realtime
