#pragma once

namespace vexmoor
{

class IAvatarControllerView;

/// The blinking of an invulnerable avatar.
class AvatarFlashingAnimation
{
public:
    static constexpr float FlashTime = 0.1f;

    explicit AvatarFlashingAnimation(IAvatarControllerView& avatarView) : _avatarView(avatarView) {}

    /// 0 seconds end a blinking, and leave the avatar as it was before.
    void Start(float seconds);
    /// For an avatar that is being hidden: nothing is shown again.
    void Stop();
    void Step(float deltaTime);

private:
    IAvatarControllerView& _avatarView;
    float _flashingTimer = 0;
    float _flashingCounterTime = 0;
    bool _flashingCurrentState = true;
};

} // namespace vexmoor
