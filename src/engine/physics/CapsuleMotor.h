#pragma once

#include "engine/physics/PairTracker.h"
#include "engine/physics/Shape.h"

namespace vexmoor
{

class CollisionWorld;

/// Moves one body through the scenery for one step, and reports what it touches to the world's contacts.
class CapsuleMotor
{
public:
    /// The collider counts as an upright capsule; `lead` is how far the body is ahead of its object.
    CapsuleMotor(CollisionWorld& world, Collider& collider, Vector3 lead);

    /// Goes as much of the way as it can, and takes out of the velocity what was stopped.
    void Move(Vector3 way, Vector3& velocity, bool wasGrounded);
    /// Only notes the ground that it already stands on.
    void FeelGround();

    /// How far it went.
    Vector3 Travel() const { return _feet - _start; }
    bool IsGrounded() const { return _isGrounded; }

private:
    enum class EPass
    {
        Sideways,
        Vertical
    };

    Shape LiftedCapsule() const;
    Vector3 AvoidCharacters(Vector3 way);
    void Slide(Vector3 way, EPass pass, Vector3& velocity);
    /// Pushes it out of the scenery; false when it stays stuck in some.
    bool Resolve(EPass pass, Vector3& velocity);
    void GatherPieces();
    void Settle(float stick, bool wasGrounded, Vector3& velocity);
    void Note(Collider& other, Vector3 point, Vector3 normal);

    CollisionWorld& _world;
    Collider& _collider;
    Vector3 _start;
    Vector3 _feet;
    float _radius = 0;
    float _height = 0;
    float _lift = 0;
    bool _isGrounded = false;
    std::vector<Shape> _pieces;
    std::vector<Collider*> _pieceSources;
};

} // namespace vexmoor
