/*
 * Blinks an avatar by switching its figure at a fixed interval until a timer runs out, then
 * restores the view's own visibility. Time passes only through Step, which the view calls with its
 * frame time.
 */
#include "characters/avatar/AvatarFlashingAnimation.h"

#include "characters/avatar/IAvatarControllerView.h"

namespace vexmoor
{

void AvatarFlashingAnimation::Start(float seconds)
{
    // A restart may come while the figure is switched off, so the lasting visibility is restored
    // first. This is also what makes Start(0) end a blinking properly.
    if (_flashingTimer > 0)
        _avatarView.SetVisibleObjectState(_avatarView.AvatarVisible());
    _flashingCurrentState = true;
    _flashingTimer = seconds;
    _flashingCounterTime = 0;
}

void AvatarFlashingAnimation::Stop()
{
    _flashingTimer = 0;
    _flashingCounterTime = 0;
}

void AvatarFlashingAnimation::Step(float deltaTime)
{
    if (_flashingTimer <= 0)
        return;
    _flashingCounterTime += deltaTime;
    if (_flashingCounterTime > FlashTime)
    {
        // The excess is carried over: a switch at 0.12 s leaves 0.02 s that count towards the next
        // one.
        _flashingCounterTime -= FlashTime;
        _flashingCurrentState = !_flashingCurrentState;
        _avatarView.SetVisibleObjectState(_flashingCurrentState);
    }
    _flashingTimer -= deltaTime;
    if (_flashingTimer <= 0)
        _avatarView.SetVisibleObjectState(_avatarView.AvatarVisible());
}

} // namespace vexmoor
