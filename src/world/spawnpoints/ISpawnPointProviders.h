#pragma once

#include "contracts/world/SpawnPointInfo.h"
#include "frame/binder/Binder.h"

#include <span>
#include <string_view>
#include <vector>

namespace vexmoor
{

/// All providers that read one group of markers talk to their views alike.
BOOST_DEFINE_ENUM_CLASS(ESpawnPointProviderLogicUnit, GetSpawnPoints, GetSpawnPointsFromView)

/// How far from the nearest occupant everybody wants a point to be.
inline constexpr float FreeSpawnPointDistance = 10;

/// A group of markers, shuffled once. A point is free when it lies beyond `minDistance` from every occupant.
class ISpawnPointProvider : public ILogic<ESpawnPointProviderLogicUnit>
{
public:
    virtual void Initialize() = 0;
    virtual const SpawnPointInfo& GetRandomSpawnPoint() = 0;
    /// The farthest point when none is free.
    virtual SpawnPointInfo GetRandomFreeSpawnPoint(float minDistance) = 0;
    /// At least `count` points, but every free one when there are occupants. Throws when there are not that many.
    virtual std::vector<SpawnPointInfo> GetRandomFreeSpawnPoints(int count, float minDistance) = 0;
    virtual std::span<const SpawnPointInfo> GetAllSpawnPoints() const = 0;
};

class ISpawnPointProviderPlayer : public ISpawnPointProvider
{
};

class ISpawnPointProviderLandingArea : public ISpawnPointProvider
{
};

class ISpawnPointProviderDropItem : public ISpawnPointProvider
{
};

class ISpawnPointProviderBarrels : public ISpawnPointProvider
{
};

/// The ends of the airplane's routes.
class ISpawnPointProviderAirplane : public ILogic<ESpawnPointProviderLogicUnit>
{
public:
    virtual void Initialize() = 0;
    virtual const SpawnPointInfo& GetRandomAirplaneSpawnPoint() = 0;
    /// Null when there are no points.
    virtual const SpawnPointInfo* GetFarAirplaneSpawnPoint(Vector3 position) const = 0;
    virtual const SpawnPointInfo* GetSpawnPointById(std::string_view id) const = 0;
    virtual std::span<const SpawnPointInfo> GetAllSpawnPoints() const = 0;
};

/// Where the camera starts to drift while there is no player to look through.
class ISpawnPointProviderWalkingCamera : public ILogic<ESpawnPointProviderLogicUnit>
{
public:
    virtual void Initialize() = 0;
    /// Any of its points; none of them has to do with the airplane.
    virtual const SpawnPointInfo& GetRandomAirplaneSpawnPoint() = 0;
    virtual const SpawnPointInfo* GetSpawnPointById(std::string_view id) const = 0;
};

} // namespace vexmoor
