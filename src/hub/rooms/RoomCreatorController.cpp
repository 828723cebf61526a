/*
 * Takes a room name and a mode from the player and turns them into a network room. A press on
 * create carries the name from the view to the controller, which adds its mode and calls the
 * callback that the builder set in Build. The builder then blocks the lobby, requests the room and
 * waits for the answer: success loads the mode's scene, failure shows a message and leads to the
 * login. The lobby state links the two, as the builder advances it and the controller, subscribed
 * to it, switches the view's controls.
 */
#include "hub/rooms/RoomCreatorController.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/audio/IAudioController.h"
#include "frame/config/RoomSize.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/navigation/ISceneNavigation.h"
#include "frame/profile/SharedData.h"
#include "hub/rooms/MapSelectorController.h"
#include "network/rooms/INetworkRooms.h"
#include "services/abtests/IABTests.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

VX_COMPONENT(RoomCreatorControllerView);

using Unit = ERoomCreatorLogicUnit;

RoomCreatorController::RoomCreatorController(ITranslator& translator, IStateController<ELobbyState>& lobbyState,
                                             IWindowFSM<ELobbyWindowType>& windows, IAudioController& audio)
    : _translator(translator), _lobbyState(lobbyState), _windows(windows), _audio(audio)
{
    // The mode text has a translated part, so the view has to build it again in the new language.
    translator.OnLanguageChange += {this, [this] { _binder.InvokeEvent(Unit::Retranslate); }};
    lobbyState.Subscribe({this, &RoomCreatorController::OnLobbyState});
}

void RoomCreatorController::BinderInitialize()
{
    _binder.InvokeEvent(Unit::SetTranslator, _translator);
    _binder.AddListenerObject(Unit::DeathmatchButtonPressed, [this] { ChooseMode(EGameMode::Deathmatch); });
    _binder.AddListenerObject(Unit::SurvivalButtonPressed, [this] { ChooseMode(EGameMode::Survival); });
    _binder.AddListenerObject(Unit::CreateRoomButtonPressed, [this](const std::string& roomName) {
        // The name comes with the event, the mode from the last ChooseMode or from the Deathmatch
        // default.
        _onCreateRoom(roomName, _mode);
        _audio.PlayClick();
    });
    _binder.AddListenerObject(Unit::CloseButtonPressed, [this] {
        _audio.PlayClick();
        _windows.Advance(ELobbyWindowType::RoomSelectorWindow);
    });
}

void RoomCreatorController::Show()
{
    _binder.InvokeEvent(Unit::ShowWindow);
    SendModeButtonStates();
}

void RoomCreatorController::Dispose()
{
    _translator.OnLanguageChange.RemoveAll(this);
}

void RoomCreatorController::ChooseMode(EGameMode mode)
{
    _audio.PlayClick();
    _mode = mode;
    _binder.InvokeEvent(Unit::SetCurrentModeText, EnumName(mode));
    SendModeButtonStates();
}

void RoomCreatorController::SendModeButtonStates()
{
    // The button of the chosen mode is the one that cannot be pressed.
    if (_mode != EGameMode::Deathmatch && _mode != EGameMode::Survival)
        return;
    // With Survival chosen, the Deathmatch button gets true and the Survival button false.
    _binder.InvokeEvent(Unit::DeathmatchButtonSetState, _mode == EGameMode::Survival);
    _binder.InvokeEvent(Unit::SurvivalButtonSetState, _mode == EGameMode::Deathmatch);
}

// Any state but Normal turns these four controls off. The close button is not among them, so it is
// not touched here.
void RoomCreatorController::OnLobbyState(ELobbyState state)
{
    const bool isFree = state == ELobbyState::Normal;
    for (const Unit unit : {Unit::CreateRoomButtonSetState, Unit::InputFieldSetState, Unit::DeathmatchButtonSetState,
                            Unit::SurvivalButtonSetState})
        _binder.InvokeEvent(unit, isFree);
}

void RoomCreatorControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("roomName", _roomName).Require("close", _close).Require("deathmatch", _deathmatch);
    fields.Require("survival", _survival).Require("create", _create).Require("currentMode", _currentMode);
    fields.Require("fader", _fader);
}

void RoomCreatorControllerView::OnCreated()
{
    // Filled in when the view is created and not at each ShowWindow, so a name that the player
    // typed is not replaced when the window opens again.
    _roomName->SetText(RandomRoomName(GetEngine().GetRandom()));
}

void RoomCreatorControllerView::BinderInitialize()
{
    _close->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
    _deathmatch->OnClick += _binder.Invoker(Unit::DeathmatchButtonPressed);
    _survival->OnClick += _binder.Invoker(Unit::SurvivalButtonPressed);
    // The text is read at the press, so it includes the player's edits.
    _create->OnClick += {this, [this] { _binder.InvokeEvent(Unit::CreateRoomButtonPressed, _roomName->GetText()); }};
    _binder.AddListenerObject(Unit::SetTranslator, [this](ITranslator& translator) { _translator = &translator; });
    _binder.AddListenerObject(Unit::SetCurrentModeText, [this](const std::string& modeName) {
        _modeName = modeName;
        ShowModeText();
    });
    _binder.AddListenerObject(Unit::Retranslate, this, &RoomCreatorControllerView::ShowModeText);
    // The parameter refers to a Handle member of the view, so the inner lambda's capture stays
    // valid after this helper has returned. A local handle passed here would leave it dangling.
    const auto interactable = [this](Unit unit, auto& control) {
        _binder.AddListenerObject(unit, [&control](bool on) { control->SetInteractable(on); });
    };
    interactable(Unit::CreateRoomButtonSetState, _create);
    interactable(Unit::InputFieldSetState, _roomName);
    interactable(Unit::DeathmatchButtonSetState, _deathmatch);
    interactable(Unit::SurvivalButtonSetState, _survival);
    // Binds to the object that the handle points to at this moment, so ReadFields must have filled
    // _fader before.
    _binder.AddListenerObject(Unit::ShowWindow, &*_fader, &ui::Fader::Show);
    _binder.AddListenerObject(Unit::CloseWindow, &*_fader, &ui::Fader::Hide);
}

void RoomCreatorControllerView::ShowModeText()
{
    // A Retranslate can come before a mode has been picked; the text is then left as it is.
    if (_translator && !_modeName.empty())
        _currentMode->SetText(_translator->Get("GAME_MODE") + _modeName);
}

void RoomCreatorControllerBuilder::Build()
{
    _creator.SetOnCreateRoom({this, &RoomCreatorControllerBuilder::CreateRoom});
}

void RoomCreatorControllerBuilder::CreateRoom(const std::string& roomName, EGameMode mode)
{
    // Polygon has a scene of its own; the other modes share Game.
    const ESceneType scene = mode == EGameMode::Polygon ? ESceneType::Polygon : ESceneType::Game;
    // Blocked before the request goes out, so that the create button is off while the answer is
    // awaited and a second press does not ask for another room.
    _lobbyState.Advance(ELobbyState::Blocked);
    // The map goes out as its EMapType name, the form that the room selector's MapNameOf parses.
    _rooms.CreateJoinRoom(roomName, EnumName(_mapSelector.GetCurrentMapKey()), RoomSize(_config, mode), mode,
                          _sharedData.PlayerDangerInternal, _landingTest.GroupId(),
                          {this, [this, scene](bool joined) { OnRoomResult(joined, scene); }});
}

void RoomCreatorControllerBuilder::OnRoomResult(bool joined, ESceneType scene)
{
    if (joined)
        return _navigation.LoadSceneAsync(scene);
    // The lobby stays blocked: the only way on is back through the login.
    _messageBox.ShowMessage(_translator.Get("ERROR"), _translator.Get("CONNECTION_FAILED"),
                            {this, [this] { _navigation.LoadScene(ESceneType::Login); }}, _translator.Get("OK"));
}

} // namespace vexmoor
