#include "network/time/RealtimeTimeProvider.h"

#include "realtime/client/Client.h"

namespace vexmoor
{

double RealtimeTimeProvider::Unwrap(double rawTime, double lastTime)
{
    // A smaller step back is a correction, or another relay's clock.
    return lastTime - rawTime > MaxTimeValue / 2 ? rawTime + MaxTimeValue : rawTime;
}

double RealtimeTimeProvider::RawNetworkTime() const
{
    return _client.ServerTime() / 1000.0;
}

} // namespace vexmoor
