/*
 * Fills a player's avatars container with controllers made by the views factory. Local and remote
 * players share one path, which differs in the avatar controller it asks for and in whether hits
 * cost health. The local path then also sets the main camera's far clip from the configs, if there
 * is such a camera.
 */
#include "characters/avatar/AvatarsContainerBuilder.h"

#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

void AvatarsContainerBuilder::BuildLocalAvatarsContainer(IPlayer& owner, GameObject& playerView)
{
    Build(owner, playerView, true);
    if (Camera* camera = Camera::Main(playerView.GetEngine()))
        camera->SetFarClip(_configs.GetFloatValue(EConfigProperty::CameraGameFar));
}

void AvatarsContainerBuilder::Build(IPlayer& owner, GameObject& playerView, bool isLocal)
{
    IAvatarsContainer& avatars = owner.AvatarsContainer();
    avatars.SetHittingController(_views.CreateHittingController(owner, playerView));
    avatars.SetAvatarController(isLocal ? _views.CreateLocalAvatarController(owner.Model(), playerView)
                                        : _views.CreateRemoteAvatarController(owner.Model(), playerView));
    avatars.SetAvatarAnimationController(_views.CreateAnimationController(owner, playerView));
    avatars.SetAvatarSkinController(_views.CreateAvatarSkinController(owner, playerView));
    // Must follow SetHittingController, since it reaches the controller through the container.
    // With false, AvatarHittingController still raises OnHit but deals no damage.
    avatars.AvatarHittingController().SetActiveTakeDamage(isLocal);
}

} // namespace vexmoor
