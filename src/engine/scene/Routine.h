#pragma once

// A routine is a coroutine that a GameObject runs over several frames:
//
//     Routine Blink::Run(float seconds)
//     {
//         co_await NextFrame();
//         co_await WaitSeconds(seconds);
//         co_await FadeOut();                                   // another routine, to its end
//         co_await WaitUntil([&] { return request.IsDone(); });
//     }
//     RoutineHandle running = Object().StartRoutine(Run(2));
//
// A routine that is a method of a Tracked object ends when that object is freed. Take arguments by value unless they
// outlive the routine, and never make a capturing lambda a routine: its captures are gone after the first wait.

#include "engine/core/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace vexmoor
{

class RunningRoutine;

/// Waits for the next frame.
struct NextFrame
{
};

/// Waits for that much game time, and at least for the next frame.
struct WaitSeconds
{
    explicit WaitSeconds(float seconds) : Seconds(seconds) {}
    float Seconds;
};

/// Goes on at once if the condition holds, and otherwise in the first frame in which it does.
template <class Condition> struct WaitUntil
{
    explicit WaitUntil(Condition holds) : Holds(std::move(holds)) {}
    Condition Holds;
};

/// A routine that has been started. It may be kept after the routine has ended.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    /// From inside the routine itself, it goes on to its next wait and is not resumed.
    void Stop() const;

private:
    Handle<RunningRoutine> _routine;
};

class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine()
    {
        if (_frame)
            _frame.destroy();
    }

    struct promise_type
    {
        promise_type() = default;
        template <class Self, class... Args> explicit promise_type(const Self& self, const Args&...)
        {
            if constexpr (std::derived_from<std::remove_cvref_t<Self>, Tracked>)
                Owner = LifetimeOf(self);
        }

        struct Wait : std::suspend_always
        {
            bool IsOver = false;
            bool await_ready() const noexcept { return IsOver; }
        };
        struct WaitForInner : Wait
        {
            Frame Inner;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        Wait await_transform(NextFrame) { return {}; }
        Wait await_transform(WaitSeconds wait);
        Wait await_transform(const RoutineHandle& other);
        WaitForInner await_transform(Routine&& inner);
        template <class Condition> Wait await_transform(const WaitUntil<Condition>& wait) { return Until(wait.Holds); }
        Wait Until(std::function<bool()> condition);

        Lifetime Owner;
        RunningRoutine* Running = nullptr;
        std::exception_ptr Error;
    };

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace vexmoor
