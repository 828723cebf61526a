#pragma once

// Private to this folder.

#include "engine/navigation/NavGraph.h"

namespace vexmoor
{

/// One walker's place on a mesh and the way from there to its goal. The mesh must outlive it.
///
/// The way is a line of corners, fixed when the goal is set and followed by arithmetic alone: feeling one's way from
/// polygon to polygon stalls now and then in the slivers between tiles. Giving way to others is only an offset from
/// that line, so nothing can keep a walker from arriving.
class NavRoute
{
public:
    explicit NavRoute(const NavMesh& mesh) : _graph(*mesh._graph) {}

    /// Starts afresh from the mesh under the point; false when there is none.
    bool StartAt(Vector3 point);
    /// Heads for the reachable point nearest to this one. A goal that has only shifted a little needs no search.
    void SetGoal(Vector3 point);

    /// Goes that far along the way, or to its end; returns the heading of the last stretch.
    Vector3 Advance(float distance);
    /// Steps aside as far as the mesh allows.
    void Shift(Vector3 offset);

    Vector3 Position() const { return _aside.Point; }
    /// Whether the way's end is in plain sight and at most that far off.
    bool IsNearGoal(float distance) const;

private:
    bool TryExtendTo(const NavPlace& goal);
    void StepTo(Vector3 point);
    NavPlace SlideFrom(const NavPlace& start, Vector3 offset) const;

    const NavMesh::Graph& _graph;
    NavPlace _onLine;
    NavPlace _aside;
    /// The corners still ahead; the next is the last.
    std::vector<Vector3> _corners;
    NavPlace _goal;
    Vector3 _searchedGoal;
};

} // namespace vexmoor
