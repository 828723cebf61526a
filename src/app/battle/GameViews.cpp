/*
 * Holds the phase of GameInfrastructure that connects the views of the scene to the interfaces the
 * services are known by. Views come from three sources: most are found in the scene by their type,
 * the spawn points come from the storage, and three camera components are added at run time. After
 * this phase the rest of the setup reaches them through their interfaces.
 */
#include "app/battle/GameInfrastructure.h"

#include "app/battle/GameSceneObjectStorage.h"
#include "battle/exit/GameSceneLogic.h"
#include "battle/round/GameTimeView.h"
#include "bots/tab/BotManagerUiView.h"
#include "characters/camera/CameraShaker.h"
#include "characters/input/InputControllerView.h"
#include "characters/scenecameras/FollowingCamera.h"
#include "characters/scenecameras/KillCameraView.h"
#include "characters/scenecameras/WalkingCamera.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "economy/offerwall/OfferwallWindowView.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/fade/ScreenFadeView.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "hub/settings/SettingsControlsView.h"
#include "hub/settings/SettingsGeneralView.h"
#include "hud/damage/DamageIndicatorView.h"
#include "hud/elements/HudControllerView.h"
#include "hud/killfeed/GameEventsInfoView.h"
#include "hud/map/FullScreenMapView.h"
#include "hud/nameplates/DecalControllerView.h"
#include "hud/playerstable/PlayersTableControllerView.h"
#include "hud/radar/RadarView.h"
#include "hud/results/BattleResultsView.h"
#include "hud/showcase/BattleResultsPersonView.h"
#include "hud/tabs/TabMenuControllerView.h"
#include "weapons/inventorywindow/InventoryWindowView.h"
#include "world/backpackwindow/TakeBackpackWindowView.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

// Runs after BindServices and before LoadData, which already calls a service whose view is joined
// here. A view of a new window or HUD element has to be placed in both battle scenes, since this
// one method serves them both and asks for each view with RequireComponent.
void GameInfrastructure::JoinViews(const GameSceneObjectStorage& objects)
{
    // Fetched once, because the shaker, the walking camera and the following camera are all
    // attached to this same object.
    GameObject& camera = _engine.RequireComponent<Camera>().Object();

    Join<IInputController>(_engine.RequireComponent<InputControllerView>());
    Join<IGameSceneLogic>(_engine.RequireComponent<GameSceneLogicView>());
    Join<IPlayersTableController>(_engine.RequireComponent<PlayersTableControllerView>());
    Join<IGameEventsInfoController>(_engine.RequireComponent<GameEventsInfoView>());
    Join<IDecalController>(_engine.RequireComponent<DecalControllerView>());
    Join<IScreenFadeController>(_engine.RequireComponent<ScreenFadeView>());
    Join<IHudController>(_engine.RequireComponent<HudControllerView>());
    Join<IMessageBox>(_engine.RequireComponent<MessageBoxControllerView>());
    Join<IGameRoundController>(_engine.RequireComponent<GameRoundView>());
    Join<IGameRoundLandingAreaController>(_engine.RequireComponent<GameRoundLandingAreaView>());
    Join<ITabMenuController>(_engine.RequireComponent<TabMenuControllerView>());
    Join<IBattleResultsController>(_engine.RequireComponent<BattleResultsView>());
    Join<IBattleResultsPerson>(_engine.RequireComponent<BattleResultsPersonView>());
    Join<IInventoryWindow>(_engine.RequireComponent<InventoryWindowView>());
    Join<ITakeBackpackWindowController>(_engine.RequireComponent<TakeBackpackWindowView>());
    // The spawn point views are all of one type, so a search by type could not tell the player
    // points from the airplane points. The interface given to Join has to match the handle by
    // hand, as the compiler cannot notice a mix-up.
    Join<ISpawnPointProviderPlayer>(objects.SpawnPointProviderPlayerView);
    Join<ISpawnPointProviderLandingArea>(objects.SpawnPointProviderLandingAreaView);
    Join<ISpawnPointProviderDropItem>(objects.SpawnPointProviderDropItemView);
    Join<ISpawnPointProviderAirplane>(objects.SpawnPointProviderAirplaneView);
    Join<ISpawnPointProviderWalkingCamera>(objects.SpawnPointProviderWalkingCameraView);
    Join<IRadar>(_engine.RequireComponent<RadarView>());
    Join<IFullScreenMap>(_engine.RequireComponent<FullScreenMapView>());
    Join<IKillCameraController>(_engine.RequireComponent<KillCameraView>());
    // These three are added by code, so the scene needs only a camera and no components prepared
    // on it. Calling this method twice would attach them a second time.
    Join<ICameraShaker>(camera.AddComponent<CameraShakerView>());
    Join<IWalkingCamera>(camera.AddComponent<WalkingCameraView>());
    Join<IFollowingCamera>(camera.AddComponent<FollowingCameraView>());
    Join<IDamageIndicator>(_engine.RequireComponent<DamageIndicatorView>());
    Join<IBotManagerUi>(_engine.RequireComponent<BotManagerUiView>());
    Join<ISettingsGeneralController>(_engine.RequireComponent<SettingsGeneralView>());
    Join<ISettingsControlsController>(_engine.RequireComponent<SettingsControlsView>());
    Join<IOfferwallWindowController>(_engine.RequireComponent<OfferwallWindowView>());
    // The view is the one made for the battle, though the interface name does not say so.
    Join<IOfferwallInfoController>(_engine.RequireComponent<OfferwallInfoGameView>());
    Join<ISpawnPointProviderBarrels>(objects.SpawnPointProviderBarrelsView);
}

} // namespace vexmoor
