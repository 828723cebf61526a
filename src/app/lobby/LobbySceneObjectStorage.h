#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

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

    Handle<DrawBalanceView> BalanceView;
    Handle<LobbyAvatarInputView> AvatarInputView;
    /// The showcase's anchor, under which the skins' models stand.
    Handle<GameObject> AvatarParent;
    Handle<LobbyPlayerInfoView> PlayerInfoView;
    Handle<LobbyWindowsView> WindowsView;
    Handle<vexmoor::MainMenuView> MainMenuView;
    Handle<MapSelectorControllerView> MapSelectorView;
    Handle<MessageBoxControllerView> MessageBoxView;
    Handle<OfferwallInfoLobbyView> OfferwallInfoView;
    Handle<OfferwallWindowView> OfferwallWindow;
    Handle<RoomCreatorControllerView> RoomCreatorView;
    Handle<RoomSelectorControllerView> RoomSelectorView;
    Handle<vexmoor::SelectModeView> SelectModeView;
    Handle<SettingsControlsView> ControlsView;
    Handle<SettingsGeneralView> GeneralView;
    Handle<SettingsLanguageView> LanguageView;
    Handle<SettingsServerView> ServerView;
    Handle<SettingsViewFilterView> ViewFilterView;
};

} // namespace vexmoor
