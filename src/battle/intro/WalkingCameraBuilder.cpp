/*
 * Runs the intro as a chain of callbacks: Build hides the player and starts the camera,
 * OnCameraWalked decides whether a spawn still follows, and TakeControl hands over the controls.
 * The input lock and the HUD root that Build switches are given back only in that last link, so
 * all three steps have to run for the player to be able to play.
 */
#include "battle/intro/WalkingCameraBuilder.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/input/IInputController.h"
#include "characters/player/PlayerPresence.h"
#include "characters/routing/IInputBuilder.h"
#include "characters/scenecameras/IWalkingCamera.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/hud/IHudController.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/scene/GameObject.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

void WalkingCameraBuilder::Build(IPlayer& player, const SpawnPointInfo& spawnPoint, Action<> onSpawned)
{
    Get<IInputController>().SetInputLockState(true);
    Get<IHudController>().DeactivateHudRoot();
    SetPlayerPresent(player, false);

    const SpawnPointInfo& introPoint = Get<ISpawnPointProviderWalkingCamera>().GetRandomAirplaneSpawnPoint();
    // `player` is captured by reference and has to live until the walk and the fade are over. The
    // spawn point is copied, since the caller's object may be gone by then.
    Get<IWalkingCamera>().Play(
        introPoint, {this, [this, &player, spawnPoint, onSpawned] { OnCameraWalked(player, spawnPoint, onSpawned); }});
}

void WalkingCameraBuilder::OnCameraWalked(IPlayer& player, const SpawnPointInfo& spawnPoint, const Action<>& onSpawned)
{
    if (!PlacesAfterWalk())
        return;
    Get<IPlayerSpawnerBehavior>().SpawnPlayerWithFade(
        player, spawnPoint, false, {this, [this, &player, onSpawned] { TakeControl(player, onSpawned); }});
}

// Either phase is enough: while the landing area is running, the player is placed even if the
// round is not yet in progress.
bool WalkingCameraBuilder::PlacesAfterWalk() const
{
    // A round that ended meanwhile places nobody: the player stays out of sight with the controls locked.
    return Get<IGameRoundController>().RoundInProgress() || Get<IGameRoundLandingAreaController>().RoundInProgress();
}

void WalkingCameraBuilder::TakeControl(IPlayer& player, const Action<>& onSpawned)
{
    Get<IWalkingCamera>().Stop();
    Get<IInputController>().SetInputLockState(false);
    Get<IHudController>().ActivateHudRoot();
    ICameraControllerSwitcher& cameras =
        Get<ICameraControllerSwitcherBuilder>().BuildGameCameraSwitcher(player.AvatarTransformPoints().Object());
    cameras.SetCameraController(_view);
    Get<IInputBuilder>().BuildLocalPlayerInput(player);
    OnControlTaken();
    onSpawned();
}

} // namespace vexmoor
