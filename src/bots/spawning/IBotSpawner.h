#pragma once

#include "contracts/world/SpawnPointInfo.h"

#include <span>
#include <utility>

namespace vexmoor
{

class IBot;

class IBotSpawner
{
public:
    virtual ~IBotSpawner() = default;

    /// From now on its owner brings it back after every death, for as long as the round lasts.
    virtual void ConfigureBotRespawn(IBot& bot) = 0;
    virtual void SpawnBot(IBot& bot, bool invulnerability) = 0;
    virtual void SpawnBotInLangingArea(IBot& bot) = 0;
};

/// Training bots that set out together, each from its own start to its own end.
class IBotsPolygonWayPointsGroup
{
public:
    /// (start, end)
    using Way = std::pair<SpawnPointInfo, SpawnPointInfo>;

    virtual ~IBotsPolygonWayPointsGroup() = default;

    virtual int BotsAliveCount() const = 0;
    virtual std::span<IBot* const> GetBotsInGroup() const = 0;
    /// Throws for a bot of another group.
    virtual const Way& GetPointForBot(const IBot& bot) const = 0;
};

class IBotSpawnerPolygon
{
public:
    virtual ~IBotSpawnerPolygon() = default;

    virtual void ConfigureStandBotRespawn(IBot& bot) = 0;
    virtual void ConfigureAreaBotRespawn(IBot& bot) = 0;
    /// The group, which must live as long as the scene, comes back whole once its last bot has died.
    virtual void ConfigureWayBotsGroupRespawn(IBotsPolygonWayPointsGroup& group) = 0;

    virtual void SpawnStandBot(IBot& bot) = 0;
    virtual void SpawnAreaBot(IBot& bot) = 0;
    virtual void SpawnWayBotsGroup(IBotsPolygonWayPointsGroup& group) = 0;
};

} // namespace vexmoor
