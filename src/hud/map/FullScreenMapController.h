#pragma once

#include "contracts/hud/EGameWindowType.h"
#include "engine/core/Handle.h"
#include "frame/common/GameEnums.h"
#include "hud/map/IFullScreenMap.h"
#include "hud/radar/MapPoints.h"

namespace vexmoor
{

class Container;
class IAnalyticsEvents;
class IAudioController;
class ICharacter;
class ICharactersStorage;
class IDeathAreaController;
class MapPointView;
enum class EConfigProperty;
template <class T> class IConfigsProvider;
template <class T> class IWindowFSM;

/// The death area as the map draws it: the circle, and the line from the player to its centre. Points and lengths
/// are fractions of the map picture.
struct DeathAreaInfo
{
    Vector2 Position;
    float Radius = 0;
    /// Degrees, -90 to 90.
    float DirectionAngle = 0;
    float DirectionLength = 0;
    Vector2 DirectionPosition;
};

/// A point and where it goes on the map.
struct MapPointPosition
{
    MapPointView* Point = nullptr;
    Vector2 Position;
};

class FullScreenMapController final : public IFullScreenMap, public Tracked
{
public:
    static constexpr float MinZoom = 1;
    static constexpr float MaxZoom = 5;
    static constexpr float RadiusViewRelease = 75;
    static constexpr float RadiusShotRelease = 150;
    static constexpr float RadiusViewDebugMode = 1000;
    static constexpr float RadiusShotDebugMode = 1000;
    /// The circle picture is drawn this much larger than the death area.
    static constexpr float RatioDeathAreaRadius = 1.1377778f;

    FullScreenMapController(ICharactersStorage& characters, IPoolWrapper& pool, IWindowFSM<EGameWindowType>& windowFsm,
                            IAnalyticsEvents& analytics, IConfigsProvider<EConfigProperty>& configs,
                            Container& container, IAudioController& audio);

    void Initialize(IPlayer& player, Vector3 northEast, Vector3 southWest) override;
    void Show() override;
    void Close() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void AddPoint(ICharacter& character);
    void RemovePoint(ICharacter& character);
    void OnChangeDeathAreaShow(bool isShow);
    void OnZoomChanging(float zoom);
    void OnZoomChanged(float zoom);
    Vector2 MapPointOf(Vector3 world) const;
    void FocusOnPlayer();

    ICharactersStorage& _characters;
    IWindowFSM<EGameWindowType>& _windowFsm;
    IAudioController& _audio;
    IAnalyticsEvents& _analytics;
    /// Only Survival has one.
    IDeathAreaController* _deathArea;
    float _radiusView;
    float _radiusShot;
    MapPoints _radarPoints;
    bool _isMapShow = false;
    float _previousMapScale = 1;
    IPlayer* _player = nullptr;
    Vector3 _northEast{};
    Vector3 _southWest{};
    Vector3 _rectMap{1, 1, 1};
};

} // namespace vexmoor
