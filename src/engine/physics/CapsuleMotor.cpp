// A character floats: its capsule's lowest 30 cm are left out, and a ray from inside it keeps the feet on the ground.
// So kerbs and stairs pass under the capsule, slopes cost no speed, and the feet are exactly on the surface, which
// the short ground ray of a jump relies on.
//
// The capsule goes sideways first, then up or down, in strides of half its radius, and after each is pushed out of
// whatever it has entered. Its centre line therefore never reaches a surface, let alone passes one, at any speed. A
// stride that ends somewhere it cannot be pushed out of is taken back.

#include "engine/physics/CapsuleMotor.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"

namespace vexmoor
{

namespace
{

constexpr float StepHeight = 0.3f;
constexpr float SmallestRadius = 0.05f;
/// The cosine of the steepest slope that can be stood on, 50 degrees, and its tangent.
constexpr float WalkableUp = 0.643f;
constexpr float WalkableRise = 1.2f;
/// Surfaces this near count as touched, so that a body at rest does not touch them anew in every step.
constexpr float Skin = 0.03f;
constexpr float Tolerance = 0.002f;
constexpr int MostPushes = 8;

struct Upright
{
    Vector3 Feet;
    float Radius = 0;
    float Height = 0;
};

Upright UprightOf(const Collider& collider, Vector3 lead)
{
    const Aabb bounds = collider.WorldShape().Bounds();
    const Vector3 size = bounds.Max - bounds.Min;
    const float radius = std::max(std::min({size.x, size.y, size.z}) / 2, SmallestRadius);
    return {bounds.Min + Horizontal(size) / 2.0f + lead, radius, std::max(size.y, 2 * radius)};
}

} // namespace

CapsuleMotor::CapsuleMotor(CollisionWorld& world, Collider& collider, Vector3 lead) : _world(world), _collider(collider)
{
    const Upright own = UprightOf(collider, lead);
    _start = _feet = own.Feet;
    _radius = own.Radius;
    _height = own.Height;
    _lift = std::min(StepHeight, _height - 2 * _radius);
}

void CapsuleMotor::Move(Vector3 way, Vector3& velocity, bool wasGrounded)
{
    const Vector3 sideways = AvoidCharacters(Horizontal(way));
    if (sideways != Vector3())
    {
        Slide(sideways, EPass::Sideways, velocity);
        // A wall may have turned it back into the one that it went round.
        if (const Vector3 again = sideways == Horizontal(way) ? Vector3() : AvoidCharacters({}); again != Vector3())
            Slide(again, EPass::Sideways, velocity);
    }
    Slide({0, way.y, 0}, EPass::Vertical, velocity);

    // Walking downhill it keeps to the ground, instead of hopping from one landing to the next.
    const bool sticks = wasGrounded && way.y <= 0;
    Settle(sticks ? std::min(Length(sideways) * WalkableRise, StepHeight) : 0, sticks, velocity);
}

void CapsuleMotor::FeelGround()
{
    const float start = _lift + _radius;
    if (const auto ground = _world.FindGround(_feet + Axis::Up * start, start + Skin, *_collider.Body()))
    {
        _isGrounded = true;
        Note(*ground->Struck, ground->Point, ground->Normal);
    }
}

Shape CapsuleMotor::LiftedCapsule() const
{
    return {.Kind = EShape::Capsule,
            .Center = _feet + Axis::Up * ((_lift + _height) / 2),
            .Half = {0, std::max((_height - _lift) / 2 - _radius, 0.0f), 0},
            .Radius = _radius};
}

// Another character only bends the way that this one wants to go, so it can never squeeze it through a wall.
Vector3 CapsuleMotor::AvoidCharacters(Vector3 way)
{
    for (const RigidBody* body : _world.Bodies())
    {
        Collider* capsule = body->Mover();
        if (!capsule || capsule == &_collider || capsule->Group() != EContactGroup::Character ||
            Distance(body->SimulatedPosition(), _feet + way) > body->Reach() + _height)
            continue;
        const Upright other = UprightOf(*capsule, body->LeadOverObject());
        const float radii = _radius + other.Radius;
        const float above = std::max(_feet.y - other.Feet.y - other.Height, other.Feet.y - _feet.y - _height) + radii;
        if (above >= radii)
            continue;
        const float room = above > 0 ? std::sqrt(radii * radii - above * above) : radii;
        const Vector3 apart = Horizontal(_feet + way - other.Feet);
        const float distance = Length(apart);
        if (distance > room + Skin)
            continue;
        const Vector3 normal = distance > Tolerance ? apart / distance : Axis::Right;
        way += normal * std::max(room - distance, 0.0f);
        Note(*capsule, other.Feet + Axis::Up * (other.Height / 2) + normal * other.Radius, normal);
    }
    return way;
}

void CapsuleMotor::Slide(Vector3 way, EPass pass, Vector3& velocity)
{
    const int strides = std::max(static_cast<int>(std::ceil(Length(way) / (_radius / 2))), 1);
    for (int i = 0; i < strides; ++i)
    {
        const Vector3 before = _feet;
        _feet += way / static_cast<float>(strides);
        if (!Resolve(pass, velocity))
        {
            // One that was put somewhere too tight must still be able to walk out.
            const Vector3 attempt = std::exchange(_feet, before);
            Vector3 unused;
            if (!Resolve(pass, unused) && pass == EPass::Sideways)
                _feet = attempt;
            if (pass == EPass::Vertical)
                velocity.y = 0;
            return;
        }
        if (pass == EPass::Vertical && _isGrounded && way.y < 0)
            return;
    }
}

void CapsuleMotor::GatherPieces()
{
    _pieces.clear();
    _pieceSources.clear();
    const Shape capsule = LiftedCapsule();
    const Aabb bounds = capsule.Bounds();
    _world.ForEachSceneryNear({bounds.Min - Skin, bounds.Max + Skin}, *_collider.Body(), [&](Collider& collider) {
        collider.WorldShape().AppendPiecesNear(capsule, Skin, _pieces);
        _pieceSources.resize(_pieces.size(), &collider);
    });
}

bool CapsuleMotor::Resolve(EPass pass, Vector3& velocity)
{
    for (int push = 0; push < MostPushes; ++push)
    {
        GatherPieces();
        Gap deepest;
        for (size_t i = 0; i < _pieces.size(); ++i)
        {
            const Gap gap = GapBetween(LiftedCapsule(), _pieces[i]);
            if (gap.Distance < Skin)
                Note(*_pieceSources[i], gap.Point, gap.Normal);
            if (gap.Distance < deepest.Distance)
                deepest = gap;
        }
        if (deepest.Distance > -Tolerance)
            return true;

        // Straight up from ground, so that it does not creep downhill; level from a wall, so that it cannot climb it.
        const Vector3 normal = deepest.Normal;
        const bool isGround = normal.y >= WalkableUp;
        Vector3 out = normal;
        if (isGround)
            out = Axis::Up;
        else if (pass == EPass::Sideways && normal.y > -WalkableUp)
            out = Normalized(Horizontal(normal));
        _feet += out * (-deepest.Distance / Dot(out, normal));
        velocity -= out * std::min(Dot(velocity, out), 0.0f);
        _isGrounded |= isGround && pass == EPass::Vertical;
    }
    return false;
}

void CapsuleMotor::Settle(float stick, bool wasGrounded, Vector3& velocity)
{
    const auto standOn = [&](Vector3 offset, float highest) {
        const auto ground =
            _world.FindGround(_feet + offset + Axis::Up * highest, highest + stick + Skin, *_collider.Body());
        if (!ground || ground->Normal.y < WalkableUp || (velocity.y > 0 && ground->Point.y < _feet.y))
            return false;
        _feet.y = ground->Point.y;
        velocity.y = std::max(velocity.y, 0.0f);
        _isGrounded = true;
        Note(*ground->Struck, ground->Point, ground->Normal);
        return true;
    };
    if (standOn({}, _lift + _radius) || !wasGrounded)
        return;

    // With its middle over a crack, or just past an edge, it stays up on the rim of its feet.
    const float rim = _radius * 0.7f;
    for (const Vector3 offset : {Vector3(rim, 0, 0), Vector3(-rim, 0, 0), Vector3(0, 0, rim), Vector3(0, 0, -rim)})
        if (standOn(offset, Skin))
            return;
}

void CapsuleMotor::Note(Collider& other, Vector3 point, Vector3 normal)
{
    _world.Contacts().Add({&_collider, &other, point, normal});
}

} // namespace vexmoor
