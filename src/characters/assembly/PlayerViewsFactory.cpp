/*
 * Makes players' objects from skin templates and pairs controllers with views. The controllers
 * live in the arena and the views are components of scene objects, and MakeBound ties the two
 * together. Objects come either from the network service or from the local engine, with the same
 * template path and start position.
 */
#include "characters/assembly/PlayerViewsFactory.h"

#include "characters/aimlock/LockTargetController.h"
#include "characters/avatar/AvatarAnimationView.h"
#include "characters/avatar/AvatarController.h"
#include "characters/avatar/AvatarControllerViews.h"
#include "characters/avatar/AvatarSkin.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/camera/AvatarCameraViews.h"
#include "characters/hitting/AvatarHittingController.h"
#include "characters/hitting/HittingControllerView.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "network/objects/INetworkObjects.h"

namespace vexmoor
{

namespace
{

/// Where a player's object waits for its first spawn.
constexpr Vector3 StartPosition{0, 0, 1};

// The skin Scout gives Characters/Players/Scout. Both ways of making an object use this path, so a
// new skin needs its template there.
std::string TemplateOf(std::string_view skinName)
{
    return fmt::format("Characters/Players/{}", skinName);
}

/// Looking straight ahead, which the views take as their rest rotation.
GameObject& Mounted(GameObject& camera, const AvatarTransformPoints& points)
{
    // The parent is set first, because the position and rotation that follow are relative to it.
    camera.SetParent(&points.RequireTransform(ETransformPointKeys::CameraParent));
    camera.SetLocalPosition({});
    camera.SetLocalRotation({});
    return camera;
}

} // namespace

// Callers name the logic class only; the view and the arguments are deduced. The view has to exist
// already, and the remaining arguments go to the constructor of the logic.
template <class Logic, class ViewClass, class... Args>
Logic& PlayerViewsFactory::MakeBound(ViewClass& view, Args&&... args)
{
    auto& logic = _arena.Make<Logic>(std::forward<Args>(args)...);
    BinderExtension::Bind(logic, view);
    return logic;
}

GameObject& PlayerViewsFactory::CreateLocalViewNetwork(std::string_view skinName)
{
    return _networkObjects.Instantiate(TemplateOf(skinName), StartPosition, {}, 0);
}

GameObject& PlayerViewsFactory::CreateLocalViewObject(std::string_view skinName)
{
    return _engine.Instantiate(_engine.GetResources().Require<ObjectTemplate>(TemplateOf(skinName)), StartPosition, {});
}

IAvatarController& PlayerViewsFactory::CreateLocalAvatarController(ICharacterModel& model, GameObject& playerView)
{
    // Local players and mirrors share one controller class; the type of view and the last argument
    // tell them apart.
    return MakeBound<AvatarController>(playerView.AddComponent<AvatarControllerLocalView>(), model, _audio, true);
}

IAvatarController& PlayerViewsFactory::CreateRemoteAvatarController(ICharacterModel& model, GameObject& playerView)
{
    return MakeBound<AvatarController>(playerView.AddComponent<AvatarControllerRemoteView>(), model, _audio, false);
}

IAvatarCameraController& PlayerViewsFactory::CreateAvatarFirstPersonCameraController(AvatarTransformPoints& points,
                                                                                     GameObject& camera)
{
    // The camera is mounted before the view is added, so the view meets it in its rest rotation.
    return MakeBound<AvatarCameraController>(Mounted(camera, points).AddComponent<FirstPersonCameraView>());
}

IAvatarCameraController& PlayerViewsFactory::CreateAvatarThirdPersonCameraController(AvatarTransformPoints& points,
                                                                                     GameObject& camera)
{
    return MakeBound<AvatarCameraController>(Mounted(camera, points).AddComponent<ThirdPersonCameraView>());
}

IAvatarAnimationController& PlayerViewsFactory::CreateAnimationController(IPlayer& player, GameObject& playerView)
{
    auto& view = playerView.AddComponent<AvatarAnimationView>();
    // Chosen before the binding, so that a mirror's view is already set up when its controller is
    // attached.
    if (!player.IsLocal())
        view.PitchWeaponToLookPoint();
    return MakeBound<AvatarAnimationController>(view, player.Model());
}

IAvatarHittingController& PlayerViewsFactory::CreateHittingController(IPlayer& player, GameObject& playerView)
{
    return MakeBound<AvatarHittingController>(playerView.AddComponent<HittingControllerView>(), player);
}

ILockTargetController& PlayerViewsFactory::CreateLockTargetController(IPlayer& player, GameObject& playerView)
{
    // The receivers are gathered once, here. A camera controller that the player gets later would
    // not be among them.
    std::vector<IHaveLockTarget*> receivers{&player.AvatarsContainer().AvatarController()};
    // Without a camera controller, the avatar controller is the only receiver.
    if (IAvatarCameraController* camera = player.AvatarsContainer().AvatarCameraController())
        receivers.push_back(camera);
    return MakeBound<LockTargetController>(playerView.AddComponent<LockTargetView>(), player, std::move(receivers),
                                           _characters, _engine.GetRandom());
}

IAvatarSkinController& PlayerViewsFactory::CreateAvatarSkinController(IPlayer& /*player*/, GameObject& playerView)
{
    // The skin view is required and not added, so it has to be part of the template, unlike the
    // views that the other methods add. The player is not needed, since the object alone supplies
    // the view.
    return MakeBound<AvatarSkinController>(playerView.RequireComponent<AvatarSkinView>());
}

} // namespace vexmoor
