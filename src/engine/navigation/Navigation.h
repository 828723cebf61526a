#pragma once

#include "engine/navigation/NavMeshSurface.h"

namespace vexmoor
{

class NavMeshAgent;

/// The system that knows the scene's navigation mesh and moves the agents over it.
class Navigation final : public Tracked
{
public:
    explicit Navigation(Engine& engine);

    /// Null in a scene without a NavMeshSurface.
    const NavMesh* GetMesh() const { return _surface ? &_surface->GetMesh() : nullptr; }

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;

    void SetSurface(NavMeshSurface& surface);
    void MoveAgents();
    void KeepAgentsApart();
    /// The pairs of agents that may touch, each as (lower, higher) index, in the order of those indices.
    void FindNeighbours();

    Engine& _engine;
    Handle<NavMeshSurface> _surface;
    std::vector<NavMeshAgent*> _agents;
    std::vector<Vector3> _positions;
    std::vector<std::pair<float, std::size_t>> _westToEast;
    std::vector<std::pair<std::size_t, std::size_t>> _neighbours;
};

} // namespace vexmoor
