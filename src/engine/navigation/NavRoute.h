#pragma once

#include "engine/core/Math.h"

#include <memory>

class dtPathCorridor;

namespace vexmoor
{

class NavMesh;

/// One walker's place on a mesh and the way from there to its goal. The mesh must outlive it.
class NavRoute
{
public:
    explicit NavRoute(const NavMesh& mesh);
    ~NavRoute();

    /// Starts afresh from the mesh under the point; false when there is none.
    bool StartAt(Vector3 point);
    /// Heads for the reachable point nearest to this one. A goal that has only shifted a little needs no search.
    void SetGoal(Vector3 point);

    /// Goes that far along the way, or to its end; returns the heading of the last stretch.
    Vector3 Advance(float distance);
    /// Steps aside as far as the mesh allows.
    void Shift(Vector3 offset);

    Vector3 Position() const;
    /// Whether the way's end is in plain sight and at most that far off.
    bool IsNearGoal(float distance) const;

private:
    void MoveTo(Vector3 point);
    void LookAhead();

    const NavMesh& _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    Vector3 _nextCorner{};
    bool _nextCornerIsGoal = true;
    float _untilShortcutSearch = 0.0f;
};

} // namespace vexmoor
