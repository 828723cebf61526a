#pragma once

namespace vexmoor
{

class IAvatarAnimationController;
class IAvatarCameraController;
class IAvatarController;
class IAvatarHittingController;
class IAvatarSkinController;
class IParachuteController;

/// The controllers of a player's avatar. Those returned by reference are set while the player is assembled.
class IAvatarsContainer
{
public:
    virtual ~IAvatarsContainer() = default;

    virtual IAvatarController& AvatarController() const = 0;
    /// The first- or third-person camera, whichever was active last; null on a mirror and before the first spawn.
    virtual IAvatarCameraController* AvatarCameraController() const = 0;
    virtual IAvatarAnimationController& AvatarAnimationController() const = 0;
    virtual IAvatarHittingController& AvatarHittingController() const = 0;
    /// Null until the Survival landing hands out parachutes.
    virtual IParachuteController* ParachuteController() const = 0;
    virtual IAvatarSkinController& AvatarSkinController() const = 0;

    virtual void SetAvatarController(IAvatarController& controller) = 0;
    virtual void SetAvatarCameraController(IAvatarCameraController& controller) = 0;
    virtual void SetAvatarAnimationController(IAvatarAnimationController& controller) = 0;
    virtual void SetHittingController(IAvatarHittingController& controller) = 0;
    virtual void SetParachuteController(IParachuteController& controller) = 0;
    virtual void SetAvatarSkinController(IAvatarSkinController& controller) = 0;
};

} // namespace vexmoor
