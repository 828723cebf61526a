/*
 * Counts launches and adds up running time in one saved record. Initialize must come first, since
 * it sets the base that pause and quit add to.
 */
#include "economy/offerwall/AppRuntimeController.h"

#include "engine/scene/Engine.h"
#include "frame/profile/SavedRecord.h"

namespace vexmoor
{

void AppRuntimeController::Initialize()
{
    LoadRecord(_store, PrefsKey, _data);
    if (!_data.Enable)
        return;
    _timeAtStart = _data.TotalTime;
    // Raised in memory here; it reaches the store with the next save.
    ++_data.NumberLaunch;
}

void AppRuntimeController::SetEnable(bool enable)
{
    _data.Enable = enable;
    SaveRecord(_store, PrefsKey, _data);
}

void AppRuntimeController::OnAppPause(bool paused)
{
    if (paused)
        SaveRunningTime();
}

void AppRuntimeController::SaveRunningTime()
{
    if (!_data.Enable)
        return;
    // Added to the total from the start, not to the last saved one, so repeated pauses count no
    // time twice: from 100, a pause at 20 saves 120 and a quit at 50 saves 150.
    _data.TotalTime = static_cast<int>(_timeAtStart + _engine.PreciseTime());
    SaveRecord(_store, PrefsKey, _data);
}

} // namespace vexmoor
