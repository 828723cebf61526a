/*
 * Keeps two places for a walker: one on the line of corners, which alone makes progress, and one
 * beside it, which is where the walker stands. StartAt puts both on the mesh and SetGoal lays the
 * corners. Advance then moves the first place and sets the second from it, while Shift changes
 * only the second.
 */
#include "engine/navigation/NavRoute.h"

#include <array>

namespace vexmoor
{

namespace
{

/// A goal is followed this far from the one that was searched for.
constexpr float MostGoalDrift = 2;
/// Short enough that the walker never mistakes another storey for its own.
constexpr float LongestStride = 0.5f;
constexpr float StrideRise = 1;
constexpr float FarthestAside = 1.5f;
/// Metres back towards the line for each metre along it.
constexpr float ReturnRate = 0.3f;

} // namespace

bool NavRoute::StartAt(Vector3 point)
{
    constexpr float MaxHeight = 0.5f;

    const auto place = _graph.Under(point, MaxHeight);
    if (place)
    {
        _onLine = _aside = *place;
        _corners.clear();
    }
    return place.has_value();
}

void NavRoute::SetGoal(Vector3 point)
{
    auto goal = _graph.Nearest(point, NavMesh::Graph::Anywhere, _graph.IslandOf(_aside.Polygon));
    if (!goal || TryExtendTo(*goal))
        return;
    _onLine = _aside;
    // The search begins where the walker really stands, so its offset from the line drops to zero
    // here. The corners are reversed so that Advance can take the next one off the back.
    _corners = _graph.FindCorners(_onLine, *goal);
    std::ranges::reverse(_corners);
    _goal = *goal;
    _searchedGoal = goal->Point;
}

bool NavRoute::TryExtendTo(const NavPlace& goal)
{
    constexpr float SamePlace = 0.1f;

    // Drift is measured from the goal last searched for, so small shifts can't add up unnoticed. A
    // goal moving 0.5 straight ahead each call can be extended to four times; at 2.5 a new search
    // is due.
    if (_corners.empty() || Distance(goal.Point, _searchedGoal) > MostGoalDrift)
        return false;
    if (Distance(goal.Point, _goal.Point) < SamePlace)
        return true;
    // The new last stretch is a straight line, so it is accepted only if a slide along the mesh
    // from the old goal gets there.
    if (Distance(SlideFrom(_goal, goal.Point - _goal.Point).Point, goal.Point) > SamePlace)
        return false;
    _corners.insert(_corners.begin(), goal.Point);
    _goal = goal;
    return true;
}

Vector3 NavRoute::Advance(float distance)
{
    // Taken before the line moves, as the old distance between the two places is needed: a metre
    // walked brings the walker up to 0.3 back towards the line.
    const Vector3 offset = MoveTowards(Horizontal(_aside.Point - _onLine.Point), {}, distance * ReturnRate);
    Vector3 heading;
    while (distance > 0 && !_corners.empty())
    {
        const Vector3 toCorner = Horizontal(_corners.back() - _onLine.Point);
        const float stride = std::min({distance, Length(toCorner), LongestStride});
        // The exact comparison works because std::min returns one of its arguments unchanged. With
        // 1.2 to go and a corner 0.7 ahead, the strides are 0.5, 0.2, which drops the corner, and
        // 0.5 towards the next.
        if (stride == Length(toCorner))
            _corners.pop_back();
        // A corner straight above, below or at the place gives no direction, so the earlier
        // heading stays.
        if (Normalized(toCorner) != Vector3())
            heading = Normalized(toCorner);
        StepTo(_onLine.Point + heading * stride);
        distance -= stride;
    }
    _aside = SlideFrom(_onLine, offset);
    return heading;
}

void NavRoute::Shift(Vector3 offset)
{
    // The limit holds for the whole offset, not for each call: 1 metre aside plus a push of 1 more
    // the same way gives 1.5.
    _aside = SlideFrom(_onLine, MoveTowards({}, Horizontal(_aside.Point + offset - _onLine.Point), FarthestAside));
}

bool NavRoute::IsNearGoal(float distance) const
{
    return _corners.empty() ||
           (_corners.size() == 1 && Length(Horizontal(_corners.back() - _onLine.Point)) <= distance);
}

void NavRoute::StepTo(Vector3 point)
{
    float height = point.y;
    // The height query fails once the point has left the polygon, and only then is another looked
    // for on the same island. If none is found, the point still moves but keeps its old polygon.
    if (dtStatusFailed(_graph.Query.getPolyHeight(_onLine.Polygon, &point.x, &height)))
        if (const auto place = _graph.Nearest(point, StrideRise, _graph.IslandOf(_onLine.Polygon)))
        {
            _onLine.Polygon = place->Polygon;
            height = place->Point.y;
        }
    _onLine.Point = {point.x, height, point.z};
}

NavPlace NavRoute::SlideFrom(const NavPlace& start, Vector3 offset) const
{
    constexpr int MostPolygons = 16;

    if (offset == Vector3())
        return start;
    const Vector3 wanted = start.Point + offset;
    std::array<dtPolyRef, MostPolygons> crossed{};
    int count = 0;
    Vector3 reached;
    _graph.Query.moveAlongSurface(start.Polygon, &start.Point.x, &wanted.x, &_graph.AnyIsland, &reached.x,
                                  crossed.data(), &count, MostPolygons);
    if (count == 0)
        return start;
    NavPlace place{crossed[static_cast<size_t>(count) - 1]};
    // moveAlongSurface stops at walls but doesn't fit its result to the surface's height, so that
    // is done here on the last polygon crossed.
    _graph.Query.closestPointOnPoly(place.Polygon, &reached.x, &place.Point.x, nullptr);
    return place;
}

} // namespace vexmoor
