/*
 * State of the screen fade, which moves from clear through darkening to dark and back through
 * clearing. It needs CustomUpdate each frame to make progress.
 */
#pragma once

#include "frame/fade/IScreenFadeController.h"

namespace vexmoor
{

class ScreenFadeController final : public IScreenFadeController
{
public:
    bool IsFaded() const override { return _fadeState == EScreenFadeState::Faded; }
    bool IsUnfaded() const override { return _fadeState == EScreenFadeState::Unfaded; }
    /// 0 is clear and 1 is dark.
    float Value() const { return _value; }

    void BeginFastFade(Action<> completeCallback, bool immediatelyFade) override;
    void BeginLongFade(Action<> completeCallback, bool immediatelyFade) override;
    void FinishFastFade(Action<> completeCallback) override;
    void FinishLongFade(Action<> completeCallback) override;
    void CustomUpdate(float deltaTime) override;

private:
    // The two progress members double as the direction given to Start; the other two are resting
    // states in which CustomUpdate does nothing.
    enum class EScreenFadeState
    {
        FadeInProgres,
        Faded,
        UnfadeInProgress,
        Unfaded
    };

    void Start(EScreenFadeState direction, float seconds, const Action<>& completeCallback);

    float _timeTotal = 0;
    float _timeCounter = 0;
    float _value = 0;
    // Callbacks of the fade under way, emptied when it completes or turns round.
    Event<> _fadeCompleteCallback;
    // Starts at rest, so no value is sent before the first fade.
    EScreenFadeState _fadeState = EScreenFadeState::Unfaded;
};

} // namespace vexmoor
