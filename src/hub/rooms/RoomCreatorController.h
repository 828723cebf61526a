/*
 * Splits the making of a room between a window and a builder. The window's controller keeps the
 * chosen mode and talks to its view through binder events, while the builder makes the network
 * request and handles its result. They meet in one callback: Build hands it over through
 * SetOnCreateRoom, and until then a press on create does not reach the builder. The constructors
 * keep their arguments as references, so the injected services have to outlive both objects.
 */
#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/binder/View.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/fsm/StateController.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IAudioController;
class IMapSelector;
class IMessageBox;
class ITranslator;
class IABTestLandingAreaTime;
class SharedData;
// A scoped enum has int as its underlying type unless another is named, so it can be declared
// without its values. A definition with another type would not match this line.
enum class EConfigProperty;
template <class T> class IConfigsProvider;
template <class T> class INetworkRoomCreator;
template <class T> class ISceneNavigation;
namespace ui
{
class Button;
class Fader;
class InputField;
class Text;
} // namespace ui

// The units ending in Pressed go from the view to the controller; the others go from the
// controller to the view.
BOOST_DEFINE_ENUM_CLASS(ERoomCreatorLogicUnit, CreateRoomButtonPressed, CloseButtonPressed, SetCurrentModeText,
                        CreateRoomButtonSetState, InputFieldSetState, DeathmatchButtonSetState, SurvivalButtonSetState,
                        ShowWindow, CloseWindow, DeathmatchButtonPressed, SurvivalButtonPressed, SetTranslator,
                        Retranslate)

/// A new room's name and mode; the map comes from the map selector beside it.
class IRoomCreatorController : public ILogic<ERoomCreatorLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// Replaces the earlier callback.
    virtual void SetOnCreateRoom(Action<const std::string&, EGameMode> onCreateRoom) = 0;
};

class RoomCreatorController final : public IRoomCreatorController, public Tracked
{
public:
    RoomCreatorController(ITranslator& translator, IStateController<ELobbyState>& lobbyState,
                          IWindowFSM<ELobbyWindowType>& windows, IAudioController& audio);

    void SetOnCreateRoom(Action<const std::string&, EGameMode> onCreateRoom) override
    {
        _onCreateRoom = std::move(onCreateRoom);
    }
    void Show() override;
    void Close() override { _binder.InvokeEvent(ERoomCreatorLogicUnit::CloseWindow); }
    void Dispose() override;

private:
    void BinderInitialize() override;
    // Keeps the mode for the next room and tells the view; no room is made yet.
    void ChooseMode(EGameMode mode);
    // Sends nothing for a mode other than Deathmatch and Survival, as the window has no button for
    // it.
    void SendModeButtonStates();
    void OnLobbyState(ELobbyState state);

    ITranslator& _translator;
    IStateController<ELobbyState>& _lobbyState;
    IWindowFSM<ELobbyWindowType>& _windows;
    IAudioController& _audio;
    Action<const std::string&, EGameMode> _onCreateRoom;
    // Holds until a mode button is pressed, so a room can be made without picking a mode.
    EGameMode _mode = EGameMode::Deathmatch;
};

class RoomCreatorControllerView final : public View<ERoomCreatorLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void ShowModeText();

    Handle<ui::InputField> _roomName;
    Handle<ui::Button> _close;
    Handle<ui::Button> _deathmatch;
    Handle<ui::Button> _survival;
    Handle<ui::Button> _create;
    Handle<ui::Text> _currentMode;
    Handle<ui::Fader> _fader;
    // Not owned; null until SetTranslator arrives, which ShowModeText checks for.
    const ITranslator* _translator = nullptr;
    // Empty until a mode button has been pressed; kept so that a new language can rebuild the
    // text.
    std::string _modeName;
};

/// Makes the room that the creator asks for, on the selected map, and goes into it.
class IRoomCreatorControllerBuilder
{
public:
    virtual ~IRoomCreatorControllerBuilder() = default;
    virtual void Build() = 0;
};

class RoomCreatorControllerBuilder final : public IRoomCreatorControllerBuilder, public Tracked
{
public:
    RoomCreatorControllerBuilder(IRoomCreatorController& creator, IStateController<ELobbyState>& lobbyState,
                                 IMapSelector& mapSelector, IConfigsProvider<EConfigProperty>& config,
                                 SharedData& sharedData, IABTestLandingAreaTime& landingTest,
                                 INetworkRoomCreator<EGameMode>& rooms, ISceneNavigation<ESceneType>& navigation,
                                 IMessageBox& messageBox, ITranslator& translator)
        : _creator(creator), _lobbyState(lobbyState), _mapSelector(mapSelector), _config(config),
          _sharedData(sharedData), _landingTest(landingTest), _rooms(rooms), _navigation(navigation),
          _messageBox(messageBox), _translator(translator)
    {
    }

    void Build() override;

private:
    void CreateRoom(const std::string& roomName, EGameMode mode);
    // The scene is picked when the request starts and travels with its callback.
    void OnRoomResult(bool joined, ESceneType scene);

    IRoomCreatorController& _creator;
    IStateController<ELobbyState>& _lobbyState;
    IMapSelector& _mapSelector;
    IConfigsProvider<EConfigProperty>& _config;
    SharedData& _sharedData;
    IABTestLandingAreaTime& _landingTest;
    INetworkRoomCreator<EGameMode>& _rooms;
    ISceneNavigation<ESceneType>& _navigation;
    IMessageBox& _messageBox;
    ITranslator& _translator;
};

} // namespace vexmoor
