#pragma once

#include "engine/input/Touch.h"

#include <span>
#include <vector>

namespace vexmoor
{

/// Turns finger events into one list a frame. However quick a tap is, its beginning and its end each get a frame.
class TouchList
{
public:
    void Push(int fingerId, ETouchPhase phase, Vector2 position);
    /// Cancels every finger that is down or about to be.
    void CancelAll();
    void Advance(float deltaTime);

    std::span<const Touch> Touches() const { return _touches; }

private:
    struct Tap
    {
        Vector2 Position;
        int Count;
        double Time;
    };

    struct Stroke
    {
        Tap Start;
        double LastChange;
    };

    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);
    void Begin(const Touch& event);

    std::vector<Touch> _pending;
    std::vector<Touch> _touches;
    /// One for each touch.
    std::vector<Stroke> _strokes;
    std::vector<Tap> _recentTaps;
    double _time = 0.0;
};

} // namespace vexmoor
