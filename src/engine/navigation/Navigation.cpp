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
    for (size_t a = 0; a < _agents.size(); ++a)
        for (size_t b = a + 1; b < _agents.size(); ++b)
        {
            const Vector3 apart = _positions[a] - _positions[b];
            const float room = _agents[a]->_radius + _agents[b]->_radius;
            if (apart.x * apart.x + apart.z * apart.z >= room * room || std::abs(apart.y) > Storey)
                continue;
            const Vector3 away =
                Normalized(Horizontal(apart)) == Vector3() ? Axis::Right : Normalized(Horizontal(apart));
            const Vector3 push = (away + Cross(away, Axis::Up) * Swerve) * (1 - Length(Horizontal(apart)) / room);
            _agents[a]->_crowding += push;
            _agents[b]->_crowding -= push;
        }
}

} // namespace vexmoor
