/*
 * Runs a countdown in which each update goes through the same setter that starts it, so both
 * events are raised from one place.
 */
#include "battle/round/TimeRoundController.h"

#include <algorithm>
#include <utility>

namespace vexmoor
{

void TimeRoundController::SetTimer(float seconds)
{
    _currentTime = std::max(seconds, 0.0f);
    _enable = _currentTime > 0;
    // Truncation shows 2.9 seconds as 2, so 0 is announced while part of a second is still left.
    const int wholeSeconds = static_cast<int>(_currentTime);
    if (std::exchange(_currentTimeInt, wholeSeconds) != wholeSeconds)
        OnTimeChange(wholeSeconds);
    if (!_enable)
        OnTimeComplited();
}

void TimeRoundController::CustomUpdate(float deltaTime)
{
    if (_enable)
        SetTimer(_currentTime - deltaTime);
}

void TimeRoundController::Dispose()
{
    OnTimeChange.Clear();
    OnTimeComplited.Clear();
}

} // namespace vexmoor
