/*
 * Runs the panel's attention loop as a small state machine: OnUpdate advances the time of the
 * current step, and Enter changes the step and restarts its time. With the default durations a
 * round takes about 7.5 seconds: 1.5 of wobble, 2.5 of pause, 1 of flash and 2.5 of pause.
 */
#include "economy/offerwall/OfferwallPanelAnimation.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace vexmoor
{

VX_COMPONENT(OfferwallPanelAnimation);

void OfferwallPanelAnimation::ReadFields(FieldReader& fields)
{
    fields.Require("renderer", _renderer).Require("scaleTarget", _scaleTarget);
    fields.Read("flashColor", _flashColor).Read("defaultColor", _defaultColor).Read("pauseTime", _pauseTime);
    fields.Read("flashingTime", _flashingTime).Read("oscillationTime", _oscillationTime);
}

float OfferwallPanelAnimation::WobbleScale(float t)
{
    // A cosine under a decaying exponential: 1.15 at t = 0, about 0.90 half a swing later at t =
    // 0.079, and within 0.0001 of 1 at t = 1.5, so the reset to 1 afterwards is not visible.
    return 1 + Amplitude * std::pow(E, -Attenuation * t) * std::cos(OscillationFrequency * t);
}

void OfferwallPanelAnimation::Play()
{
    _isPlaying = true;
    Enter(EStep::Wobble);
}

void OfferwallPanelAnimation::Stop()
{
    _isPlaying = false;
    _renderer->SetColor(_defaultColor);
    Object().SetLocalScale(Vector3(1));
}

void OfferwallPanelAnimation::Enter(EStep step)
{
    _step = step;
    _time = 0;
}

void OfferwallPanelAnimation::OnUpdate(float deltaTime)
{
    if (!_isPlaying)
        return;
    switch (_step)
    {
    case EStep::Wobble:
        if (_time < _oscillationTime)
        {
            _time += deltaTime;
            _scaleTarget->SetLocalScale(Vector3(WobbleScale(_time)));
            return;
        }
        _scaleTarget->SetLocalScale(Vector3(1));
        return Enter(EStep::PauseAfterWobble);
    case EStep::Flash:
        // A duration of 0 fails this test and skips the flash, so the division below never meets a
        // zero.
        if (_time < _flashingTime)
        {
            _time += deltaTime;
            _renderer->SetColor(Lerp(_flashColor, _defaultColor, _time / _flashingTime));
            return;
        }
        // The last step may pass the end of the fade, so the exact colour is set here.
        _renderer->SetColor(_defaultColor);
        return Enter(EStep::PauseAfterFlash);
    case EStep::PauseAfterWobble:
    case EStep::PauseAfterFlash:
        if ((_time += deltaTime) >= _pauseTime)
            Enter(_step == EStep::PauseAfterWobble ? EStep::Flash : EStep::Wobble);
        return;
    }
}

} // namespace vexmoor
