#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// Counts seconds down to zero.
class TimeRoundController final : public IUpdatable, public IDisposable
{
public:
    /// The whole seconds left, whenever they change.
    Event<int> OnTimeChange;
    Event<> OnTimeComplited;

    float CurrentTime() const { return _currentTime; }
    bool Enable() const { return _enable; }

    /// Starts from that many seconds; with none it completes at once.
    void SetTimer(float seconds);
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    float _currentTime = 0;
    int _currentTimeInt = -1;
    bool _enable = false;
};

} // namespace vexmoor
