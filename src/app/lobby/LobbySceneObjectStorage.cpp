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

void LobbySceneObjectStorage::ReadFields(FieldReader& fields)
{
    fields.Require("DrawBalanceView", BalanceView);
    fields.Require("LobbyAvatarInputView", AvatarInputView).Require("LobbyAvatarControllerParent", AvatarParent);
    fields.Require("LobbyPlayerInfoView", PlayerInfoView).Require("LobbyWindowsView", WindowsView);
    fields.Require("MainMenuView", MainMenuView).Require("MapSelectorControllerView", MapSelectorView);
    fields.Require("MessageBoxControllerView", MessageBoxView);
    fields.Require("OfferwallInfoView", OfferwallInfoView).Require("OfferwallWindowView", OfferwallWindow);
    fields.Require("RoomCreatorControllerView", RoomCreatorView);
    fields.Require("RoomSelectorControllerView", RoomSelectorView).Require("SelectModeView", SelectModeView);
    fields.Require("SettingsControlsView", ControlsView).Require("SettingsGeneralView", GeneralView);
    fields.Require("SettingsLanguageView", LanguageView).Require("SettingsServerView", ServerView);
    fields.Require("SettingsViewFilterView", ViewFilterView);
}

} // namespace vexmoor
