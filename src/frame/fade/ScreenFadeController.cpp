/*
 * Runs the screen fade as a timed ramp. The four public calls only choose a direction and a
 * duration for Start; CustomUpdate then advances the time, sends the value to the view and, at the
 * end, runs the collected callbacks.
 */
#include "frame/fade/ScreenFadeController.h"

namespace vexmoor
{

namespace
{

constexpr float FadeFastTime = 1;
constexpr float FadeLongTime = 3;

} // namespace

void ScreenFadeController::BeginFastFade(Action<> completeCallback, bool immediatelyFade)
{
    Start(EScreenFadeState::FadeInProgres, immediatelyFade ? 0 : FadeFastTime, completeCallback);
}

void ScreenFadeController::BeginLongFade(Action<> completeCallback, bool immediatelyFade)
{
    Start(EScreenFadeState::FadeInProgres, immediatelyFade ? 0 : FadeLongTime, completeCallback);
}

void ScreenFadeController::FinishFastFade(Action<> completeCallback)
{
    Start(EScreenFadeState::UnfadeInProgress, FadeFastTime, completeCallback);
}

void ScreenFadeController::FinishLongFade(Action<> completeCallback)
{
    Start(EScreenFadeState::UnfadeInProgress, FadeLongTime, completeCallback);
}

// Never calls back itself: even with 0 seconds the fade completes in the next CustomUpdate. A call
// that joins a running fade keeps that fade's duration.
void ScreenFadeController::Start(EScreenFadeState direction, float seconds, const Action<>& completeCallback)
{
    if (_fadeState != direction)
    {
        _fadeCompleteCallback.Clear();
        _fadeState = direction;
        _timeTotal = seconds;
        _timeCounter = 0;
    }
    if (completeCallback)
        _fadeCompleteCallback += completeCallback;
}

void ScreenFadeController::CustomUpdate(float deltaTime)
{
    if (IsFaded() || IsUnfaded())
        return;
    const bool isDarkening = _fadeState == EScreenFadeState::FadeInProgres;
    _timeCounter += deltaTime;
    // A duration of 0 counts as complete and avoids the division. After 0.25 of 1 second, progress
    // is 0.25: the value is 0.25 when darkening and 0.75 when clearing.
    const float progress = _timeTotal > 0 ? Clamp01(_timeCounter / _timeTotal) : 1;
    _value = isDarkening ? progress : 1 - progress;
    _binder.InvokeEvent(EScreenFadeLogicUnit::SetFadeValue, _value);
    if (progress < 1)
        return;
    // Set before the callbacks run, so that a fade started by one of them is not overwritten.
    _fadeState = isDarkening ? EScreenFadeState::Faded : EScreenFadeState::Unfaded;
    // Taken out first: a callback may start the next fade.
    std::exchange(_fadeCompleteCallback, {})();
}

} // namespace vexmoor
