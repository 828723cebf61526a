/*
 * Lists the open network rooms and lets the player join one, refresh the list or go to the window
 * that makes a room. The controller holds the rows and decides what they show, and its view
 * attaches them to the scene when a binder event says so. Rows come from a pool and are matched to
 * rooms by id, so a room keeps its row from one refresh to the next. Initialization has to be
 * called for the first list, and CustomUpdate regularly for the later ones.
 */
#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "engine/scene/Component.h"
#include "frame/binder/View.h"
#include "frame/common/IUpdatable.h"
#include "frame/fsm/StateController.h"
#include "frame/navigation/ISceneNavigation.h"
#include "frame/windows/IWindow.h"
#include "network/rooms/INetworkRooms.h"

#include <map>
#include <string>

namespace vexmoor
{

class IAudioController;
class IMapInfoDataProvider;
class IPoolWrapper;
namespace ui
{
class Button;
class Fader;
class Rect;
class Text;
} // namespace ui

/// One room of the list, with the button that joins it.
class RoomRowView final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    /// Replaces the texts and the join action of the row's last room.
    void Fill(const INetworkRoomInfo& room, Action<> onJoin);
    // Fill leaves this state alone, so a new row needs both calls.
    void SetJoinInteractable(bool interactable);

private:
    void OnCreated() override;

    Handle<ui::Text> _roomName;
    Handle<ui::Text> _mapName;
    Handle<ui::Text> _maxPlayers;
    Handle<ui::Text> _countPlayers;
    Handle<ui::Button> _join;
    Action<> _onJoin;
};

// AttachRoom carries a RoomRowView to the view; the units ending in Pressed come back from its
// buttons.
BOOST_DEFINE_ENUM_CLASS(ERoomSelectorLogicUnit, AttachRoom, CloseButtonPressed, CreateButtonPressed,
                        UpdateButtonPressed, NoRoomsFoundShow, NoRoomsFoundHide, ShowWindow, CloseWindow)

/// The open rooms of the service's lobby, refreshed every two seconds while its scene updates it.
class IRoomSelectorController : public ILogic<ERoomSelectorLogicUnit>, public IWindow, public virtual IUpdatable
{
public:
    /// The first refresh.
    virtual void Initialization() = 0;
    // Closed rooms are left out. The timer is not restarted, so a press on update leaves the next
    // timed refresh where it was.
    virtual void UpdateRooms() = 0;
    // Loads the game scene if the join succeeds.
    virtual void JoinInRoom(const std::string& roomId) = 0;
};

class RoomSelectorController final : public IRoomSelectorController, public Tracked
{
public:
    static constexpr std::string_view RowTemplate = "RoomRow";
    static constexpr float TimerValue = 2;

    RoomSelectorController(INetworkRoomsProvider& rooms, INetworkRoomJoiner<EGameMode>& joiner,
                           IMapInfoDataProvider& maps, IPoolWrapper& pool, IAudioController& audio,
                           IStateController<ELobbyState>& lobbyState, IWindowFSM<ELobbyWindowType>& windows,
                           ISceneNavigation<ESceneType>& navigation);

    void Initialization() override { UpdateRooms(); }
    void UpdateRooms() override;
    void JoinInRoom(const std::string& roomId) override;
    void Show() override { _binder.InvokeEvent(ERoomSelectorLogicUnit::ShowWindow); }
    void Close() override { _binder.InvokeEvent(ERoomSelectorLogicUnit::CloseWindow); }
    void CustomUpdate(float deltaTime) override;

private:
    void BinderInitialize() override;
    void OnLobbyState(ELobbyState state);
    /// Empty for a map that this build does not know.
    std::string MapNameOf(const std::string& mapKey) const;

    INetworkRoomsProvider& _rooms;
    INetworkRoomJoiner<EGameMode>& _joiner;
    IMapInfoDataProvider& _maps;
    IPoolWrapper& _pool;
    IAudioController& _audio;
    IStateController<ELobbyState>& _lobbyState;
    IWindowFSM<ELobbyWindowType>& _windows;
    ISceneNavigation<ESceneType>& _navigation;
    std::map<std::string, INetworkRoomInfo> _listed;
    // One row for a room, by its id; UpdateRooms alone adds and removes entries.
    std::map<std::string, Handle<RoomRowView>> _rows;
    // Starts full, so the first timed refresh comes two seconds after the updates begin.
    float _timer = TimerValue;
};

class RoomSelectorControllerView final : public View<ERoomSelectorLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<GameObject> _content;
    Handle<GameObject> _noRoomsFound;
    Handle<ui::Button> _close;
    Handle<ui::Button> _create;
    Handle<ui::Button> _update;
    Handle<ui::Fader> _fader;
};

} // namespace vexmoor
