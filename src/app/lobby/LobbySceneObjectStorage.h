/*
 * Gives the lobby's installer one place to find the scene's views: ReadFields fills the handles,
 * and LobbyInfrastructure reads them while it joins views, initialises the showcase and builds the
 * scene. The handles are public because that class uses them directly.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

// Declaring the views by name is enough for the handles below and spares whoever includes this
// header all the view headers.
class DrawBalanceView;
class LobbyAvatarInputView;
class LobbyPlayerInfoView;
class LobbyWindowsView;
class MainMenuView;
class MapSelectorControllerView;
class MessageBoxControllerView;
class OfferwallInfoLobbyView;
class OfferwallWindowView;
class RoomCreatorControllerView;
class RoomSelectorControllerView;
class SelectModeView;
class SettingsControlsView;
class SettingsGeneralView;
class SettingsLanguageView;
class SettingsServerView;
class SettingsViewFilterView;

/// The views of the lobby scene, placed once in it.
class LobbySceneObjectStorage final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    // The type is written with vexmoor:: because the member has the same name and would otherwise
    // hide it within the class. OfferwallInfoLobbyView below differs from its member's name and
    // needs no prefix.
    Handle<vexmoor::DrawBalanceView> DrawBalanceView;
    Handle<vexmoor::LobbyAvatarInputView> LobbyAvatarInputView;
    Handle<vexmoor::LobbyPlayerInfoView> LobbyPlayerInfoView;
    Handle<vexmoor::LobbyWindowsView> LobbyWindowsView;
    Handle<vexmoor::MainMenuView> MainMenuView;
    Handle<vexmoor::MapSelectorControllerView> MapSelectorControllerView;
    Handle<vexmoor::MessageBoxControllerView> MessageBoxControllerView;
    Handle<OfferwallInfoLobbyView> OfferwallInfoView;
    Handle<vexmoor::OfferwallWindowView> OfferwallWindowView;
    Handle<vexmoor::RoomCreatorControllerView> RoomCreatorControllerView;
    Handle<vexmoor::RoomSelectorControllerView> RoomSelectorControllerView;
    Handle<vexmoor::SelectModeView> SelectModeView;
    Handle<vexmoor::SettingsControlsView> SettingsControlsView;
    Handle<vexmoor::SettingsGeneralView> SettingsGeneralView;
    Handle<vexmoor::SettingsLanguageView> SettingsLanguageView;
    Handle<vexmoor::SettingsServerView> SettingsServerView;
    Handle<vexmoor::SettingsViewFilterView> SettingsViewFilterView;
    /// The showcase's anchor, under which the skins' models stand.
    Handle<GameObject> LobbyAvatarControllerParent;
};

} // namespace vexmoor
