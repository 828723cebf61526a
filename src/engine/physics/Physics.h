#pragma once

// The game's physics: `engine.Get<Physics>()` for casts; docs/physics.md for the rest. Nothing in the game tumbles or
// is pushed about, so there is no solver: characters slide through the scenery and bullets are swept.

#include "engine/physics/Contact.h"

#include <limits>

namespace vexmoor
{

class Engine;
struct ColliderTouch;

/// Selects what a collider of that group would strike, whatever its layer.
struct ContactFilter
{
    EContactGroup Group = EContactGroup::Bullet;
    /// Passed through, with all below it.
    const GameObject* Ignored = nullptr;
};

/// Casts see every object where it is now, and never find a trigger or a bullet. Rays and lines by layer ignore a
/// collider that holds their origin, and the backs of a mesh's triangles.
class Physics final : public Tracked
{
public:
    static constexpr float Gravity = 9.81f;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    explicit Physics(Engine& engine);
    ~Physics() override;

    /// The direction may have any length; a zero one hits nothing.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                      LayerMask layers = LayerMask::DefaultCast());
    /// As for a bullet, a collider that holds the origin is struck, at distance 0.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const ContactFilter& filter);
    std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = LayerMask::DefaultCast());
    /// Whether Linecast would strike anything. It ends with the first thing in the way instead of the nearest.
    bool IsLineBlocked(Vector3 from, Vector3 to, LayerMask layers = LayerMask::DefaultCast());
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::DefaultCast());

    /// For colliders and bodies.
    CollisionWorld& World() { return *_world; }

private:
    void Step();
    void MoveWalkers();
    void MoveBullets();
    void RaiseTriggers();
    void ShowPoses();

    Engine& _engine;
    std::unique_ptr<CollisionWorld> _world;
};

} // namespace vexmoor
