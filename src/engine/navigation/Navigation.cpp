#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

Navigation::Navigation(Engine& engine) : _engine(engine)
{
    engine.On(EFramePhase::Agents) += {this, &Navigation::MoveAgents};
}

void Navigation::SetSurface(NavMeshSurface& surface)
{
    _surface = surface;
    for (NavMeshAgent* agent : _agents)
        agent->ForgetMesh();
}

void Navigation::MoveAgents()
{
    const NavMesh* mesh = _agents.empty() ? nullptr : GetMesh();
    if (!mesh)
        return;
    KeepAgentsApart();
    for (NavMeshAgent* agent : _agents)
        agent->Move(*mesh, _engine.DeltaTime());
}

// Agents only nudge each other, more weakly than they walk, so two that meet in a doorway never jam.
void Navigation::KeepAgentsApart()
{
    constexpr float Storey = 1.5f;
    // Two that meet head-on must not cancel out: each is also turned a little to its right.
    constexpr float Swerve = 0.5f;

    _positions.clear();
    for (const NavMeshAgent* agent : _agents)
        _positions.push_back(agent->Object().Position());
    FindNeighbours();
    // Pair by pair in the order of the agents, so that each one's nudges add up the same however they were found.
    for (const auto [a, b] : _neighbours)
    {
        const Vector3 apart = _positions[a] - _positions[b];
        const float room = _agents[a]->_radius + _agents[b]->_radius;
        if (apart.x * apart.x + apart.z * apart.z >= room * room || std::abs(apart.y) > Storey)
            continue;
        const Vector3 away = Normalized(Horizontal(apart)) == Vector3() ? Axis::Right : Normalized(Horizontal(apart));
        const Vector3 push = (away + Cross(away, Axis::Up) * Swerve) * (1 - Length(Horizontal(apart)) / room);
        _agents[a]->_crowding += push;
        _agents[b]->_crowding -= push;
    }
}

void Navigation::FindNeighbours()
{
    _neighbours.clear();
    const std::size_t count = _agents.size();
    // A lost agent might meet anyone.
    const bool areAllFound =
        std::ranges::all_of(_positions, [](Vector3 position) { return IsFinite(position); }) &&
        std::ranges::all_of(_agents, [](const NavMeshAgent* agent) { return std::isfinite(agent->_radius); });
    if (!areAllFound)
    {
        for (std::size_t a = 0; a < count; ++a)
            for (std::size_t b = a + 1; b < count; ++b)
                _neighbours.emplace_back(a, b);
        return;
    }
    float widest = 0;
    for (const NavMeshAgent* agent : _agents)
        widest = std::max(widest, std::abs(agent->_radius));
    const float room = widest + widest;
    // Sorted from west to east, an agent need only be compared with those that begin within its reach.
    _westToEast.clear();
    for (std::size_t i = 0; i < count; ++i)
        _westToEast.emplace_back(_positions[i].x, i);
    std::ranges::sort(_westToEast);
    for (auto west = _westToEast.begin(); west != _westToEast.end(); ++west)
        for (auto east = west + 1; east != _westToEast.end() && east->first - west->first < room; ++east)
            _neighbours.emplace_back(std::minmax(west->second, east->second));
    std::ranges::sort(_neighbours);
}

} // namespace vexmoor
