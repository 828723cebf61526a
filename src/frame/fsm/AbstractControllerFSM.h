#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

#include <map>
#include <stdexcept>

namespace vexmoor
{

template <class T> class IControllerFSM
{
public:
    virtual ~IControllerFSM() = default;

    /// The previous state and the new one, after a switch.
    Event<T, T> OnChangeState;

    virtual T CurrentState() const = 0;
    /// Enters the first state, as if coming from the enum's zero member.
    virtual void Start(T stateType) = 0;
    /// Any state may follow any other, itself included. Both hooks still see the old state as current.
    virtual void Switch(T stateType) = 0;
};

template <class T> class IStateFSM
{
public:
    virtual ~IStateFSM() = default;

    virtual void Initialize(IControllerFSM<T>& controllerFSM) = 0;
    virtual void OnEnter(T pastState) = 0;
    virtual void OnExit(T nextState) = 0;
};

/// A state machine whose states are objects.
template <class T> class AbstractControllerFSM : public virtual IControllerFSM<T>
{
public:
    T CurrentState() const override { return _currentStateType; }

    void Start(T stateType) override
    {
        _currentStateType = stateType;
        StateOf(stateType).OnEnter(T{});
    }

    void Switch(T stateType) override
    {
        const T previous = _currentStateType;
        Log::Info("Change state FSM '{}' --> '{}'", previous, stateType);
        StateOf(previous).OnExit(stateType);
        StateOf(stateType).OnEnter(previous);
        _currentStateType = stateType;
        this->OnChangeState(previous, stateType);
    }

protected:
    void AddState(T stateType, IStateFSM<T>& state)
    {
        if (!_stateCollections.try_emplace(stateType, &state).second)
            throw std::invalid_argument(fmt::format("Error. State {} exists already", stateType));
    }

    /// Hands the machine to each of its states.
    void InitializeStates()
    {
        for (const auto& [type, state] : _stateCollections)
            state->Initialize(*this);
    }

private:
    IStateFSM<T>& StateOf(T stateType) const
    {
        const auto found = _stateCollections.find(stateType);
        if (found == _stateCollections.end())
            throw std::out_of_range(fmt::format("Error. State {} does not exist", stateType));
        return *found->second;
    }

    std::map<T, IStateFSM<T>*> _stateCollections;
    T _currentStateType{};
};

} // namespace vexmoor
