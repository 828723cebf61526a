/*
 * Answers casts and overlap queries, and runs the fixed step and the showing of poses as handlers
 * of the engine's frame phases. Casts become a checked sweep of radius zero that the collision
 * world resolves. A step moves the walkers and raises their contacts, then flies the bullets one
 * by one, and senses triggers last, when everything has reached its place. Handlers run in the
 * middle of this and may switch objects off, so touches and bullets are checked again just before
 * they are used.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

namespace
{

/// Farther than any two things of a scene are apart.
constexpr float LongestCast = 5000;

std::optional<Sweep> SweepOf(const Ray& ray, float maxDistance, bool hitsFromInside)
{
    const Vector3 direction = Normalized(ray.Direction);
    // Negating the comparison also refuses a NaN distance, which a test for <= 0 would let
    // through. An infinite distance passes and is cut to LongestCast below.
    if (direction == Vector3() || !IsFinite(direction) || !IsFinite(ray.Origin) || !(maxDistance > 0))
        return std::nullopt;
    return Sweep{ray.Origin, direction, std::min(maxDistance, LongestCast), 0, hitsFromInside};
}

std::optional<RaycastHit> CastRay(CollisionWorld& world, const Ray& ray, float maxDistance, bool hitsFromInside,
                                  const CollisionWorld::Filter& accepts)
{
    const std::optional<Sweep> sweep = SweepOf(ray, maxDistance, hitsFromInside);
    return sweep ? world.Cast(*sweep, accepts) : std::nullopt;
}

bool InLayers(LayerMask layers, const Collider& collider)
{
    return layers.Contains(collider.Object().Layer());
}

/// An earlier handler of this step may have switched one side off. Components are only freed after the frame.
bool StillHolds(const ColliderTouch& touch)
{
    const auto isThere = [](const Collider& side) { return side.IsActiveAndEnabled() && !side.Object().IsDestroyed(); };
    return isThere(*touch.First) && isThere(*touch.Second);
}

/// The second side is told whatever the first does to itself.
void RaiseContact(const ColliderTouch& touch)
{
    if (!StillHolds(touch))
        return;
    GameObject& first = touch.First->Owner();
    GameObject& second = touch.Second->Owner();
    // Each side is given the other object, the other collider, its own collider, and the normal
    // that points towards itself.
    const Contact toFirst{second, *touch.Second, *touch.First, touch.Point, touch.Normal};
    const Contact toSecond{first, *touch.First, *touch.Second, touch.Point, -touch.Normal};
    first.Notify([&](Component& component) { component.OnContact(toFirst); });
    second.Notify([&](Component& component) { component.OnContact(toSecond); });
}

void RaiseTrigger(const ColliderTouch& touch, void (Component::*hook)(Collider&))
{
    // If either side is off or destroyed by now, neither is told, and that goes for exits as well
    // as entries.
    if (!StillHolds(touch))
        return;
    GameObject& first = touch.First->Owner();
    GameObject& second = touch.Second->Owner();
    first.Notify([&](Component& component) { (component.*hook)(*touch.Second); });
    second.Notify([&](Component& component) { (component.*hook)(*touch.First); });
}

} // namespace

Physics::Physics(Engine& engine) : _engine(engine), _world(std::make_unique<CollisionWorld>())
{
    engine.On(EFramePhase::PhysicsStep) += {this, &Physics::Step};
    engine.On(EFramePhase::Poses) += {this, &Physics::ShowPoses};
}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers)
{
    return CastRay(*_world, ray, maxDistance, false,
                   [layers](const Collider& collider) { return InLayers(layers, collider); });
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const ContactFilter& filter)
{
    return CastRay(*_world, ray, maxDistance, true, [&](const Collider& collider) {
        return IsStoppedBy(filter.Group, collider.Group()) &&
               !(filter.Ignored && collider.Object().IsWithin(*filter.Ignored));
    });
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers)
{
    // From (0,0,0) to (0,0,8) the direction is (0,0,8), which SweepOf normalizes, and the range is
    // 8. Two equal points give a zero direction and so no hit.
    return Raycast({from, to - from}, Distance(from, to), layers);
}

bool Physics::IsLineBlocked(Vector3 from, Vector3 to, LayerMask layers)
{
    const std::optional<Sweep> sweep = SweepOf({from, to - from}, Distance(from, to), false);
    return sweep &&
           _world->StrikesAny(*sweep, [layers](const Collider& collider) { return InLayers(layers, collider); });
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers)
{
    const Shape sphere = Shape::Sphere(center, radius);
    std::vector<Collider*> found;
    std::vector<Shape> pieces;
    _world->ForEachNear(sphere.Bounds(), [&](Collider& collider) {
        if (!layers.Contains(collider.Object().Layer()))
            return;
        pieces.clear();
        // A mesh yields only its triangles near the sphere, so a sphere that floats inside a
        // closed mesh without reaching a triangle is not found. Other shapes yield themselves as
        // solids. A gap of exactly 0 counts as found.
        collider.WorldShape().AppendPiecesNear(sphere, 0, pieces);
        if (std::ranges::any_of(pieces, [&](const Shape& piece) { return GapBetween(sphere, piece).Distance <= 0; }))
            found.push_back(&collider);
    });
    return found;
}

void Physics::Step()
{
    MoveWalkers();
    MoveBullets();
    RaiseTriggers();
}

void Physics::MoveWalkers()
{
    // All bodies catch up before the first one walks, so none meets another that still has to take
    // over a move of its object. The start of the step is kept in _previous for LastStep and for
    // the interpolation.
    for (RigidBody* body : _world->Bodies())
    {
        body->CatchUpWithObject();
        body->_previous = body->_position;
        body->Changed();
    }
    for (RigidBody* body : _world->Bodies())
        if (!body->IsBullet())
            body->Walk(Engine::FixedStep);
    // Contacts are raised after the last walk, so no handler runs while the bodies are being
    // looped over. Endings are dropped: a contact has a beginning only.
    for (const ColliderTouch& touch : _world->Contacts().FinishStep().Began)
        RaiseContact(touch);
}

// One at a time, each with its contact: the pellet after the one that killed finds the body parts switched off.
void Physics::MoveBullets()
{
    struct Holding
    {
        CollisionWorld& World;
        ~Holding() { World.ReleaseFigures(); }
    } holding{*_world};
    _world->HoldFigures();
    // A copy, because a handler that enables or disables a body changes the world's list. Bodies
    // added meanwhile first fly in the next step.
    for (RigidBody* body : std::vector(_world->Bodies()))
    {
        if (!body->IsActiveAndEnabled() || !body->IsBullet())
            continue;
        // Handlers of walkers or of earlier bullets may have moved the object since the step
        // began.
        body->CatchUpWithObject();
        if (const auto hit = body->Fly(Engine::FixedStep))
        {
            RaiseContact({body->Mover(), hit->Struck, hit->Point, hit->Normal});
            _world->HoldFigures();
        }
    }
}

void Physics::RaiseTriggers()
{
    const PairTracker::Changes changes = _world->SenseTriggers();
    // Exits come first, so an object that passes from one trigger straight into another has left
    // the first when it enters the second.
    for (const ColliderTouch& touch : changes.Ended)
        RaiseTrigger(touch, &Component::OnTriggerExit);
    for (const ColliderTouch& touch : changes.Began)
        RaiseTrigger(touch, &Component::OnTriggerEnter);
}

void Physics::ShowPoses()
{
    for (RigidBody* body : _world->Bodies())
        body->ShowBetweenSteps(_engine.StepFraction());
}

} // namespace vexmoor
