/*
 * Queues finger events and applies them once a frame to a list of touches. `Advance` first removes
 * touches that were over and marks the rest stationary, then applies the queue, holding back
 * events that would hide a beginning or an end. Short touches are remembered for a while, so that
 * a new one nearby can count on from them.
 */
#include "engine/input/TouchList.h"

#include <algorithm>
#include <utility>

namespace vexmoor
{
namespace
{

/// How long a tap may last, and how long after it the next one still counts on.
constexpr double TapSeconds = 0.35;
constexpr float TapReach = 50.0f;

} // namespace

void TouchList::Push(int fingerId, ETouchPhase phase, Vector2 position)
{
    _pending.push_back({.FingerId = fingerId, .Phase = phase, .Position = position});
}

void TouchList::CancelAll()
{
    _pending.clear();
    for (const Touch& touch : _touches)
        Push(touch.FingerId, ETouchPhase::Canceled, touch.Position);
}

void TouchList::Advance(float deltaTime)
{
    _time += static_cast<double>(deltaTime);
    std::erase_if(_recentTaps, [this](const Tap& tap) { return _time - tap.Time > TapSeconds; });
    // Runs backwards so that erasing skips nothing. Both lists lose the same index, as a touch
    // finds its stroke by position.
    for (std::size_t i = _touches.size(); i-- > 0;)
    {
        if (_touches[i].IsOver())
        {
            _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
            _strokes.erase(_strokes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _touches[i].Phase = ETouchPhase::Stationary;
        _touches[i].TimeSinceChange = static_cast<float>(_time - _strokes[i].LastChange);
    }

    // Held events go back into the queue, and later ones of the same finger line up behind them.
    // Began, Moved and Ended pushed together show as Began in one frame and Ended in the next.
    for (const Touch& event : std::exchange(_pending, {}))
        if (std::ranges::count(_pending, event.FingerId, &Touch::FingerId) > 0 || !Apply(event))
            _pending.push_back(event);
}

bool TouchList::Apply(const Touch& event)
{
    const auto touch = std::ranges::find(_touches, event.FingerId, &Touch::FingerId);
    if (touch == _touches.end())
    {
        if (event.Phase == ETouchPhase::Began)
            Begin(event);
        return true;
    }
    // Also makes a new Began wait until the finger's finished touch has left the list.
    if (touch->Phase == ETouchPhase::Began || touch->IsOver())
        return false;
    if (!event.IsOver() && event.Position == touch->Position)
        return true;

    Stroke& stroke = _strokes[static_cast<std::size_t>(touch - _touches.begin())];
    stroke.LastChange = _time;
    touch->Position = event.Position;
    touch->Phase = event.IsOver() ? event.Phase : ETouchPhase::Moved;
    // Only the end point is compared with the start, and a cancelled touch is no tap.
    if (event.Phase == ETouchPhase::Ended && _time - stroke.Start.Time <= TapSeconds &&
        glm::distance(event.Position, stroke.Start.Position) <= TapReach)
        _recentTaps.push_back({event.Position, touch->TapCount, _time});
    return true;
}

void TouchList::Begin(const Touch& event)
{
    Touch& touch = _touches.emplace_back(event);
    const auto earlier = std::ranges::find_if(
        _recentTaps, [&](const Tap& tap) { return glm::distance(tap.Position, event.Position) <= TapReach; });
    if (earlier != _recentTaps.end())
    {
        touch.TapCount = earlier->Count + 1;
        // Each tap is counted on from once, so two fingers landing together cannot both claim it.
        _recentTaps.erase(earlier);
    }
    _strokes.push_back({{touch.Position, touch.TapCount, _time}, _time});
}

} // namespace vexmoor
