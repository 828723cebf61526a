/*
 * Moves an object along a NavRoute while it stands on the mesh, and brings it back when it does
 * not. Each Move first checks whether something else has displaced the object, then either follows
 * the route or walks back to the mesh. SetDestination only records the goal; the route is searched
 * in the next FollowRoute. Place remembers where it left the object, and that memory is how the
 * next Move notices a teleport.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavRoute.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(NavMeshAgent);

namespace
{

/// The share of its speed with which an agent gives way.
constexpr float GivingWay = 0.6f;
/// One that has not found its way back to the mesh by then is put on it, or it would stand there for ever.
constexpr float MostSecondsStranded = 8;
constexpr float MeshSearchRange = 100;
constexpr float HighestStep = 0.6f;

} // namespace

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::ReadFields(FieldReader& fields)
{
    fields.Read("speed", _speed)
        .Read("acceleration", _acceleration)
        .Read("stoppingDistance", _stoppingDistance)
        .Read("radius", _radius);
}

void NavMeshAgent::OnEnabled()
{
    _body = Object().GetComponent<RigidBody>();
    GetEngine().Get<Navigation>()._agents.push_back(this);
}

void NavMeshAgent::OnDisabled()
{
    std::erase(GetEngine().Get<Navigation>()._agents, this);
    ForgetMesh();
    _destination.reset();
    _isStopped = false;
}

void NavMeshAgent::ForgetMesh()
{
    // The destination stays, so the agent can resume after the mesh is replaced; OnDisabled clears
    // it separately.
    if (_body)
        _body->Release();
    _route.reset();
    _isOnMesh = false;
    _velocity = {};
    _currentSpeed = _secondsStranded = 0;
}

void NavMeshAgent::SetDestination(Vector3 destination)
{
    // Repeating the same destination costs no new search, so callers may set it on every frame.
    if (!IsActiveAndEnabled() || !IsFinite(destination) || destination == _destination)
        return;
    _destination = destination;
    _needsRoute = true;
}

RigidBody* NavMeshAgent::Body() const
{
    return _body && _body->IsActiveAndEnabled() ? _body.Get() : nullptr;
}

void NavMeshAgent::Move(const NavMesh& mesh, float deltaTime)
{
    if (!_route)
        _route = std::make_unique<NavRoute>(mesh);
    // A position other than the one Place left means that someone else moved the object, so it has
    // to attach again.
    if (Object().Position() != _placedAt || (Body() && !Body()->IsSteered()))
        _isOnMesh = false;

    _velocity = {};
    if (_isOnMesh || TryAttach())
        FollowRoute(deltaTime);
    else
        WalkBackToMesh(mesh, deltaTime);
    // The push is used up by one Move and has to be gathered again for the next.
    _crowding = {};
}

bool NavMeshAgent::TryAttach()
{
    RigidBody* body = Body();
    // A body that can fall has to land first. Kinematic bodies, and objects without a body, attach
    // at once.
    const bool canFall = body && body->Mover() && !body->IsKinematic();
    if ((canFall && !body->IsGrounded()) || !_route->StartAt(body ? body->SimulatedPosition() : Object().Position()))
        return false;
    if (body)
        body->Steer(body->SimulatedPosition());
    _placedAt = Object().Position();
    // The route now starts elsewhere, so the goal has to be set on it again.
    _isOnMesh = _needsRoute = true;
    _currentSpeed = _secondsStranded = 0;
    return true;
}

// It has landed beside the mesh: hard by a wall, on a rock or on a roof.
void NavMeshAgent::WalkBackToMesh(const NavMesh& mesh, float deltaTime)
{
    RigidBody* body = Body();
    if (!body || !body->IsGrounded() || !_destination || _isStopped)
        return;
    const Vector3 position = Object().Position();
    const auto nearest = mesh.NearestPoint(position, MeshSearchRange);
    if (!nearest)
        return;

    // The time adds up over separate strandings until TryAttach or the rescue below clears it.
    _secondsStranded += deltaTime;
    if (_secondsStranded > MostSecondsStranded)
    {
        body->SetPosition(*nearest);
        _secondsStranded = 0;
        return;
    }
    // From up high the nearest mesh may be the room underneath; any edge will do to drop from.
    const bool isAbove = position.y - nearest->y > HighestStep;
    // An agent 3 m above the nearest mesh heads for its destination, one 0.2 m above it for the
    // mesh.
    _velocity = Normalized(Horizontal((isAbove ? *_destination : *nearest) - position)) * _speed;
    body->SetVelocity(_velocity);
}

void NavMeshAgent::FollowRoute(float deltaTime)
{
    if (std::exchange(_needsRoute, false) && _destination)
    {
        _route->SetGoal(*_destination);
        _hasArrived = false;
    }
    _hasArrived = _hasArrived || !_destination || _route->IsNearGoal(_stoppingDistance);
    const float wantedSpeed = _isStopped ? 0 : _speed;
    // With an acceleration of 12 and steps of 0.05 s, the speed grows by 0.6 a step and reaches 4
    // on the seventh. Arrival drops it to zero at once.
    _currentSpeed = _hasArrived ? 0 : MoveTowards(_currentSpeed, wantedSpeed, _acceleration * deltaTime);

    const Vector3 before = _route->Position();
    if (_currentSpeed > 0)
        _velocity = _route->Advance(_currentSpeed * deltaTime) * _currentSpeed;
    _hasArrived = _hasArrived || _route->IsNearGoal(_stoppingDistance);
    // Agents that have stopped or arrived give way too. At a speed of 4 the push moves at most 2.4
    // m a second, and the cap on time holds one long frame to 0.24 m. It does not show in
    // Velocity.
    if (_crowding != Vector3())
        _route->Shift(MoveTowards({}, _crowding, 1) * (GivingWay * _speed * std::min(deltaTime, 0.1f)));
    if (_route->Position() != before)
        Place(_route->Position());
}

void NavMeshAgent::Place(Vector3 position)
{
    if (RigidBody* body = Body())
        body->Steer(position);
    else
        Object().SetPosition(position);
    // Read back from the object rather than copied from `position`, because Move compares it
    // exactly with the object's own position.
    _placedAt = Object().Position();
}

} // namespace vexmoor
