#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "frame/fsm/StateActions.h"

#include <stdexcept>

namespace vexmoor
{

/// A state machine that takes only the transitions it was given.
template <class T> class FsmController
{
public:
    T GetCurrentState() const { return _currentState; }
    /// Sets the state without running anything.
    void Initialize(T startState) { _currentState = startState; }

    void AddTransition(T startState, T endState, Action<> action)
    {
        if (!action)
            throw std::logic_error("[FSM] Error. AddTransition action == null");
        if (!_transitions.try_emplace({startState, endState}, std::move(action)).second)
            Log::Error("[FSM] Transition: {} - {} exists already", startState, endState);
    }

    void SetBeginStateAction(T state, Action<> action) { _beginActions.Set(state, std::move(action)); }
    void SetEndStateAction(T state, Action<> action) { _endActions.Set(state, std::move(action)); }

    /// The new state begins before the old one ends, and all three actions still see the old state as current.
    void Advance(T state)
    {
        if (state == _currentState)
            return;
        const auto transition = _transitions.find({_currentState, state});
        if (transition == _transitions.end())
            throw std::invalid_argument(fmt::format("Error. Not setted transiction for {}->{}", _currentState, state));
        _beginActions.Run(state);
        _endActions.Run(_currentState);
        transition->second();
        _currentState = state;
    }

private:
    std::map<std::pair<T, T>, Action<>> _transitions;
    StateActions<T> _endActions;
    StateActions<T> _beginActions;
    T _currentState{};
};

} // namespace vexmoor
