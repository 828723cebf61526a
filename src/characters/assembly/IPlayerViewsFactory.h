/*
 * Separates the making of a player's object from the making of its controllers, which callers get
 * as interfaces. The object comes first, because the controllers put their views on it; the camera
 * controllers use a camera object instead and find their place through the avatar's transform
 * points.
 */
#pragma once

#include <string_view>

namespace vexmoor
{

class AvatarTransformPoints;
class GameObject;
class IAvatarAnimationController;
class IAvatarCameraController;
class IAvatarController;
class IAvatarHittingController;
class IAvatarSkinController;
class ICharacterModel;
class ILockTargetController;
class IPlayer;

/// Makes a player's object, and each of its controllers bound to a view on that object.
class IPlayerViewsFactory
{
public:
    virtual ~IPlayerViewsFactory() = default;

    /// Every client in the room gets a copy.
    virtual GameObject& CreateLocalViewNetwork(std::string_view skinName) = 0;
    // The object exists on this client alone.
    virtual GameObject& CreateLocalViewObject(std::string_view skinName) = 0;

    // Local and remote controllers differ in the view that is added to the object, so the choice
    // has to match the player.
    virtual IAvatarController& CreateLocalAvatarController(ICharacterModel& model, GameObject& playerView) = 0;
    virtual IAvatarController& CreateRemoteAvatarController(ICharacterModel& model, GameObject& playerView) = 0;
    virtual IAvatarCameraController& CreateAvatarFirstPersonCameraController(AvatarTransformPoints& points,
                                                                             GameObject& camera) = 0;
    virtual IAvatarCameraController& CreateAvatarThirdPersonCameraController(AvatarTransformPoints& points,
                                                                             GameObject& camera) = 0;
    virtual IAvatarAnimationController& CreateAnimationController(IPlayer& player, GameObject& playerView) = 0;
    virtual IAvatarHittingController& CreateHittingController(IPlayer& player, GameObject& playerView) = 0;
    // Comes after the player's avatar and camera controllers, because it is built from those that
    // the player already has.
    virtual ILockTargetController& CreateLockTargetController(IPlayer& player, GameObject& playerView) = 0;
    virtual IAvatarSkinController& CreateAvatarSkinController(IPlayer& player, GameObject& playerView) = 0;
};

} // namespace vexmoor
