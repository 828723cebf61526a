#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace vexmoor
{

class Engine;
class GameObject;

/// A started routine with the routines it is waiting on, innermost last.
class RunningRoutine final : public Tracked
{
public:
    RunningRoutine(Routine routine, GameObject& host);

    bool IsRunning() const { return !_stack.empty(); }
    bool IsHostedBy(const GameObject& object) const { return _host == &object; }
    void Stop() { _stack.clear(); }
    void ResumeIfDue();
    /// Runs it up to its next wait.
    void Resume();

private:
    friend struct Routine::promise_type;

    void Enter(Routine::Frame frame);
    bool HasLostAnOwner() const;

    Engine& _engine;
    const GameObject* _host;
    Routine _routine;
    std::vector<Routine::Frame> _stack;
    uint64_t _waitFrame = 0;
    double _waitTime = 0;
    std::function<bool()> _condition;
};

/// Everything that waits for a later frame: routines and delayed calls.
class Scheduler
{
public:
    explicit Scheduler(Engine& engine) : _engine(engine) {}

    RoutineHandle Start(Routine routine, GameObject& host);
    void StopAll(const GameObject& host);
    void CallAfter(float seconds, Action<> call);

    /// Resumes the routines that are due, in the order of their start, then makes the delayed calls.
    void Run();
    /// Frees the routines that have ended. None may be executing.
    void Sweep();

private:
    struct DelayedCall
    {
        double Time;
        uint64_t Frame;
        Action<> Call;
    };

    Engine& _engine;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<DelayedCall> _calls;
};

} // namespace vexmoor
