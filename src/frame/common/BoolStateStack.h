#pragma once

#include <vector>

namespace vexmoor
{

/// A stack of states whose initial one is never removed.
class BoolStateStack
{
public:
    explicit BoolStateStack(bool initialState) : _states{initialState} {}

    bool CurrentState() const { return _states.back(); }
    void Push(bool state) { _states.push_back(state); }

    /// Returns the state that is current afterwards.
    bool Pop()
    {
        if (_states.size() > 1)
            _states.pop_back();
        return CurrentState();
    }

    void CleanUp() { _states.resize(1); }

private:
    std::vector<bool> _states;
};

} // namespace vexmoor
