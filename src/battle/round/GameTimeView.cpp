/*
 * Draws a countdown and gives each tick a one-second animation while the level is above 0. SetText
 * restarts the animation, OnUpdate moves it on, and ShowAnimation turns the progress into colour,
 * size, fade and shake. The view template connects either countdown's events to this text.
 */
#include "battle/round/GameTimeView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"

namespace vexmoor
{

VX_COMPONENT(GameTimeView);

void GameTimeView::ReadFields(FieldReader& fields)
{
    fields.Require("timerText", _timerText)
        .Require("animationText", _animationText)
        .Read("defaultColor", _defaultColor)
        .Read("animationColor", _animationColor)
        .Read("scaleFactor", _scaleFactor)
        .Read("maxVibrationAmplitude", _maxVibrationAmplitude);
}

void GameTimeView::SetText(int minutes, int seconds)
{
    _timerText->SetText(fmt::format("{}:{:02}", minutes, seconds));
    // At level 0, or while hidden, the digits change without restarting the animation.
    if (_level > 0 && IsActiveAndEnabled())
    {
        _animationText->SetText(_timerText->GetText());
        _elapsed = 0;
    }
}

void GameTimeView::SetAnimationLevel(int level)
{
    _level = level;
    _animationText->SetEnabled(level > 0);
    _animationText->SetText(_timerText->GetText());
}

void GameTimeView::OnCreated()
{
    // Remembered because the shake is offset from this point on every frame, which keeps the text
    // from drifting away.
    _restPosition = _timerText->GetRect().AnchoredPosition();
}

void GameTimeView::OnEnabled()
{
    // Starts at rest, so an animation cut off by disabling does not resume.
    _elapsed = DurationTimeAnimation;
    ShowAnimation(1);
}

void GameTimeView::OnUpdate(float deltaTime)
{
    if (_elapsed >= DurationTimeAnimation)
        return;
    _elapsed += deltaTime;
    // The step that passes the end is clamped to 1, so the last frame drawn is exactly the resting
    // state.
    ShowAnimation(Clamp01(_elapsed / DurationTimeAnimation));
}

void GameTimeView::ShowAnimation(float progress)
{
    const float left = 1 - progress;
    const Color color = Lerp(_animationColor, _defaultColor, progress);
    _timerText->SetColor(color);
    _animationText->SetColor(color);
    // Fades faster than it grows: halfway through, alpha is 0.25 while a scale factor of 1.5 has
    // reached 1.25.
    _animationText->SetAlpha(left * left);
    _animationText->Object().SetLocalScale(Vector3(Lerp(1.0f, _scaleFactor, progress)));

    // Shakes from level 2 up, and ever less as the second passes.
    const float amplitude = _level > 1 ? _maxVibrationAmplitude * left : 0;
    _timerText->GetRect().SetAnchoredPosition(
        _restPosition + amplitude * Vector2{_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)});
}

template <class Unit> void CountdownView<Unit>::ReadFields(FieldReader& fields)
{
    fields.Require("gameTimeView", _gameTimeView);
}

template <class Unit> void CountdownView<Unit>::BinderInitialize()
{
    // The this-> is needed because _binder belongs to a base class that depends on Unit. The split
    // turns 125 seconds into 2:05.
    this->_binder.AddListenerObject(Unit::SetTimeLeft,
                                    [this](int seconds) { _gameTimeView->SetText(seconds / 60 % 60, seconds % 60); });
    this->_binder.AddListenerObject(Unit::SetAnimationLevel,
                                    [this](int level) { _gameTimeView->SetAnimationLevel(level); });
}

// The template's members are defined in this source file, so each Unit that is used has to be
// instantiated here to match the extern declarations.
template class CountdownView<EGameRoundLogicUnit>;
template class CountdownView<EGameRoundLandingAreaLogicUnit>;

VX_COMPONENT(GameRoundView);
VX_COMPONENT(GameRoundLandingAreaView);

} // namespace vexmoor
