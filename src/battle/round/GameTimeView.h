#pragma once

#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "frame/binder/View.h"

namespace vexmoor
{

/// The time left. In the last seconds each tick flashes and swells, and at the very end it shakes too.
class GameTimeView final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;
    void SetText(int minutes, int seconds);
    void SetAnimationLevel(int level);

private:
    static constexpr float DurationTimeAnimation = 1;

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate(float deltaTime) override;
    /// At 1 the text is at rest.
    void ShowAnimation(float progress);

    Handle<ui::Text> _timerText;
    Handle<ui::Text> _animationText;
    Color _defaultColor = Color::White();
    Color _animationColor{1, 0, 0, 1};
    float _scaleFactor = 1.5f;
    float _maxVibrationAmplitude = 3;

    Random _random{1};
    Vector2 _restPosition;
    int _level = 0;
    float _elapsed = DurationTimeAnimation;
};

/// Shows one of the two countdowns on a GameTimeView.
template <class Unit> class CountdownView : public View<Unit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<GameTimeView> _gameTimeView;
};

extern template class CountdownView<EGameRoundLogicUnit>;
extern template class CountdownView<EGameRoundLandingAreaLogicUnit>;

using GameRoundView = CountdownView<EGameRoundLogicUnit>;
using GameRoundLandingAreaView = CountdownView<EGameRoundLandingAreaLogicUnit>;

} // namespace vexmoor
