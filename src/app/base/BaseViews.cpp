/*
 * Connects the hub's services to their views. JoinViews runs once the bindings exist and before
 * data is loaded, and its joins have one shape: the interface picks the service, the argument
 * supplies the view. Views come from three places: most are found in the scene by their type, two
 * are created on the camera's object, and two are taken from BaseSceneObjectStorage. Later phases
 * call the same services and count on this step having run.
 */
#include "app/base/BaseInfrastructure.h"

#include "app/base/BaseSceneObjectStorage.h"
#include "characters/input/InputControllerView.h"
#include "characters/scenecameras/WalkingCamera.h"
#include "contracts/economy/IItemAwardWindowController.h"
#include "economy/award/ItemAwardWindowView.h"
#include "economy/bank/IShopBankController.h"
#include "economy/bank/ShopBankView.h"
#include "economy/crosspromo/CrossPromoWindowView.h"
#include "economy/crosspromo/ICrossPromoWindow.h"
#include "economy/offerwall/OfferwallWindowView.h"
#include "economy/rank/IRankWindowController.h"
#include "economy/rank/RankWindowView.h"
#include "economy/rateme/RateMeWindowController.h"
#include "economy/rateme/RateMeWindowView.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "economy/skinshop/ShopSkinsView.h"
#include "economy/tasks/DailyTasksWindowView.h"
#include "economy/tasks/IDailyTasksWindow.h"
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

// To add a window, bind its interface in BindServices and join it here. A view looked up with
// RequireComponent has to be in the hub scene; this method has no branch for an absent one.
void BaseInfrastructure::JoinViews(const BaseSceneObjectStorage& objects)
{
    // Fetched once because two views go on the object of this one camera: the one for the walking
    // intro and the one for dialogues.
    GameObject& camera = _engine.RequireComponent<Camera>().Object();

    Join<IBasePlaceTriggerController>(_engine.RequireComponent<BasePlaceTriggerView>());
    Join<IDailyTaskSkipMessage>(_engine.RequireComponent<DailyTaskSkipMessageView>());
    Join<IDailyTasksWindowController>(_engine.RequireComponent<DailyTasksWindowView>());
    // Added, not looked up: this view and the next come into being here, so a second run of
    // JoinViews would add them again. StartIntro and the dialogue camera's Initialize run later,
    // when both views are joined.
    Join<IWalkingCamera>(camera.AddComponent<WalkingCameraView>());
    Join<IDialoguesCamera>(camera.AddComponent<DialoguesCameraView>());
    Join<IDialoguesController>(_engine.RequireComponent<DialoguesView>());
    Join<IHudController>(_engine.RequireComponent<HudControllerView>());
    Join<IInputController>(_engine.RequireComponent<InputControllerView>());
    Join<IInventoryWindow>(_engine.RequireComponent<InventoryWindowView>());
    Join<IItemAwardWindowController>(_engine.RequireComponent<ItemAwardWindowView>());
    Join<ILobbyPlayerInfo>(_engine.RequireComponent<LobbyPlayerInfoView>());
    Join<IMainMenuController>(_engine.RequireComponent<MainMenuView>());
    Join<IMessageBox>(_engine.RequireComponent<MessageBoxControllerView>());
    Join<IOfferwallInfoController>(_engine.RequireComponent<OfferwallInfoLobbyView>());
    Join<IOfferwallWindowController>(_engine.RequireComponent<OfferwallWindowView>());
    Join<IRankWindowController>(_engine.RequireComponent<RankWindowView>());
    Join<IScreenFadeController>(_engine.RequireComponent<ScreenFadeView>());
    Join<ISettingsControlsController>(_engine.RequireComponent<SettingsControlsView>());
    Join<ISettingsGeneralController>(_engine.RequireComponent<SettingsGeneralView>());
    Join<ISettingsLanguageController>(_engine.RequireComponent<SettingsLanguageView>());
    Join<ISettingsServerController>(_engine.RequireComponent<SettingsServerView>());
    Join<IShopBankController>(_engine.RequireComponent<ShopBankView>());
    Join<ISpawnPointProviderWeaponObjects>(_engine.RequireComponent<SpawnPointProviderWeaponObjectsView>());
    Join<IWeaponSeeker>(_engine.RequireComponent<WeaponSeekerView>());
    Join<IBaseWindowsController>(_engine.RequireComponent<BaseWindowsView>());
    Join<IShopSkinsController>(_engine.RequireComponent<ShopSkinsView>());
    Join<ISettingsViewFilterController>(_engine.RequireComponent<SettingsViewFilterView>());
    // Both providers use the same view type, SpawnPointProviderView, so a lookup by type could not
    // tell the player's points from the camera's. Swapping the two handles would still compile.
    Join<ISpawnPointProviderPlayer>(objects.SpawnPointProviderPlayerView);
    Join<ISpawnPointProviderWalkingCamera>(objects.SpawnPointProviderWalkingCameraView);
    Join<IRateMeWindowController>(_engine.RequireComponent<RateMeWindowView>());
    // The window controller is joined here, whereas RegisterForFrames registers
    // ICrossPromoWindowBuilder, a separate interface.
    Join<ICrossPromoWindowController>(_engine.RequireComponent<CrossPromoWindowView>());
}

} // namespace vexmoor
