#pragma once

#include "network/setup/NetworkValue.h"
#include "network/time/INetworkTimeProvider.h"

namespace vexmoor
{

class RealtimeTimeProvider final : public INetworkTimeProvider
{
public:
    /// The service counts milliseconds in 32 bits.
    static constexpr double MaxTimeValue = 4294967.295;

    /// The time that a reading of the service's clock stands for, given the one returned before.
    static double Unwrap(double rawTime, double lastTime);

    explicit RealtimeTimeProvider(realtime::Client& client) : _client(client) {}

    double NetworkTimeToWrapAround() const override { return MaxTimeValue; }
    double NetworkTime() override { return _lastTime = Unwrap(RawNetworkTime(), _lastTime); }
    double RawNetworkTime() const override;
    void Dispose() override { _lastTime = -1; }

private:
    realtime::Client& _client;
    double _lastTime = -1;
};

} // namespace vexmoor
