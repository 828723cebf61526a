#pragma once

#include "realtime/transport/ITransport.h"

#include <algorithm>

namespace vexmoor::realtime
{

/// A budget that refills at a steady rate and holds at most two seconds' worth.
class Allowance
{
public:
    Allowance(double perSecond, Duration now) : _perSecond(perSecond), _left(perSecond * BurstSeconds), _lastSpent(now)
    {
    }

    /// False once it is overdrawn.
    bool Spend(double amount, Duration now)
    {
        const double refill = std::chrono::duration<double>(now - _lastSpent).count() * _perSecond;
        _left = std::min(_left + refill, _perSecond * BurstSeconds) - amount;
        _lastSpent = now;
        return _left >= 0;
    }

private:
    static constexpr double BurstSeconds = 2;

    double _perSecond;
    double _left;
    Duration _lastSpent;
};

} // namespace vexmoor::realtime
