/*
 * Feeds the radar view with positions worked out around the local player. Initialize stores the
 * player and the map corners and sends the zoom; Show creates points for the present characters
 * and listens for later arrivals and departures, and Close reverses that. Each CustomUpdate then
 * sends the point offsets, the player's place on the map and, when it is showing, the death area.
 * Values leave here as fractions, so the view alone deals with its window size.
 */
#include "hud/radar/RadarController.h"

#include "contracts/battle/IDeathAreaController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hud/IHudController.h"
#include "frame/container/Container.h"
#include "hud/radar/MapPointView.h"

namespace vexmoor
{

using Unit = ERadarLogicUnit;

RadarController::RadarController(ICharactersStorage& characters, IPoolWrapper& pool, IHudController& hud,
                                 IWindowFSM<EGameWindowType>& windowFsm, Container& container)
    : _characters(characters), _hud(hud), _windowFsm(windowFsm),
      _deathArea(container.TryResolve<IDeathAreaController>()), _radarCharacterPoints(pool)
{
}

void RadarController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OnClickRadar, [this] { _windowFsm.Advance(EGameWindowType::FullScreenMap); });
}

void RadarController::Initialize(IPlayer& player, Vector3 northEast, Vector3 southWest)
{
    _player = &player;
    _northEast = northEast;
    _southWest = southWest;
    if (_deathArea)
        _deathArea->OnChangeShow += {this, &RadarController::OnChangeDeathAreaShow};
    // The share of the map that fits in the window, which spans two radii. On a map 600 units wide
    // this is 150 / 600 = 0.25. The corners must differ in both x and z, as the spans are
    // divisors.
    _binder.InvokeEvent(Unit::SetMapSize,
                        Vector2(2 * Radius / (northEast.x - southWest.x), 2 * Radius / (northEast.z - southWest.z)));
}

void RadarController::Show()
{
    if (_isShow)
        return;
    // Characters already present raise no add event, so they get their points here. The local
    // player is left out, having a marker of its own; with no player set, everyone gets a point.
    for (ICharacter* character : _characters.GetCharacters())
        if (!_player || character->Id() != _player->Id())
            AddPoint(*character);
    _characters.OnAddCharacter += {this, &RadarController::AddPoint};
    _characters.OnRemoveCharacter += {this, &RadarController::RemovePoint};
    // Changes made while the radar was closed were ignored, so the current state is sent on
    // opening.
    _binder.InvokeEvent(Unit::SetDeathAreaEnable, _deathArea && _deathArea->IsShow());
    _hud.SetElementState(EHudControllerElement::Radar, true);
    _isShow = true;
}

void RadarController::Close()
{
    if (!_isShow)
        return;
    _radarCharacterPoints.RemoveAll();
    _characters.OnAddCharacter -= {this, &RadarController::AddPoint};
    _characters.OnRemoveCharacter -= {this, &RadarController::RemovePoint};
    _hud.SetElementState(EHudControllerElement::Radar, false);
    _isShow = false;
}

void RadarController::AddPoint(ICharacter& character)
{
    if (_player && character.Id() == _player->Id())
        return;
    // With the pool spent, the character goes without a point.
    if (MapPointView* point = _radarCharacterPoints.Add(character))
        _binder.InvokeEvent(Unit::Add, *point);
}

void RadarController::RemovePoint(ICharacter& character)
{
    _radarCharacterPoints.Remove(character);
}

void RadarController::OnChangeDeathAreaShow(bool /*isShow*/)
{
    // Needs no null check, as the subscription exists only when there is a death area.
    if (_isShow)
        _binder.InvokeEvent(Unit::SetDeathAreaEnable, _deathArea->IsShow());
}

void RadarController::CustomUpdate(float /*deltaTime*/)
{
    if (!_player)
        return;
    const Vector3 position = _player->Position();
    GatherPoints(position);
    _binder.InvokeEvent(Unit::SetPointsData, _radarPointsData);

    const Vector3 span = _northEast - _southWest;
    // Packs two things in one vector: x and y are the player's place on the map from 0 to 1, and z
    // is the heading. With corners at -300 and 300, a player at x = 150 gives 450 / 600 = 0.75.
    _binder.InvokeEvent(Unit::SetRadarPosition,
                        Vector3((position.x - _southWest.x) / span.x, (position.z - _southWest.z) / span.z,
                                _player->Model().Rotation().y));
    if (_deathArea && _deathArea->IsShow())
    {
        const Vector3 centre = _deathArea->Position();
        // The centre is an offset from the player in radii, and z is the diameter in radii. A
        // circle 150 units across therefore gives z = 2.
        _binder.InvokeEvent(Unit::SetDeathArea,
                            Vector3((centre.x - position.x) / Radius, (centre.z - position.z) / Radius,
                                    _deathArea->Diameter() / Radius));
    }
}

void RadarController::GatherPoints(Vector3 playerPosition)
{
    // The lists are cleared and refilled rather than rebuilt, so their storage is reused from
    // update to update.
    _radarPointsData.ShowedPoints.clear();
    _radarPointsData.HiddenPoints.clear();
    const auto inside = [](float value, float centre) { return value > centre - Radius && value < centre + Radius; };
    for (const auto& [character, point] : _radarCharacterPoints.All())
    {
        // A dead character's point keeps its place while it fades.
        if (!point || !character->Model().IsLive())
            continue;
        const Vector3 position = character->Position();
        // The test is a square, not a circle, and excludes its edge. With the player at x = 100, a
        // character at x = 130 gets offset 30 / 75 = 0.4, while one at x = 175 is hidden.
        if (inside(position.x, playerPosition.x) && inside(position.z, playerPosition.z))
            _radarPointsData.ShowedPoints.emplace_back(point.Get(), Vector2((position.x - playerPosition.x) / Radius,
                                                                            (position.z - playerPosition.z) / Radius));
        else
            _radarPointsData.HiddenPoints.push_back(point.Get());
    }
}

void RadarController::Dispose()
{
    // Points are disconnected but not returned to the pool; that happens in Close.
    if (_isShow)
        _radarCharacterPoints.UnwireAll();
    _characters.OnAddCharacter -= {this, &RadarController::AddPoint};
    _characters.OnRemoveCharacter -= {this, &RadarController::RemovePoint};
    if (_deathArea)
        _deathArea->OnChangeShow -= {this, &RadarController::OnChangeDeathAreaShow};
}

} // namespace vexmoor
