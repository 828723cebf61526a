#pragma once

#include "engine/core/Callback.h"

#include <map>

namespace vexmoor
{

/// At most one action for each state of a machine.
template <class T> class StateActions
{
public:
    void Set(T state, Action<> action) { _actions[state] = std::move(action); }

    void Run(T state) const
    {
        if (const auto found = _actions.find(state); found != _actions.end())
            found->second();
    }

private:
    std::map<T, Action<>> _actions;
};

} // namespace vexmoor
