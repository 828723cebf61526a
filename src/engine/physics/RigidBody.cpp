/*
 * Simulates a body's position apart from its object's, which is shown somewhere between the last
 * two steps. An object that is no longer where the body last put it was moved by someone else, and
 * the body takes that over before it moves or is shown again. Requests made between steps are
 * stored and used up by the next walk, which either hands the way to a capsule motor or, for a
 * carried body, applies it directly. A bullet is swept along its velocity instead, and stops in
 * scenery but passes on through body parts.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/CapsuleMotor.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(RigidBody);

namespace
{

/// Metres per second squared by which the ground slows a sliding body.
constexpr float GroundFriction = 12;
/// Bounds the work of one step, whatever numbers a body is given.
constexpr float LongestStep = 200;
/// An object that is moved by less than this is gliding, not teleported.
constexpr float LongestNudge = 1;
/// Animations shift joints a little, as well as turning them.
constexpr float ReachSlack = 0.5f;
/// How far above and below a navigation mesh the real ground is looked for.
constexpr float SteeringRange = 0.6f;

} // namespace

void RigidBody::ReadFields(FieldReader& fields)
{
    fields.Read("mass", _mass).Read("drag", _drag).Read("gravity", _useGravity).Read("kinematic", _isKinematic);
}

void RigidBody::OnEnabled()
{
    _world = &GetEngine().Get<Physics>().World();
    Object().WatchPose();
    Restart(Object().Position());
    _world->Add(*this);
}

void RigidBody::OnDisabled()
{
    _world->Remove(*this);
    _velocity = {};
    _ignored.clear();
}

Vector3 RigidBody::Position() const
{
    return GetEngine().IsInFixedStep() && !WasMovedByHand() ? _position : Object().Position();
}

void RigidBody::SetPosition(Vector3 position)
{
    if (!IsFinite(position))
        return;
    // The object may not return exactly the position it was given, so the body restarts from what
    // Show read back. Restarting from the argument could make the object look moved by hand.
    Show(position);
    Teleport(_shown);
}

void RigidBody::MovePosition(Vector3 position)
{
    if (!IsFinite(position))
        return;
    // Measured from the position that callers see. Between steps, with the body at x = 2 and its
    // object shown at 1.5, a request for 2.5 is a way of 1 and leads to 3. The way is stored after
    // catching up, since a teleport in there clears requests.
    const Vector3 way = position - Position();
    CatchUpWithObject();
    _requestedWay = way;
    _isFollowing = false;
}

void RigidBody::FollowPosition(Vector3 position)
{
    if (!IsFinite(position))
        return;
    CatchUpWithObject();
    // Measured from the simulated position, unlike MovePosition: a body at x = 2 that is asked to
    // 2.5 gets a way of 0.5 and arrives at 2.5 exactly.
    _requestedWay = position - _position;
    _isFollowing = true;
}

void RigidBody::SetVelocity(Vector3 velocity)
{
    if (_isKinematic || !IsFinite(velocity))
        return;
    _velocity = velocity;
    _isLodged = false;
}

void RigidBody::SetKinematic(bool kinematic)
{
    _isKinematic = kinematic;
    if (kinematic)
        _velocity = {};
}

void RigidBody::Steer(Vector3 position)
{
    // For a point at height 2 the search starts at 2.6 and ends at 1.4. Without ground there, the
    // point itself is used.
    const auto ground = _world->FindGround(position + Axis::Up * SteeringRange, 2 * SteeringRange, *this);
    Show(ground ? ground->Point : position);
    Restart(_shown);
    if (ground)
        _groundWhileSteered = ground->Struck;
    // Set last, because Restart clears both flags.
    _isGrounded = _isSteered = true;
}

float RigidBody::Reach() const
{
    if (_reach && _reachScale == Object().WorldScale())
        return *_reach;

    float reach = 0;
    for (const Collider* collider : _colliders)
    {
        const GameObject* joint = &collider->Object();
        const Aabb bounds = collider->WorldShape().Bounds();
        // Adds up the lengths from the collider's centre through its joints to the object, as if
        // the chain were stretched out straight, which no turning of joints can exceed. With 0.3
        // for half the diagonal, 0.2 from centre to joint, and links of 0.4 and 0.5, the reach is
        // 1.4, plus the slack 1.9.
        float length =
            Distance((bounds.Min + bounds.Max) / 2.0f, joint->Position()) + Distance(bounds.Min, bounds.Max) / 2;
        for (; joint != &Object() && joint->Parent(); joint = joint->Parent())
            length += Distance(joint->Position(), joint->Parent()->Position());
        reach = std::max(reach, length);
    }
    _reachScale = Object().WorldScale();
    return _reach.emplace(reach + ReachSlack);
}

void RigidBody::Changed()
{
    if (_world)
        _world->FigureChanged(*this);
}

void RigidBody::Attach(Collider& collider)
{
    _colliders.push_back(&collider);
    ChooseMover();
}

void RigidBody::Detach(Collider& collider)
{
    std::erase(_colliders, &collider);
    ChooseMover();
}

void RigidBody::ChooseMover()
{
    // The first match in order of attachment wins; when it is detached, the next one takes over.
    const auto mover = std::ranges::find_if(_colliders, [](const Collider* collider) {
        return !collider->IsTrigger() && IsStoppedBy(collider->Group(), EContactGroup::World);
    });
    _mover = mover == _colliders.end() ? nullptr : *mover;
    _isBullet = _mover && _mover->Group() == EContactGroup::Bullet;
    ForgetReach();
}

void RigidBody::CatchUpWithObject()
{
    if (!WasMovedByHand())
        return;
    const Vector3 position = Object().Position();
    const Vector3 nudge = position - _shown;
    // A broken position of the object is overwritten with the body's own, so it never enters the
    // simulation.
    if (!IsFinite(position))
        Show(_position);
    else if (_isBullet || Length(nudge) > LongestNudge)
        Teleport(position);
    else
    {
        // The object lags behind the body, so restarting from it in every frame would eat up a fall.
        _position += nudge;
        // Shifted along with _position, so that the nudge shows at once and does not count as
        // movement in LastStep.
        _previous += nudge;
        _shown = position;
        _isGrounded = _isSteered = false;
        Changed();
    }
}

void RigidBody::Teleport(Vector3 position)
{
    // With its touches forgotten, a walker that lands on the same ground again gets a new contact.
    if (_mover && !_isBullet && Distance(position, _position) > LongestNudge)
        _world->Contacts().Forget(*_mover);
    Restart(position);
}

void RigidBody::Restart(Vector3 position)
{
    _position = _previous = _shown = position;
    Changed();
    _requestedWay = {};
    _isFollowing = _isGrounded = _isSteered = _isLodged = false;
    _clearWay.Forget();
}

void RigidBody::Show(Vector3 position)
{
    Object().SetPosition(position);
    _shown = Object().Position();
    Changed();
}

void RigidBody::ShowBetweenSteps(float fraction)
{
    CatchUpWithObject();
    if (const Vector3 position = Lerp(_previous, _position, fraction); position != _shown)
        Show(position);
}

void RigidBody::Accelerate(float step)
{
    if (_useGravity)
        _velocity.y -= Physics::Gravity * step;
    // Without the lower bound, a drag of 60 in a step of 0.02 would give the factor -0.2 and turn
    // the velocity round.
    _velocity *= std::max(1 - _drag * step, 0.0f);
    // The target keeps the vertical speed, so friction slows only the horizontal part.
    if (_isGrounded)
        _velocity = MoveTowards(_velocity, {0, _velocity.y, 0}, GroundFriction * step);
}

void RigidBody::Walk(float step)
{
    Vector3 way = std::exchange(_requestedWay, {});
    if (_isSteered)
    {
        _velocity = {};
        // Reported in every steered step, so that the contact with the ground lasts and does not
        // begin anew after the release.
        if (Collider* ground = _groundWhileSteered.Get(); _mover && ground && ground->IsActiveAndEnabled())
            _world->Contacts().Add({_mover, ground, _position, Axis::Up});
        return;
    }

    const bool isCarried = std::exchange(_isFollowing, false) || _isKinematic;
    if (isCarried)
        _velocity = {};
    else
    {
        Accelerate(step);
        way = MoveTowards({}, way + _velocity * step, LongestStep);
    }
    if (!IsFinite(_position + way))
        way = _velocity = {};
    // Comes before the motor is made: a carried body then feels for ground where it has arrived.
    // Any other body with a mover is moved by the motor's travel alone.
    if (!_mover || isCarried)
        _position += way;
    Changed();

    const bool wasGrounded = std::exchange(_isGrounded, false);
    if (!_mover)
        return;
    CapsuleMotor motor(*_world, *_mover, LeadOverObject());
    if (isCarried)
        motor.FeelGround();
    else
        motor.Move(way, _velocity, wasGrounded);
    _position += motor.Travel();
    _isGrounded = motor.IsGrounded();
    Changed();
}

std::optional<RaycastHit> RigidBody::Fly(float step)
{
    if (_isLodged || _isKinematic)
        return std::nullopt;
    Accelerate(step);
    const Vector3 way = MoveTowards({}, _velocity * step, LongestStep);
    const Vector3 direction = Normalized(way);
    if (direction == Vector3() || !IsFinite(direction))
        return std::nullopt;

    const Shape& shape = _mover->WorldShape();
    // A box is swept as a ball of its smallest half size: halves of 0.02, 0.02 and 0.1 give a
    // radius of 0.02.
    const float radius =
        shape.Kind == EShape::Box ? std::min({shape.Half.x, shape.Half.y, shape.Half.z}) : shape.Radius;
    const auto strikes = [this](const Collider& other) {
        return IsStoppedBy(EContactGroup::Bullet, other.Group()) &&
               std::ranges::none_of(_ignored,
                                    [&](const auto& object) { return object && other.Object().IsWithin(*object); });
    };
    const Sweep sweep{_position, direction, Length(way), radius, true};
    const auto hit = _clearWay.IsClear(*_world, sweep, strikes)
                         ? _world->CastAtBodies(sweep, strikes, EBodyPose::Stepping)
                         : _world->Cast(sweep, strikes, EBodyPose::Stepping);
    if (!hit)
    {
        _position += way;
        return std::nullopt;
    }

    // Must precede the lines below, as its restart clears _isLodged. The rest of the way is not
    // flown: with a way of 4 and a hit at 1, the next step goes on from 1.
    SetPosition(_position + direction * hit->Distance);
    if (hit->Struck->Group() == EContactGroup::BodyPart)
        IgnoreObject(hit->Struck->Owner());
    else
    {
        _velocity = {};
        _isLodged = true;
    }
    return hit;
}

} // namespace vexmoor
