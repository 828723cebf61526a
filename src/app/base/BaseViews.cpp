#include "app/base/BaseInfrastructure.h"

#include "app/base/BaseSceneObjectStorage.h"
#include "characters/input/InputControllerView.h"
#include "characters/scenecameras/WalkingCamera.h"
#include "economy/offerwall/OfferwallWindowView.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "frame/fade/ScreenFadeView.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "hub/dialogues/DialoguesCamera.h"
#include "hub/dialogues/DialoguesController.h"
#include "hub/dialogues/DialoguesView.h"
#include "hub/menu/BaseWindows.h"
#include "hub/menu/MainMenu.h"
#include "hub/pickup/WeaponPickup.h"
#include "hub/playerinfo/LobbyPlayerInfoView.h"
#include "hub/settings/SettingsControlsView.h"
#include "hub/settings/SettingsGeneralView.h"
#include "hub/settings/SettingsLanguageView.h"
#include "hub/settings/SettingsServerView.h"
#include "hub/settings/SettingsViewFilterView.h"
#include "hub/triggers/BasePlaceTrigger.h"
#include "hud/elements/HudControllerView.h"
#include "weapons/inventorywindow/InventoryWindowView.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

void BaseInfrastructure::JoinViews(const BaseSceneObjectStorage& objects)
{
    GameObject& camera = _engine.RequireComponent<Camera>().Object();

    // The economy's windows join their own views when they are installed.
    Join<IBasePlaceTriggerController>(_engine.RequireComponent<BasePlaceTriggerView>());
    Join<IWalkingCamera>(camera.AddComponent<WalkingCameraView>());
    Join<IDialoguesCamera>(camera.AddComponent<DialoguesCameraView>());
    Join<IDialoguesController>(_engine.RequireComponent<DialoguesView>());
    Join<IHudController>(_engine.RequireComponent<HudControllerView>());
    Join<IInputController>(_engine.RequireComponent<InputControllerView>());
    Join<IInventoryWindow>(_engine.RequireComponent<InventoryWindowView>());
    Join<ILobbyPlayerInfo>(_engine.RequireComponent<LobbyPlayerInfoView>());
    Join<IMainMenuController>(_engine.RequireComponent<MainMenuView>());
    Join<IMessageBox>(_engine.RequireComponent<MessageBoxControllerView>());
    Join<IOfferwallInfoController>(_engine.RequireComponent<OfferwallInfoLobbyView>());
    Join<IOfferwallWindowController>(_engine.RequireComponent<OfferwallWindowView>());
    Join<IScreenFadeController>(_engine.RequireComponent<ScreenFadeView>());
    Join<ISettingsControlsController>(_engine.RequireComponent<SettingsControlsView>());
    Join<ISettingsGeneralController>(_engine.RequireComponent<SettingsGeneralView>());
    Join<ISettingsLanguageController>(_engine.RequireComponent<SettingsLanguageView>());
    Join<ISettingsServerController>(_engine.RequireComponent<SettingsServerView>());
    Join<ISpawnPointProviderWeaponObjects>(_engine.RequireComponent<SpawnPointProviderWeaponObjectsView>());
    Join<IWeaponSeeker>(_engine.RequireComponent<WeaponSeekerView>());
    Join<IBaseWindowsController>(_engine.RequireComponent<BaseWindowsView>());
    Join<ISettingsViewFilterController>(_engine.RequireComponent<SettingsViewFilterView>());
    Join<ISpawnPointProviderPlayer>(objects.SpawnPointProviderPlayerView);
    Join<ISpawnPointProviderWalkingCamera>(objects.SpawnPointProviderWalkingCameraView);
}

} // namespace vexmoor
