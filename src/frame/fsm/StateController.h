#pragma once

#include "engine/core/Event.h"

namespace vexmoor
{

/// A value whose subscribers hear of every Advance, also to the same state.
template <class T> class IStateController
{
public:
    virtual ~IStateController() = default;

    virtual void Advance(T stateUnit) = 0;
    virtual T GetState() const = 0;
    /// A callback that is subscribed already is not added again.
    virtual void Subscribe(const Action<T>& onStateChange) = 0;
    virtual void UnSubscribe(const Action<T>& onStateChange) = 0;
};

template <class T> class StateController final : public IStateController<T>
{
public:
    void Advance(T stateUnit) override
    {
        _currentState = stateUnit;
        _actions(stateUnit);
    }

    T GetState() const override { return _currentState; }

    void Subscribe(const Action<T>& onStateChange) override
    {
        if (!_actions.Contains(onStateChange))
            _actions += onStateChange;
    }

    void UnSubscribe(const Action<T>& onStateChange) override { _actions -= onStateChange; }

private:
    Event<T> _actions;
    T _currentState{};
};

} // namespace vexmoor
