/*
 * Maps each state to a per-frame action, with optional actions for entering and leaving. States
 * are registered with AddState before Advance may enter them.
 */
#pragma once

#include "engine/core/Enum.h"
#include "frame/common/IUpdatable.h"
#include "frame/fsm/StateActions.h"

#include <stdexcept>

namespace vexmoor
{

/// A state machine whose current state runs an action every frame. Any state may follow any other, itself included.
template <class T> class SimpleFsm final : public IUpdatable
{
public:
    // The start state is entered without its begin action, and need not be registered yet.
    explicit SimpleFsm(T startState) : _currentState(startState) {}

    T CurrentState() const { return _currentState; }

    void AddState(T state, Action<float> update)
    {
        if (!_states.try_emplace(state, std::move(update)).second)
            throw std::logic_error(fmt::format("Error. Acton for {} exists already", state));
    }

    void SetBeginStateAction(T state, Action<> action) { _beginActions.Set(state, std::move(action)); }
    void SetEndStateAction(T state, Action<> action) { _endActions.Set(state, std::move(action)); }

    void Advance(T state)
    {
        // Checked first, so a refused change runs no action and keeps the state.
        if (!_states.contains(state))
            throw std::logic_error(fmt::format("Error. Action for {} - not setted", state));
        _endActions.Run(_currentState);
        _beginActions.Run(state);
        // Assigned last: both actions still see the old state, and an Advance made inside one of
        // them is overwritten here.
        _currentState = state;
    }

    void CustomUpdate(float deltaTime) override
    {
        // Finds nothing only while the start state is unregistered.
        if (const auto found = _states.find(_currentState); found != _states.end())
            found->second(deltaTime);
    }

private:
    std::map<T, Action<float>> _states;
    StateActions<T> _beginActions;
    StateActions<T> _endActions;
    T _currentState;
};

} // namespace vexmoor
