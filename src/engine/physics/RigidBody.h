#pragma once

#include "engine/physics/ClearWay.h"
#include "engine/physics/Contact.h"

namespace vexmoor
{

/// Moves its object's position in the fixed steps. It never turns: rotation is the object's alone. Its first solid
/// collider in the group Character or World is what it walks with, as an upright capsule; one in the group Bullet
/// makes it a bullet, which is swept instead.
class RigidBody final : public Component
{
public:
    /// In a fixed hook, contact or trigger, the simulated position; otherwise the object's, which is interpolated.
    Vector3 Position() const;
    /// A teleport of body and object, as is setting the object's position. It keeps its velocity.
    void SetPosition(Vector3 position);
    /// Walks there in the coming step: along walls, up slopes and kerbs. Its velocity still applies on top.
    void MovePosition(Vector3 position);
    /// Is there after the coming step, whatever is in the way, and without falling: for the mirror of a remote player.
    void FollowPosition(Vector3 position);

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    void AddImpulse(Vector3 impulse) { SetVelocity(_velocity + impulse / _mass); }

    void SetUseGravity(bool use) { _useGravity = use; }
    /// A kinematic body has no velocity and is stopped by nothing.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    /// Whether it stood on something in the last step, and has not been teleported since.
    bool IsGrounded() const { return _isGrounded && !WasMovedByHand(); }

    /// Lets a bullet pass through that object and all below it (its shooter), until the bullet is next deactivated.
    void IgnoreObject(GameObject& object) { _ignored.emplace_back(object); }

    void ReadFields(FieldReader& fields) override;

    // For a navigation agent

    /// Sets it on the ground near that point and suspends its own motion, until it is released or teleported.
    void Steer(Vector3 position);
    bool IsSteered() const { return _isSteered && !WasMovedByHand(); }
    void Release() { _isSteered = false; }

    // For the rest of the physics

    std::span<Collider* const> Colliders() const { return _colliders; }
    Collider* Mover() const { return _mover; }
    bool IsBullet() const { return _isBullet; }
    /// No collider is ever farther than this from the object, however its joints are turned.
    float Reach() const;
    Vector3 SimulatedPosition() const { return _position + (Object().Position() - _shown); }
    Vector3 LeadOverObject() const { return _position - _shown; }
    Vector3 LastStep() const { return _position - _previous; }

private:
    friend class CollisionWorld;
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { Changed(); }

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void ChooseMover();
    void ForgetReach()
    {
        _reach.reset();
        Changed();
    }
    /// Its place, its way through the step or its reach may be another.
    void Changed();

    bool WasMovedByHand() const { return Object().Position() != _shown; }
    void CatchUpWithObject();
    void Teleport(Vector3 position);
    void Restart(Vector3 position);
    void Show(Vector3 position);
    void ShowBetweenSteps(float fraction);
    void Accelerate(float step);
    void Walk(float step);
    /// What it struck, if anything; it is then at the point of impact.
    std::optional<RaycastHit> Fly(float step);

    float _mass = 1;
    float _drag = 0;
    bool _useGravity = true;
    bool _isKinematic = false;

    CollisionWorld* _world = nullptr;
    std::vector<Collider*> _colliders;
    Collider* _mover = nullptr;
    bool _isBullet = false;
    mutable std::optional<float> _reach;
    mutable Vector3 _reachScale;
    /// Its place among the world's figures, if it is one, and whether that is out of date.
    int _figure = -1;
    bool _isFigureChanged = false;

    /// Its positions after the last step and the one before, and the one that the object was last given.
    Vector3 _position;
    Vector3 _previous;
    Vector3 _shown;
    Vector3 _velocity;
    Vector3 _requestedWay;
    bool _isFollowing = false;
    bool _isGrounded = false;
    bool _isSteered = false;
    /// A bullet that has struck scenery stays there.
    bool _isLodged = false;
    Handle<Collider> _groundWhileSteered;
    std::vector<Handle<GameObject>> _ignored;
    ClearWay _clearWay;
};

} // namespace vexmoor
