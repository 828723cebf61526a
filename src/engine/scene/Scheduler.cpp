/*
 * Carries coroutines and delayed calls from frame to frame. A RunningRoutine keeps a stack of
 * coroutine frames and resumes the innermost; awaiting another routine pushes its frame, and
 * finishing pops it. Each wait leaves a time or a condition in the RunningRoutine, which
 * ResumeIfDue checks before it goes on. Stopping only empties the stack: the coroutine's memory
 * stays until Sweep, so a routine may stop itself while it executes.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(routine) {}

bool RoutineHandle::IsRunning() const
{
    return _routine && _routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (_routine)
        _routine->Stop();
}

Routine::promise_type::Wait Routine::promise_type::await_transform(WaitSeconds wait)
{
    // An absolute time: two seconds awaited at 10.0 are over at 12.0. Zero or less still waits a
    // frame, because of _waitFrame.
    Running->_waitTime = Running->_engine.PreciseTime() + static_cast<double>(wait.Seconds);
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(const RoutineHandle& other)
{
    return Until([other] { return !other.IsRunning(); });
}

Routine::promise_type::WaitForInner Routine::promise_type::await_transform(Routine&& inner)
{
    // The awaited routine is a temporary of this frame, so it lives until the wait is over.
    if (Running->IsRunning())
        Running->Enter(inner._frame);
    return {{}, inner._frame};
}

void Routine::promise_type::WaitForInner::await_resume() const
{
    // Rethrown inside the awaiting routine, which can catch it like an error from a plain call.
    if (Inner.promise().Error)
        std::rethrow_exception(Inner.promise().Error);
}

Routine::promise_type::Wait Routine::promise_type::Until(std::function<bool()> condition)
{
    // A condition that already holds makes await_ready true, so the routine does not suspend at
    // all. A stopped routine always suspends here.
    if (Running->IsRunning() && condition())
        return {{}, true};
    Running->_condition = std::move(condition);
    return {};
}

RunningRoutine::RunningRoutine(Routine routine, GameObject& host)
    : _engine(host.GetEngine()), _host(&host), _routine(std::move(routine))
{
    Enter(_routine._frame);
}

void RunningRoutine::Enter(Routine::Frame frame)
{
    frame.promise().Running = this;
    _stack.push_back(frame);
}

bool RunningRoutine::HasLostAnOwner() const
{
    return std::ranges::any_of(_stack, [](Routine::Frame frame) { return frame.promise().Owner.HasEnded(); });
}

void RunningRoutine::ResumeIfDue()
{
    // One ended owner anywhere in the stack stops the whole routine, the outer frames included.
    if (HasLostAnOwner())
        Stop();
    if (!IsRunning() || _waitFrame == _engine.FrameCount() || _engine.PreciseTime() < _waitTime)
        return;
    try
    {
        if (_condition && !_condition())
            return;
    }
    catch (...)
    {
        // The condition runs outside the coroutine here, so no promise catches its error. Without
        // the stop it would be tried again every frame.
        Stop();
        throw;
    }
    // Cleared before resuming, because the routine may set its next condition during Resume.
    _condition = nullptr;
    Resume();
}

void RunningRoutine::Resume()
{
    _waitFrame = _engine.FrameCount();
    while (IsRunning())
    {
        // A copy, as resuming can push to the stack or clear it. With outer and inner on the
        // stack, a finished inner is popped and outer goes on in the same frame; only a frame that
        // suspends while still on top ends the loop.
        const Routine::Frame frame = _stack.back();
        frame.resume();
        if (frame.done())
        {
            if (IsRunning())
                _stack.pop_back();
            // Only the outermost error, or that of a stopped routine, leaves here; an inner one
            // reaches its awaiter through await_resume.
            if (!IsRunning() && frame.promise().Error)
                std::rethrow_exception(frame.promise().Error);
        }
        else if (IsRunning() && _stack.back() == frame)
            return;
    }
}

RoutineHandle Scheduler::Start(Routine routine, GameObject& host)
{
    RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), host));
    Guarded([&] { running.Resume(); });
    return RoutineHandle(running);
}

void Scheduler::StopAll(const GameObject& host)
{
    for (const auto& routine : _routines)
        if (routine->IsHostedBy(host))
            routine->Stop();
}

void Scheduler::CallAfter(float seconds, Action<> call)
{
    _calls.push_back({_engine.PreciseTime() + static_cast<double>(seconds), _engine.FrameCount(), std::move(call)});
}

void Scheduler::Run()
{
    // Indices and a count taken beforehand, because a resumed routine may start others and grow
    // the vector. Those wait for the next Run.
    for (size_t i = 0, count = _routines.size(); i < count; ++i)
        Guarded([&] { _routines[i]->ResumeIfDue(); });

    for (size_t i = 0, count = _calls.size(); i < count; ++i)
        if (_calls[i].Frame != _engine.FrameCount() && _calls[i].Time <= _engine.PreciseTime())
            Guarded(std::exchange(_calls[i].Call, nullptr));
    std::erase_if(_calls, [](const DelayedCall& delayed) { return !delayed.Call; });
}

void Scheduler::Sweep()
{
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

} // namespace vexmoor
