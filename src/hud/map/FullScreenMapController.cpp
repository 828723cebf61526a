/*
 * Drives the full-screen map: it turns world positions into fractions of the map picture and sends
 * them to the view through the binder. Initialize() supplies the player and the map's corners and
 * starts following the characters' comings and goings. Show() and Close() switch the map, and
 * CustomUpdate() sends positions only while it is open. Zoom travels the other way, from the
 * view's events into the scales sent back and the battle statistics.
 */
#include "hud/map/FullScreenMapController.h"

#include "contracts/battle/IDeathAreaController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "frame/audio/IAudioController.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/container/Container.h"
#include "frame/windows/IWindow.h"
#include "hud/radar/MapPointView.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

using Unit = EFullScreenMapLogicUnit;

FullScreenMapController::FullScreenMapController(ICharactersStorage& characters, IPoolWrapper& pool,
                                                 IWindowFSM<EGameWindowType>& windowFsm, IAnalyticsEvents& analytics,
                                                 IConfigsProvider<EConfigProperty>& configs, Container& container,
                                                 IAudioController& audio)
    : _characters(characters), _windowFsm(windowFsm), _audio(audio), _analytics(analytics),
      _deathArea(container.TryResolve<IDeathAreaController>()), _radarPoints(pool)
{
    // A debug build sees everybody.
    const bool isDebugBuild = configs.GetBooleanValue(EConfigProperty::IsDebugBuild);
    // Both debug radii are 1000, so in a debug build every point that is active is also drawn as
    // shown.
    _radiusView = isDebugBuild ? RadiusViewDebugMode : RadiusViewRelease;
    _radiusShot = isDebugBuild ? RadiusShotDebugMode : RadiusShotRelease;
}

void FullScreenMapController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ButtonClosePressed, [this] {
        _audio.PlayClick();
        // The button only asks the window state machine to move on; the map itself is hidden by
        // Close().
        _windowFsm.Advance(EGameWindowType::NothingWindow);
    });
    _binder.AddListenerObject(Unit::ButtonLocationPressed, [this] {
        _audio.PlayClick();
        FocusOnPlayer();
    });
    _binder.AddListenerObject(Unit::ButtonZoomPressed, [this] { _audio.PlayClick(); });
    _binder.AddListenerObject(Unit::OnZoomChanging, this, &FullScreenMapController::OnZoomChanging);
    _binder.AddListenerObject(Unit::OnZoomChanged, this, &FullScreenMapController::OnZoomChanged);
}

void FullScreenMapController::Initialize(IPlayer& player, Vector3 northEast, Vector3 southWest)
{
    // Set before the loop, because AddPoint() compares each character's id with the player's.
    _player = &player;
    _northEast = northEast;
    _southWest = southWest;
    _rectMap = northEast - southWest;
    for (ICharacter* character : _characters.GetCharacters())
        AddPoint(*character);
    _characters.OnAddCharacter += {this, &FullScreenMapController::AddPoint};
    _characters.OnRemoveCharacter += {this, &FullScreenMapController::RemovePoint};
    if (_deathArea)
        _deathArea->OnChangeShow += {this, &FullScreenMapController::OnChangeDeathAreaShow};
    // Packed as lowest, highest and starting zoom: 1, 5 and 1.
    _binder.InvokeEvent(Unit::ZoomInitialize, Vector3(MinZoom, MaxZoom, MinZoom));
}

void FullScreenMapController::AddPoint(ICharacter& character)
{
    // The player has a marker of its own in the view, moved by SetSelfPosition.
    if (character.Id() == _player->Id())
        return;
    if (MapPointView* point = _radarPoints.Add(character))
        _binder.InvokeEvent(Unit::AddPoint, *point);
}

void FullScreenMapController::RemovePoint(ICharacter& character)
{
    _radarPoints.Remove(character);
}

Vector2 FullScreenMapController::MapPointOf(Vector3 world) const
{
    // World x and z become the picture's x and y; height is dropped. With corners at -500 and 500
    // on both axes, world (250, 0) in x and z gives (0.75, 0.5). A place beyond the corners falls
    // outside 0 to 1.
    return {(world.x - _southWest.x) / _rectMap.x, (world.z - _southWest.z) / _rectMap.z};
}

void FullScreenMapController::FocusOnPlayer()
{
    if (_player)
        _binder.InvokeEvent(Unit::SetFocusOnPoint, Vector3(MapPointOf(_player->Position()), 0));
}

void FullScreenMapController::Show()
{
    // A repeated call returns here, so one opening is counted once in the statistics.
    if (_isMapShow)
        return;
    _binder.InvokeEvent(Unit::Show);
    FocusOnPlayer();
    // Changes that came while the map was closed were not passed on, so the present state is sent
    // at each opening.
    _binder.InvokeEvent(Unit::SetDeathAreaEnable, _deathArea && _deathArea->IsShow());
    _isMapShow = true;
    _analytics.AnalyticsBattleFinishController().AddMapOpen(1);
}

void FullScreenMapController::Close()
{
    if (!_isMapShow)
        return;
    _binder.InvokeEvent(Unit::Close);
    _isMapShow = false;
}

void FullScreenMapController::OnChangeDeathAreaShow(bool /*isShow*/)
{
    // The subscription is made only when there is a death area, so the pointer needs no test here.
    if (_isMapShow)
        _binder.InvokeEvent(Unit::SetDeathAreaEnable, _deathArea->IsShow());
}

void FullScreenMapController::CustomUpdate(float /*deltaTime*/)
{
    if (!_isMapShow || !_player)
        return;
    const Vector3 p = _player->Position();
    // Tests a square around the player, not a circle: with a radius of 75, a character 70 away on
    // both x and z counts as within.
    const auto within = [&p](Vector3 c, float radius) {
        return std::abs(c.x - p.x) < radius && std::abs(c.z - p.z) < radius;
    };
    for (const auto& [character, point] : _radarPoints.All())
    {
        // A dead character's point keeps its place while it fades.
        if (!point || !character->Model().IsLive())
            continue;
        const Vector3 c = character->Position();
        // Those a little farther off are drawn in the hidden colour, so only their shots blink.
        const bool isNear = within(c, _radiusShot);
        point->SetActive(isNear);
        if (!isNear)
            continue;
        // In a release build, a character 100 away along x and 20 along z is inside 150 but not
        // 75, so its point is active but not shown.
        point->SetShow(within(c, _radiusView));
        _binder.InvokeEvent(Unit::SetPointPosition, MapPointPosition{point.Get(), MapPointOf(c)});
    }

    if (_deathArea && _deathArea->IsShow())
    {
        const Vector3 a = _deathArea->Position();
        // Radius carries the scaled diameter, which the view uses as the circle's full width: a
        // diameter of 100 on a map 1000 wide gives about 0.114. The angle comes from the slope
        // alone, so offsets of (10, 10) and (-10, -10) both give 45 degrees; a line looks the same
        // turned by 180.
        _binder.InvokeEvent(Unit::SetDeathArea,
                            DeathAreaInfo{.Position = MapPointOf(a),
                                          .Radius = _deathArea->Diameter() * RatioDeathAreaRadius / _rectMap.x,
                                          .DirectionAngle = glm::degrees(std::atan((p.z - a.z) / (p.x - a.x))),
                                          .DirectionLength = Length(p - a) / _rectMap.x,
                                          .DirectionPosition = MapPointOf((p + a) * 0.5f)});
    }
    // The third component is no position but the player's turn about the vertical axis.
    _binder.InvokeEvent(Unit::SetSelfPosition, Vector3(MapPointOf(p), _player->Model().Rotation().y));
}

void FullScreenMapController::OnZoomChanging(float zoom)
{
    // The points are children of the scaled map, so the inverse scale keeps their size on screen:
    // at zoom 4 each is scaled by 0.25. The zoom must not be zero, which the slider's range of 1
    // to 5 keeps to.
    for (const auto& [character, point] : _radarPoints.All())
        if (point)
            point->SetScale(1 / zoom);
    _binder.InvokeEvent(Unit::SetMapScale, zoom);
    _binder.InvokeEvent(Unit::SetPointScale, 1 / zoom);
}

void FullScreenMapController::OnZoomChanged(float zoom)
{
    // Letting go of the slider where it was before counts as neither zooming in nor out.
    if (zoom == _previousMapScale)
        return;
    auto& collector = _analytics.AnalyticsBattleFinishController();
    if (zoom > _previousMapScale)
        collector.AddMapZoomIn(1);
    else
        collector.AddMapZoomOut(1);
    _previousMapScale = zoom;
}

void FullScreenMapController::Dispose()
{
    // Undoes what Initialize() set up; the death area is tested again because it may be absent.
    _radarPoints.UnwireAll();
    _characters.OnAddCharacter -= {this, &FullScreenMapController::AddPoint};
    _characters.OnRemoveCharacter -= {this, &FullScreenMapController::RemovePoint};
    if (_deathArea)
        _deathArea->OnChangeShow -= {this, &FullScreenMapController::OnChangeDeathAreaShow};
}

} // namespace vexmoor
