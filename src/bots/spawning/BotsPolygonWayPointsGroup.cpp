/*
 * Pairs each bot with a way by position in two parallel lists, and counts the bots still alive.
 */
#include "bots/spawning/BotsPolygonWayPointsGroup.h"

#include "bots/entity/IBot.h"

#include <algorithm>
#include <stdexcept>

namespace vexmoor
{

BotsPolygonWayPointsGroup::BotsPolygonWayPointsGroup(std::vector<Way> wayPoints, std::vector<IBot*> bots)
    : _wayPoints(std::move(wayPoints)), _bots(std::move(bots))
{
    // Checking once is enough: no method changes either list later, so a bot's index is valid for
    // its way.
    if (_wayPoints.size() != _bots.size())
        throw std::invalid_argument("Error. Bots count should be equal to points count");
}

int BotsPolygonWayPointsGroup::BotsAliveCount() const
{
    return static_cast<int>(std::ranges::count_if(_bots, [](const IBot* bot) { return bot->Model().IsLive(); }));
}

const IBotsPolygonWayPointsGroup::Way& BotsPolygonWayPointsGroup::GetPointForBot(const IBot& bot) const
{
    const auto found = std::ranges::find(_bots, &bot);
    if (found == _bots.end())
        throw std::invalid_argument("Error. There is no point for this bot");
    // The bot at index 2 gets the way at index 2.
    return _wayPoints[static_cast<size_t>(found - _bots.begin())];
}

} // namespace vexmoor
