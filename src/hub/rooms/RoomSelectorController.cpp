/*
 * Keeps a list of pooled rows in step with the rooms that the network reports, and joins the one
 * whose button is pressed. Initialization, CustomUpdate and the update button lead to UpdateRooms,
 * which matches the report by room id with the rows already shown. A row is given its own join
 * action, and a press runs JoinInRoom, which blocks the lobby state until the answer is in.
 * OnLobbyState switches the join buttons of the listed rows with that state.
 */
#include "hub/rooms/RoomSelectorController.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/audio/IAudioController.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hub/start/MapInfoDataProvider.h"

namespace vexmoor
{

VX_COMPONENT(RoomRowView);
VX_COMPONENT(RoomSelectorControllerView);

using Unit = ERoomSelectorLogicUnit;

void RoomRowView::ReadFields(FieldReader& fields)
{
    fields.Require("roomName", _roomName).Require("mapName", _mapName).Require("maxPlayers", _maxPlayers);
    fields.Require("countPlayers", _countPlayers).Require("join", _join);
}

void RoomRowView::OnCreated()
{
    // Reads _onJoin at the press, so Fill can give a pooled row another room's action without a
    // new listener.
    _join->OnClick += {this, [this] { _onJoin(); }};
}

void RoomRowView::Fill(const INetworkRoomInfo& room, Action<> onJoin)
{
    _roomName->SetText(room.RoomName);
    _mapName->SetText(room.MapName);
    _maxPlayers->SetText(fmt::format("{}", room.MaxPlayers));
    _countPlayers->SetText(fmt::format("{}/{}", room.CountPlayers, room.MaxPlayers));
    _onJoin = std::move(onJoin);
}

void RoomRowView::SetJoinInteractable(bool interactable)
{
    _join->SetInteractable(interactable);
}

RoomSelectorController::RoomSelectorController(INetworkRoomsProvider& rooms, INetworkRoomJoiner<EGameMode>& joiner,
                                               IMapInfoDataProvider& maps, IPoolWrapper& pool, IAudioController& audio,
                                               IStateController<ELobbyState>& lobbyState,
                                               IWindowFSM<ELobbyWindowType>& windows,
                                               ISceneNavigation<ESceneType>& navigation)
    : _rooms(rooms), _joiner(joiner), _maps(maps), _pool(pool), _audio(audio), _lobbyState(lobbyState),
      _windows(windows), _navigation(navigation)
{
    lobbyState.Subscribe({this, &RoomSelectorController::OnLobbyState});
}

void RoomSelectorController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::UpdateButtonPressed, [this] {
        _audio.PlayClick();
        UpdateRooms();
    });
    _binder.AddListenerObject(Unit::CreateButtonPressed, [this] {
        _audio.PlayClick();
        _windows.Advance(ELobbyWindowType::RoomCreatorWindow);
    });
    _binder.AddListenerObject(Unit::CloseButtonPressed, [this] {
        _audio.PlayClick();
        _windows.Advance(ELobbyWindowType::MainMenu);
    });
}

// Drops old rows first, then refills or adds. With rows for a and b and a report of b, c and a
// closed d, a's row goes back to the pool, b's gets new texts, c gets a new row and d stays out.
void RoomSelectorController::UpdateRooms()
{
    std::vector<INetworkRoomInfo> shown = _rooms.GetRooms();
    // A room that has closed is treated like one that is gone: its row is removed below.
    std::erase_if(shown, [](const INetworkRoomInfo& room) { return room.RoomIsClosed; });

    std::erase_if(_rows, [&](const auto& row) {
        if (std::ranges::find(shown, row.first, &INetworkRoomInfo::Id) != shown.end())
            return false;
        // An empty handle has no object to give back, but its entry is still dropped.
        if (row.second)
            _pool.Despawn(row.second->Object());
        _listed.erase(row.first);
        return true;
    });
    _binder.InvokeEvent(shown.empty() ? Unit::NoRoomsFoundShow : Unit::NoRoomsFoundHide);

    // OnLobbyState reaches only rows that are already listed, so a new row has to take the current
    // state here.
    const bool canJoin = _lobbyState.GetState() == ELobbyState::Normal;
    for (INetworkRoomInfo& room : shown)
    {
        room.MapName = MapNameOf(room.MapKey);
        // The id is copied, as room belongs to a local list that ends with this call.
        Action<> join{this, [this, id = room.Id] { JoinInRoom(id); }};
        if (const auto row = _rows.find(room.Id); row != _rows.end())
        {
            row->second->Fill(room, std::move(join));
            _listed[room.Id] = std::move(room);
            continue;
        }
        auto& row = _pool.SpawnView<RoomRowView>(RowTemplate);
        row.Fill(room, std::move(join));
        row.SetJoinInteractable(canJoin);
        _binder.InvokeEvent(Unit::AttachRoom, row);
        // Entered before room is moved from, because the key is read from it.
        _rows.emplace(room.Id, Handle(&row));
        _listed[room.Id] = std::move(room);
    }
}

std::string RoomSelectorController::MapNameOf(const std::string& mapKey) const
{
    const std::optional<EMapType> map = EnumFromName<EMapType>(mapKey);
    if (!map)
        return {};
    // A valid EMapType can still be absent from the provider, so its keys are searched before the
    // info is asked for.
    const auto keys = _maps.GetAllMapsKeys();
    return std::ranges::find(keys, *map) == keys.end() ? std::string() : _maps.GetMapInfo(*map).Name;
}

void RoomSelectorController::JoinInRoom(const std::string& roomId)
{
    _audio.PlayClick();
    _lobbyState.Advance(ELobbyState::Blocked);
    _joiner.JoinToRoom(roomId, {this, [this](bool joined) {
                                    if (joined)
                                        _navigation.LoadSceneAsync(ESceneType::Game);
                                    // Reached after success and failure alike, so a failed join
                                    // leaves the list usable for another try.
                                    _lobbyState.Advance(ELobbyState::Normal);
                                }});
}

void RoomSelectorController::CustomUpdate(float deltaTime)
{
    // The refresh comes on the first frame that takes the timer to 0 or below: with frames of 0.3
    // s that is the 7th, at 2.1 s. The timer then starts from 2 again, and the 0.1 s over is not
    // carried along.
    _timer -= deltaTime;
    if (_timer > 0)
        return;
    UpdateRooms();
    _timer = TimerValue;
}

void RoomSelectorController::OnLobbyState(ELobbyState state)
{
    for (const auto& [id, row] : _rows)
        if (row)
            row->SetJoinInteractable(state == ELobbyState::Normal);
}

void RoomSelectorControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("content", _content).Require("noRoomsFound", _noRoomsFound).Require("close", _close);
    fields.Require("create", _create).Require("update", _update).Require("fader", _fader);
}

void RoomSelectorControllerView::BinderInitialize()
{
    _close->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
    _create->OnClick += _binder.Invoker(Unit::CreateButtonPressed);
    _update->OnClick += _binder.Invoker(Unit::UpdateButtonPressed);
    _binder.AddListenerObject(Unit::AttachRoom, [this](RoomRowView& row) {
        ui::Rect::Of(row.Object()).AttachTo(*_content);
        // The local scale is relative to the parent, so it is set to 1 once the row lies under the
        // content.
        row.Object().SetLocalScale(Vector3(1));
    });
    _binder.AddListenerObject(Unit::NoRoomsFoundShow, [this] { _noRoomsFound->SetActive(true); });
    _binder.AddListenerObject(Unit::NoRoomsFoundHide, [this] { _noRoomsFound->SetActive(false); });
    _binder.AddListenerObject(Unit::ShowWindow, &*_fader, &ui::Fader::Show);
    _binder.AddListenerObject(Unit::CloseWindow, &*_fader, &ui::Fader::Hide);
}

} // namespace vexmoor
