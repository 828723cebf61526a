/*
 * Tells a scene's container which class stands behind each character interface. Hub and battle
 * share the rows of BindCommon and then bind the player builder, the spawner behavior and the
 * camera settings to classes of their own. Code that asks for one of these three interfaces
 * therefore need not know which scene it is in. Battle also binds services that the hub goes
 * without, such as the character events and the kill camera.
 */
#include "characters/assembly/CharacterBindings.h"

#include "characters/armament/WeaponsContainerBuilder.h"
#include "characters/assembly/PlayerBuilders.h"
#include "characters/assembly/PlayerFactory.h"
#include "characters/assembly/PlayerNetworkContainerBuilder.h"
#include "characters/assembly/PlayerViewsFactory.h"
#include "characters/avatar/AvatarsContainerBuilder.h"
#include "characters/camera/CameraSettings.h"
#include "characters/camera/CameraShaker.h"
#include "characters/parents/ObjectParentStorage.h"
#include "characters/registry/CharacterEventBinder.h"
#include "characters/registry/CharacterEvents.h"
#include "characters/registry/CharactersStorage.h"
#include "characters/scenecameras/FollowingCamera.h"
#include "characters/scenecameras/KillCameraController.h"
#include "characters/scenecameras/WalkingCamera.h"
#include "characters/spawning/PlayerSpawnerBehaviors.h"
#include "characters/switcher/CameraControllerSwitcher.h"
#include "characters/switcher/CameraControllerSwitcherBuilder.h"
#include "frame/container/Container.h"

namespace vexmoor
{

namespace
{

// Holds the rows whose class is the same in both scenes. A row that differs belongs in the two
// functions below, so that an interface is bound once per container.
void BindCommon(Container& container)
{
    container.Bind<IObjectParentStorage, ObjectParentStorage>();
    container.Bind<ICharactersStorage, CharactersStorage>();
    container.Bind<IPlayerFactory, PlayerFactory>();
    container.Bind<IPlayerViewsFactory, PlayerViewsFactory>();
    container.Bind<IAvatarsContainerBuilder, AvatarsContainerBuilder>();
    container.Bind<IWeaponsContainerBuilder, WeaponsContainerBuilder>();
    container.Bind<ICameraControllerSwitcher, CameraControllerSwitcher>();
    container.Bind<ICameraControllerSwitcherBuilder, CameraControllerSwitcherBuilder>();
    container.Bind<IWalkingCamera, WalkingCameraController>();
}

} // namespace

void BindHubCharacters(Container& container)
{
    BindCommon(container);
    // This builder makes a local player without a network, so the hub binds no network container
    // builder.
    container.Bind<IPlayerBuilder, PlayerBuilderBase>();
    container.Bind<IPlayerSpawnerBehavior, PlayerSpawnerBehaviorBase>();
    container.Bind<ICameraSettings, BaseCameraSettings>();
}

void BindBattleCharacters(Container& container)
{
    BindCommon(container);
    container.Bind<ICharacterEvents, CharacterEvents>();
    container.Bind<ICharacterEventsBinder, CharacterEventBinder>();
    // The builder in the next row takes this interface in its constructor, so the two rows belong
    // together.
    container.Bind<IPlayerNetworkContainerBuilder, PlayerNetworkContainerBuilder>();
    container.Bind<IPlayerBuilder, PlayerBuilderGame>();
    container.Bind<IPlayerSpawnerBehavior, PlayerSpawnerBehaviorGame>();
    container.Bind<ICameraSettings, GameCameraSettings>();
    container.Bind<ICameraShaker, CameraShaker>();
    container.Bind<IFollowingCamera, FollowingCameraController>();
    container.Bind<IKillCameraController, KillCameraController>();
}

} // namespace vexmoor
