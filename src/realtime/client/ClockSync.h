#pragma once

#include "realtime/transport/ITransport.h"

#include <deque>

namespace vexmoor::realtime
{

/// Learns the round trip and the relay's clock from pings.
class ClockSync
{
public:
    /// True when it is time for the next ping, which is then taken as sent.
    bool PingIsDue(Duration now);
    void AddPong(Duration sentAt, Duration relayTime, Duration now);

    bool IsReady() const { return !_samples.empty(); }
    /// The median of the latest few, so that one late packet is no spike. Needs `IsReady`.
    Duration RoundTrip() const;
    /// Add to the local clock for the relay's. Taken from the quickest recent ping, which waited least on either way.
    Duration Offset() const { return _offset; }

private:
    struct Sample
    {
        Duration RoundTrip;
        Duration Offset;
    };

    std::deque<Sample> _samples;
    Duration _offset{};
    std::optional<Duration> _lastPing;
};

} // namespace vexmoor::realtime
