#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace vexmoor
{

class NavMesh;
class NavRoute;
class RigidBody;

/// Walks its object over the scene's navigation mesh, and never turns it. It takes over once the object stands on the
/// mesh: in the air, and after a teleport until it has landed, the rigid body is left to the physics. Disabling it
/// clears the destination and the stopped flag.
class NavMeshAgent final : public Component
{
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// It goes to the reachable point nearest to this one. Lost on a disabled agent.
    void SetDestination(Vector3 destination);
    std::optional<Vector3> Destination() const { return _destination; }
    bool IsStopped() const { return _isStopped; }
    /// A stopped agent keeps its destination. Lost on a disabled agent.
    void SetStopped(bool stopped) { _isStopped = stopped && IsActiveAndEnabled(); }

    /// Zero unless it is walking.
    Vector3 Velocity() const { return _velocity; }
    bool IsOnMesh() const { return _isOnMesh; }

    void ReadFields(FieldReader& fields) override;

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;

    void Move(const NavMesh& mesh, float deltaTime);
    void ForgetMesh();
    bool TryAttach();
    void WalkBackToMesh(const NavMesh& mesh, float deltaTime);
    void FollowRoute(float deltaTime);
    void Place(Vector3 position);
    RigidBody* Body() const;

    float _speed = 4;
    float _acceleration = 12;
    float _stoppingDistance = 0;
    float _radius = 0.4f;

    Handle<RigidBody> _body;
    std::unique_ptr<NavRoute> _route;
    std::optional<Vector3> _destination;
    bool _needsRoute = false;
    bool _hasArrived = false;
    bool _isStopped = false;
    bool _isOnMesh = false;
    Vector3 _placedAt;
    Vector3 _velocity;
    float _currentSpeed = 0;
    /// The push of the agents that stand too near, about 1 long at its strongest.
    Vector3 _crowding;
    float _secondsStranded = 0;
};

} // namespace vexmoor
