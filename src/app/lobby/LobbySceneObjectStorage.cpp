/*
 * Fills the lobby's view handles from the scene: ReadFields asks the reader for each one by name,
 * and LobbyInfrastructure later joins the views to their services or calls them directly. View
 * headers are included here because the class's own header only forward-declares the types.
 */
#include "app/lobby/LobbySceneObjectStorage.h"

#include "economy/offerwall/OfferwallWindowView.h"
#include "engine/scene/ComponentFields.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "hub/lobbywindows/LobbyWindowsController.h"
#include "hub/menu/BaseWindows.h"
#include "hub/menu/MainMenu.h"
#include "hub/playerinfo/LobbyPlayerInfoView.h"
#include "hub/rooms/MapSelectorController.h"
#include "hub/rooms/RoomCreatorController.h"
#include "hub/rooms/RoomSelectorController.h"
#include "hub/selectmode/SelectMode.h"
#include "hub/settings/SettingsControlsView.h"
#include "hub/settings/SettingsGeneralView.h"
#include "hub/settings/SettingsLanguageView.h"
#include "hub/settings/SettingsServerView.h"
#include "hub/settings/SettingsViewFilterView.h"
#include "hub/showcase/LobbyAvatarInput.h"

namespace vexmoor
{

VX_COMPONENT(LobbySceneObjectStorage);

// Each string is the key under which the scene stores the field, so renaming a member in C++ must
// leave its string alone. A new view needs both a handle in the class and a Require here; without
// the latter nothing in this class fills the handle, and LobbyInfrastructure would join or
// dereference an empty one.
void LobbySceneObjectStorage::ReadFields(FieldReader& fields)
{
    fields.Require("DrawBalanceView", DrawBalanceView);
    fields.Require("LobbyAvatarInputView", LobbyAvatarInputView)
        .Require("LobbyAvatarControllerParent", LobbyAvatarControllerParent);
    fields.Require("LobbyPlayerInfoView", LobbyPlayerInfoView).Require("LobbyWindowsView", LobbyWindowsView);
    fields.Require("MainMenuView", MainMenuView).Require("MapSelectorControllerView", MapSelectorControllerView);
    fields.Require("MessageBoxControllerView", MessageBoxControllerView);
    fields.Require("OfferwallInfoView", OfferwallInfoView).Require("OfferwallWindowView", OfferwallWindowView);
    fields.Require("RoomCreatorControllerView", RoomCreatorControllerView);
    fields.Require("RoomSelectorControllerView", RoomSelectorControllerView).Require("SelectModeView", SelectModeView);
    fields.Require("SettingsControlsView", SettingsControlsView).Require("SettingsGeneralView", SettingsGeneralView);
    fields.Require("SettingsLanguageView", SettingsLanguageView).Require("SettingsServerView", SettingsServerView);
    fields.Require("SettingsViewFilterView", SettingsViewFilterView);
}

} // namespace vexmoor
