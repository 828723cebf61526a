/*
 * Runs looping effects on interface objects. The base class turns frame time into a progress from
 * 0 to 1 and passes it to Show, which each effect implements so that progress 0 is its rest state;
 * pausing and stopping therefore just show 0.
 */
#include "engine/ui/Animations.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"

namespace vexmoor::ui
{

VX_COMPONENT(AlphaAnimation);
VX_COMPONENT(OscillationAnimation);
VX_COMPONENT(ColorAnimation);
VX_COMPONENT(SpinAnimation);

namespace
{

/// Smoothly from 0 to 1 and back.
float Swell(float progress)
{
    // Progress 0.25 gives 0.5, 0.5 gives 1, and both ends give 0.
    return (1 - std::cos(glm::radians(360 * progress))) / 2;
}

} // namespace

void LoopingAnimation::ReadFields(FieldReader& fields)
{
    fields.Read("seconds", _seconds).Read("pause", _pause).Read("playing", _isPlaying);
    if (_seconds <= 0)
        fields.Object().Fail("an animation has to take some seconds");
}

void LoopingAnimation::Play()
{
    _isPlaying = true;
    _time = 0;
}

void LoopingAnimation::Stop()
{
    // An animation that is not playing is left untouched, so stopping twice changes nothing.
    if (std::exchange(_isPlaying, false))
        Show(0);
}

void LoopingAnimation::OnUpdate(float deltaTime)
{
    if (!_isPlaying)
        return;
    // With 1 second and a pause of 0.5, a time of 1.2 falls in the pause and shows 0.
    _time = Repeat(_time + deltaTime, _seconds + _pause);
    Show(_time < _seconds ? _time / _seconds : 0);
}

void AlphaAnimation::ReadFields(FieldReader& fields)
{
    LoopingAnimation::ReadFields(fields);
    fields.Read("lowest", _lowest);
}

void AlphaAnimation::Show(float progress)
{
    const float alpha = Lerp(1, _lowest, Swell(progress));
    if (auto* graphic = Object().GetComponent<Graphic>())
        graphic->SetAlpha(alpha);
    else
        Object().GetOrAddComponent<CanvasGroup>().SetAlpha(alpha);
}

void OscillationAnimation::ReadFields(FieldReader& fields)
{
    LoopingAnimation::ReadFields(fields);
    fields.Read("amplitude", _amplitude).Read("degrees", _degrees).Read("swings", _swings);
}

void OscillationAnimation::OnCreated()
{
    // Show scales and turns from these values, not from the current ones, so swings do not add up.
    _restScale = Object().LocalScale();
    _restRotation = Object().LocalRotation();
}

void OscillationAnimation::Show(float progress)
{
    const float swing = std::sin(glm::radians(360 * _swings * progress)) * (1 - progress);
    Object().SetLocalScale(_restScale * (1 + _amplitude * swing));
    Object().SetLocalRotation(_restRotation * AngleAxis(_degrees * swing, Axis::Forward));
}

void ColorAnimation::ReadFields(FieldReader& fields)
{
    LoopingAnimation::ReadFields(fields);
    _target = Object().GetComponent<Graphic>();
    fields.Read("target", _target).Require("color", _color).Read("switch", _switches);
    if (!_target)
        fields.Object().Fail("there is no image or text to colour");
}

void ColorAnimation::Show(float progress)
{
    // The resting colour is held only while progress is above 0, so a colour set during rest
    // becomes the new one.
    const Color rest = _restColor.value_or(_target->GetColor());
    _restColor = progress > 0 ? std::optional(rest) : std::nullopt;
    // When switching, rounding jumps to the other colour at half the time.
    _target->SetColor(Lerp(rest, _color, _switches ? std::round(progress) : Swell(progress)));
}

void SpinAnimation::Show(float progress)
{
    Object().SetLocalEulerAngles({0, 0, -360 * progress});
}

} // namespace vexmoor::ui
