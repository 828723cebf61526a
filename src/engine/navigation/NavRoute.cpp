#include "engine/navigation/NavRoute.h"

#include "engine/navigation/NavGraph.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <array>

namespace vexmoor
{

namespace
{

constexpr float SmallGoalShift = 1.0f;
constexpr float Reached = 0.02f;
/// A search passes through the middles of polygon edges, so its way has kinks that a look ahead straightens.
constexpr float ShortcutEveryMetres = 3.0f;
constexpr float ShortcutRange = 30.0f;
constexpr int MaxCornersPerAdvance = 16;

Vector3 ToVector(const float* values)
{
    return {values[0], values[1], values[2]};
}

} // namespace

NavRoute::NavRoute(const NavMesh& mesh) : _mesh(mesh), _corridor(std::make_unique<dtPathCorridor>())
{
    // The corridor grows as its ends are dragged about.
    _corridor->init(2 * NavMesh::Graph::MaxPathPolygons);
}

NavRoute::~NavRoute() = default;

bool NavRoute::StartAt(Vector3 point)
{
    constexpr float MaxHeight = 0.5f;

    const auto place = _mesh._graph->Under(point, MaxHeight);
    if (place)
    {
        _corridor->reset(place->Polygon, &place->Point.x);
        LookAhead();
    }
    return place.has_value();
}

void NavRoute::SetGoal(Vector3 point)
{
    NavMesh::Graph& graph = *_mesh._graph;
    const NavPlace start{_corridor->getFirstPoly(), Position()};
    auto goal = graph.Nearest(point, NavMesh::Graph::Anywhere, graph.IslandOf(start.Polygon));
    if (!goal)
        return;
    const auto distanceToGoal = [&] {
        return glm::distance(Horizontal(ToVector(_corridor->getTarget())), Horizontal(goal->Point));
    };
    if (distanceToGoal() < SmallGoalShift)
        _corridor->moveTargetPosition(&goal->Point.x, &graph.Query, &graph.AnyIsland);
    if (_corridor->getLastPoly() != goal->Polygon || distanceToGoal() > Reached)
    {
        const std::vector<dtPolyRef> path = graph.Search(start, *goal);
        _corridor->setCorridor(&goal->Point.x, path.data(), static_cast<int>(path.size()));
        _untilShortcutSearch = 0.0f;
    }
    LookAhead();
}

Vector3 NavRoute::Advance(float distance)
{
    _untilShortcutSearch -= distance;
    Vector3 heading{};
    for (int i = 0; i < MaxCornersPerAdvance && distance > 0.0f && !IsNearGoal(Reached); ++i)
    {
        const Vector3 toCorner = Horizontal(_nextCorner - Position());
        const float length = glm::length(toCorner);
        if (length == 0.0f)
            break;
        heading = toCorner / length;
        MoveTo(Position() + heading * std::min(distance, length));
        distance -= length;
    }
    return heading;
}

void NavRoute::Shift(Vector3 offset)
{
    MoveTo(Position() + offset);
}

Vector3 NavRoute::Position() const
{
    return ToVector(_corridor->getPos());
}

bool NavRoute::IsNearGoal(float distance) const
{
    return _nextCornerIsGoal && glm::length(Horizontal(_nextCorner - Position())) <= std::max(distance, Reached);
}

void NavRoute::MoveTo(Vector3 point)
{
    _corridor->movePosition(&point.x, &_mesh._graph->Query, &_mesh._graph->AnyIsland);
    LookAhead();
}

void NavRoute::LookAhead()
{
    constexpr int MaxCorners = 4;

    NavMesh::Graph& graph = *_mesh._graph;
    std::array<Vector3, MaxCorners> corners{};
    std::array<unsigned char, MaxCorners> flags{};
    std::array<dtPolyRef, MaxCorners> polygons{};
    const auto findCorners = [&] {
        return _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), MaxCorners, &graph.Query,
                                      &graph.AnyIsland);
    };
    int count = findCorners();
    if (count > 1 && _untilShortcutSearch <= 0.0f)
    {
        _untilShortcutSearch = ShortcutEveryMetres;
        _corridor->optimizePathVisibility(&corners[1].x, ShortcutRange, &graph.Query, &graph.AnyIsland);
        count = findCorners();
    }
    _nextCorner = count == 0 ? Position() : corners[0];
    _nextCornerIsGoal = count == 0 || (flags[0] & DT_STRAIGHTPATH_END) != 0;
}

} // namespace vexmoor
