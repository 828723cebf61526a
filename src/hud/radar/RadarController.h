#pragma once

#include "contracts/hud/EGameWindowType.h"
#include "engine/core/Handle.h"
#include "hud/radar/IRadar.h"
#include "hud/radar/MapPoints.h"

namespace vexmoor
{

class Container;
class ICharacter;
class ICharactersStorage;
class IDeathAreaController;
class IHudController;
class IPoolWrapper;
class MapPointView;
template <class T> class IWindowFSM;

/// The points of one frame: those inside the radar with their offsets from its centre (-1 to 1), and the others.
struct RadarPointsData
{
    std::vector<std::pair<MapPointView*, Vector2>> ShowedPoints;
    std::vector<MapPointView*> HiddenPoints;
};

class RadarController final : public IRadar, public Tracked
{
public:
    /// World units from the player to the radar's edge.
    static constexpr float Radius = 75;

    RadarController(ICharactersStorage& characters, IPoolWrapper& pool, IHudController& hud,
                    IWindowFSM<EGameWindowType>& windowFsm, Container& container);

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
    void GatherPoints(Vector3 playerPosition);

    ICharactersStorage& _characters;
    IHudController& _hud;
    IWindowFSM<EGameWindowType>& _windowFsm;
    /// Only Survival has one.
    IDeathAreaController* _deathArea;
    MapPoints _radarCharacterPoints;
    RadarPointsData _radarPointsData;
    bool _isShow = false;
    IPlayer* _player = nullptr;
    Vector3 _northEast{};
    Vector3 _southWest{};
};

} // namespace vexmoor
