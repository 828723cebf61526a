#pragma once

#include "bots/spawning/IBotSpawner.h"

#include <vector>

namespace vexmoor
{

class BotsPolygonWayPointsGroup final : public IBotsPolygonWayPointsGroup
{
public:
    /// Throws unless there is one way for each bot.
    BotsPolygonWayPointsGroup(std::vector<Way> wayPoints, std::vector<IBot*> bots);

    int BotsAliveCount() const override;
    std::span<IBot* const> GetBotsInGroup() const override { return _bots; }
    const Way& GetPointForBot(const IBot& bot) const override;

private:
    std::vector<Way> _wayPoints;
    std::vector<IBot*> _bots;
};

} // namespace vexmoor
