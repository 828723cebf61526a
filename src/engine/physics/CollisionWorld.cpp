/*
 * Keeps track of the live colliders and bodies and answers casts, box searches and trigger checks
 * against them. Solids without a body wait in `_unplaced` until PlaceColliders files them in the
 * tree, which the searches that read the tree call first. Bodies stay out of the tree: Figures
 * condenses each one that is no bullet to a centre and a reach, and a cast tests limbs only where
 * that ball is met. A cast takes the scenery first and the bodies after, so that a wall already
 * limits what matters behind it. Searches share scratch rows and lists, so they must not be
 * nested.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/RigidBody.h"

namespace vexmoor
{

namespace
{

bool IsScenery(const Collider& collider)
{
    return vexmoor::IsScenery(collider.Group());
}

bool IsFoundBySearches(const Collider& collider)
{
    return !collider.IsTrigger() && collider.Group() != EContactGroup::Bullet;
}

// When the body that the lookup returns is switched off the answer is null; no other body further
// up is tried.
RigidBody* BodyAbove(const GameObject& object)
{
    auto* body = object.GetComponentInParent<RigidBody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

/// Whether a figure's centre lies within its reach of the box, or nearer on every axis at least. Without a branch, so
/// that several figures are told at once.
int IsWithinReach(float x, float y, float z, float reach, const Aabb& box)
{
    // The box is swollen by the reach on each axis: with `Min.x` 10 and a reach of 2, a centre at
    // x = 8 just counts. Near the corners this lets through more than a ball would, which
    // PassesWithin sorts out later.
    return (x >= box.Min.x - reach) & (x <= box.Max.x + reach) & (z >= box.Min.z - reach) & (z <= box.Max.z + reach) &
           (y >= box.Min.y - reach) & (y <= box.Max.y + reach);
}

// Measures from the centre to the closest point of the sweep's line, so the direction must have
// unit length. For a sweep of 10 along x from the origin and a centre at (13, 4, 0), 13 is clamped
// to 10, the offset is (3, 4, 0), and a radius of 5 just passes.
bool PassesWithin(const Sweep& sweep, Vector3 center, float radius)
{
    const Vector3 toCenter = center - sweep.Origin;
    const float along = std::clamp(Dot(toCenter, sweep.Direction), 0.0f, sweep.Length);
    return SqrLength(toCenter - sweep.Direction * along) <= radius * radius;
}

Aabb BoundsOf(const Sweep& sweep)
{
    const Vector3 end = sweep.Origin + sweep.Direction * sweep.Length;
    const Vector3 thickness(sweep.Radius);
    return {glm::min(sweep.Origin, end) - thickness, glm::max(sweep.Origin, end) + thickness};
}

RaycastHit HitAlong(const Sweep& sweep, Collider& collider, float distance, Vector3 normal)
{
    // The distance is how far the middle of the sweep travels, so the point of touch lies one
    // radius further in, against the normal. A ball of radius 0.5 that falls 9.5 from height 10
    // stops with its middle at 0.5 and touches at 0.
    return {&collider, sweep.Origin + sweep.Direction * distance - normal * sweep.Radius, normal, distance};
}

/// The sweep as seen from a body that moves meanwhile, against that body's colliders as they are shown.
Sweep RelativeTo(const RigidBody& body, Sweep sweep)
{
    // Takes the body's own step off the sweep's way: 10 along x against a body that steps 2 along
    // x leaves 8. The origin moves by the last step less the lead, which sets the sweep against
    // the body as if it stood in its shown pose throughout. If both move alike the length is zero,
    // and CastAtBodies passes over it.
    const Vector3 way = sweep.Direction * sweep.Length - body.LastStep();
    sweep.Origin -= body.LeadOverObject() - body.LastStep();
    sweep.Direction = Normalized(way);
    sweep.Length = Length(way);
    return sweep;
}

} // namespace

void CollisionWorld::Add(Collider& collider)
{
    collider._world = this;
    collider._serial = ++_lastSerial;
    collider._body = BodyAbove(collider.Object());
    if (collider._body)
    {
        // Attaching a collider can change whether the body counts as a bullet. Bullets have no
        // figure, so the list is out of date only when that answer flips.
        const bool wasBullet = collider._body->IsBullet();
        collider._body->Attach(collider);
        ListFiguresAgainIf(wasBullet != collider._body->IsBullet());
        if (IsScenery(collider) && !collider.IsTrigger())
            _movingScenery.push_back(&collider);
    }
    else if (IsFoundBySearches(collider))
    {
        // Only queued here; the tree learns of it at the next PlaceColliders, so many colliders
        // can be added without touching the tree.
        collider._awaitsPlacing = true;
        _unplaced.push_back(&collider);
        ++_sceneryVersion;
    }
    // A solid that stands still without a body is left out until Moved reports it.
    if (collider.IsTrigger() || collider._body)
        Sense(collider);
}

void CollisionWorld::Remove(Collider& collider)
{
    if (RigidBody* body = std::exchange(collider._body, nullptr))
    {
        const bool wasBullet = body->IsBullet();
        body->Detach(collider);
        ListFiguresAgainIf(wasBullet != body->IsBullet());
        std::erase(_movingScenery, &collider);
    }
    if (auto* leaf = std::exchange(collider._leaf, nullptr))
    {
        _scenery.Remove(*leaf);
        ++_sceneryVersion;
    }
    // Not an alternative to the leaf above: a collider that has moved since the last search is
    // both in the tree and in the queue, and must leave both.
    if (std::exchange(collider._awaitsPlacing, false))
    {
        std::erase(_unplaced, &collider);
        ++_sceneryVersion;
    }
    if (std::exchange(collider._isSensed, false))
    {
        std::erase(_sensed, &collider);
        _overlaps.Forget(collider);
    }
    _contacts.Forget(collider);
    collider._world = nullptr;
}

void CollisionWorld::Moved(Collider& collider)
{
    ++_sceneryVersion;
    // The flag keeps a collider in the queue once, so ten moves between two searches cost one
    // update of the tree.
    if (!std::exchange(collider._awaitsPlacing, true))
        _unplaced.push_back(&collider);
    // Triggers pass over what stands still, but must notice what is flown about by its pose.
    Sense(collider);
}

void CollisionWorld::Sense(Collider& collider)
{
    const bool isNoticed = collider.IsTrigger() || IsScenery(collider) || collider.Group() == EContactGroup::Character;
    if (isNoticed && !std::exchange(collider._isSensed, true))
        _sensed.push_back(&collider);
}

void CollisionWorld::Rehome(Collider& collider)
{
    // Remove makes the contacts and overlaps forget the collider, so it is taken out and added
    // again only if its body really is another. With the same body it may still sit elsewhere on
    // it, hence the reach is measured anew.
    if (BodyAbove(collider.Object()) != collider._body)
    {
        Remove(collider);
        Add(collider);
    }
    else if (collider._body)
        collider._body->ForgetReach();
}

// The body must already be active and enabled, or BodyAbove will not return it and its colliders
// stay where they were.
void CollisionWorld::Add(RigidBody& body)
{
    _bodies.push_back(&body);
    RehomeAllOf(body);
    _areFiguresHeld = false;
    ListFiguresAgainIf(!body.IsBullet());
}

// The body must no longer count as active and enabled here; otherwise BodyAbove still returns it
// and its colliders stay attached.
void CollisionWorld::Remove(RigidBody& body)
{
    std::erase(_bodies, &body);
    // With -1 in place, later reports through FigureChanged are ignored. A body still waiting in
    // `_changedFigures` had a figure, so the list is now due to be rebuilt, and that clears the
    // queue without following its pointers.
    ListFiguresAgainIf(std::exchange(body._figure, -1) >= 0);
    RehomeAllOf(body);
    _areFiguresHeld = false;
}

// Bullets come and go all the time, but are no figures.
void CollisionWorld::ListFiguresAgainIf(bool isNeeded)
{
    if (isNeeded)
        _areFiguresListed = false;
}

void CollisionWorld::HoldFigures()
{
    // Figures returns at once while held, so the hold must be lifted first for a repeated call to
    // read the changes.
    _areFiguresHeld = false;
    Figures();
    _areFiguresHeld = true;
}

void CollisionWorld::ReleaseFigures()
{
    _areFiguresHeld = false;
}

void CollisionWorld::FigureChanged(RigidBody& body)
{
    // A body without a figure is either a bullet or will be read when the list is next built.
    // During a hold the change is queued and read once the hold is lifted or renewed.
    if (body._figure >= 0 && !std::exchange(body._isFigureChanged, true))
        _changedFigures.push_back(&body);
}

const std::vector<CollisionWorld::Figure>& CollisionWorld::Figures()
{
    if (_areFiguresHeld)
        return _figures;
    // Searches between two steps ask for them again and again, while few bodies move in between.
    if (_areFiguresListed)
    {
        for (RigidBody* body : _changedFigures)
            if (std::exchange(body->_isFigureChanged, false))
                ReadFigure(static_cast<std::size_t>(body->_figure));
        _changedFigures.clear();
        return _figures;
    }
    _figures.clear();
    for (RigidBody* body : _bodies)
    {
        body->_isFigureChanged = false;
        // The index is the place the body is about to take: a body, a bullet and another body get
        // 0, -1 and 1.
        body->_figure = body->IsBullet() ? -1 : static_cast<int>(_figures.size());
        if (!body->IsBullet())
            _figures.push_back({.Body = body});
    }
    _changedFigures.clear();
    // The rows must have their full length before ReadFigure writes to them by index.
    for (auto* row : {&_rows.X, &_rows.Y, &_rows.Z, &_rows.Reach, &_rows.SteppingReach})
        row->resize(_figures.size());
    for (std::size_t i = 0; i < _figures.size(); ++i)
        ReadFigure(i);
    _rows.Near.resize(_figures.size());
    _areFiguresListed = true;
    return _figures;
}

void CollisionWorld::ReadFigure(std::size_t index)
{
    Figure& figure = _figures[index];
    const RigidBody& body = *figure.Body;
    figure.Center = body.Object().Position();
    figure.Reach = body.Reach();
    // RelativeTo shifts a sweep's start by the last step less the lead, and its end by the lead
    // alone. Neither exceeds the sum of the two lengths, so a reach widened by it misses no
    // figure: a step of 0.2 and a lead of 0.1 give 0.3.
    figure.Drift = Length(body.LastStep()) + Length(body.LeadOverObject());
    _rows.X[index] = figure.Center.x;
    _rows.Y[index] = figure.Center.y;
    _rows.Z[index] = figure.Center.z;
    _rows.Reach[index] = figure.Reach;
    _rows.SteppingReach[index] = figure.Reach + figure.Drift;
}

// Works on the rows as they are, so Figures must have been called before.
void CollisionWorld::MarkFiguresNear(const Aabb& box, EBodyPose pose)
{
    const float* reaches = (pose == EBodyPose::Stepping ? _rows.SteppingReach : _rows.Reach).data();
    const float* xs = _rows.X.data();
    const float* ys = _rows.Y.data();
    const float* zs = _rows.Z.data();
    int* near = _rows.Near.data();
    for (std::size_t i = 0; i < _rows.Near.size(); ++i)
        near[i] = IsWithinReach(xs[i], ys[i], zs[i], reaches[i], box);
}

void CollisionWorld::ListFiguresNear(const Aabb& box, EBodyPose pose)
{
    _nearFigures.clear();
    MarkFiguresNear(box, pose);
    for (std::size_t i = 0; i < _rows.Near.size(); ++i)
        if (_rows.Near[i])
            _nearFigures.push_back(i);
}

void CollisionWorld::RehomeAllOf(const RigidBody& body)
{
    // Goes through the object's children rather than the body's own list, which Rehome changes on
    // the way and which a new body has yet to fill.
    for (Collider* collider : body.Object().GetComponentsInChildren<Collider>(EInactive::Include))
        if (collider->_world)
            Rehome(*collider);
}

const TriangleTree& CollisionWorld::TrianglesOf(const Mesh& mesh)
{
    // The tree is built at the first request and found by the mesh's address afterwards.
    // References stay valid as others are added, since a map does not move its entries.
    return _triangles.try_emplace(&mesh, mesh).first->second;
}

void CollisionWorld::PlaceColliders()
{
    for (Collider* collider : _unplaced)
    {
        collider->_awaitsPlacing = false;
        Aabb bounds = collider->WorldShape().Bounds();
        // One bad number in the tree would hide its neighbours too.
        if (!IsFinite(bounds.Min) || !IsFinite(bounds.Max))
            bounds = {};
        if (collider->_leaf)
            _scenery.Move(*collider->_leaf, bounds);
        else
            collider->_leaf = &_scenery.Insert(*collider, bounds);
    }
    _unplaced.clear();
}

std::optional<RaycastHit> CollisionWorld::SearchScenery(Sweep& sweep, const Filter& accepts)
{
    PlaceColliders();
    std::optional<RaycastHit> nearest;
    _scenery.ForEachAlong(sweep, [&](Collider& collider) {
        if (const auto hit = accepts(collider) ? collider.WorldShape().Cast(sweep) : std::nullopt)
        {
            nearest = HitAlong(sweep, collider, hit->Distance, hit->Normal);
            // The walk reads this same sweep, so a hit at 30 on a sweep of 50 cuts the rest of the
            // search to 30. Later casts use the shorter sweep too, which is why no distances are
            // compared here.
            sweep.Length = hit->Distance;
        }
    });
    return nearest;
}

std::optional<RaycastHit> CollisionWorld::Cast(Sweep sweep, const Filter& accepts, EBodyPose pose)
{
    // The whole sweep is kept beside the shortened one, because a stepping cast reads the share of
    // the way covered as time within the step.
    Sweep shortened = sweep;
    std::optional<RaycastHit> nearest = SearchScenery(shortened, accepts);
    CastAtBodies(sweep, shortened, accepts, pose, nearest);
    return nearest;
}

bool CollisionWorld::StrikesAny(const Sweep& sweep, const Filter& accepts)
{
    PlaceColliders();
    // Read as a cast would read them: a figure's reach is measured in the pose that it has when it is first needed.
    const std::vector<Figure>& figures = Figures();
    // Before its first hit a cast is as long as it was asked to be; after it, nothing further can matter.
    if (_scenery.AnyAlong(sweep, [&](Collider& collider) {
            return accepts(collider) && collider.WorldShape().Cast(sweep).has_value();
        }))
        return true;
    MarkFiguresNear(BoundsOf(sweep), EBodyPose::Shown);
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        const Figure& figure = figures[i];
        // Cheapest tests first. A sweep of no length can still strike scenery above, but no body,
        // just as in CastAtBodies.
        if (!_rows.Near[i] || sweep.Length == 0 || !PassesWithin(sweep, figure.Center, figure.Reach + sweep.Radius))
            continue;
        for (const Collider* collider : figure.Body->Colliders())
            if (IsFoundBySearches(*collider) && accepts(*collider) && collider->WorldShape().Cast(sweep))
                return true;
    }
    return false;
}

std::optional<RaycastHit> CollisionWorld::CastAtBodies(const Sweep& sweep, const Filter& accepts, EBodyPose pose)
{
    std::optional<RaycastHit> nearest;
    CastAtBodies(sweep, sweep, accepts, pose, nearest);
    return nearest;
}

std::optional<RaycastHit> CollisionWorld::CastAtScenery(Sweep sweep, const Filter& accepts)
{
    return SearchScenery(sweep, accepts);
}

void CollisionWorld::CastAtBodies(const Sweep& sweep, const Sweep& shortened, const Filter& accepts, EBodyPose pose,
                                  std::optional<RaycastHit>& nearest)
{
    const bool isStepping = pose == EBodyPose::Stepping;
    // Every bullet casts against every figure in each step, so most figures must cost no more than this box.
    const std::vector<Figure>& figures = Figures();
    // Seen from a body that moves, the sweep shifts by no more than the body's own way through the step.
    ListFiguresNear(BoundsOf(sweep), pose);
    for (const std::size_t i : _nearFigures)
    {
        const Figure& figure = figures[i];
        const RigidBody* body = figure.Body;
        // A stepping sweep is not cut at the scenery hit; what lies behind it is dropped by the
        // comparison of distances below.
        const Sweep seen = isStepping ? RelativeTo(*body, sweep) : shortened;
        if (seen.Length == 0 || !PassesWithin(seen, figure.Center, figure.Reach + sweep.Radius))
            continue;
        for (Collider* collider : body->Colliders())
        {
            const bool isTarget = IsFoundBySearches(*collider) && accepts(*collider);
            const auto hit = isTarget ? collider->WorldShape().Cast(seen) : std::nullopt;
            if (!hit)
                continue;
            // Turns the distance seen from the body back into one along the real sweep: 4 of a
            // seen 8 is half the step, so 5 of a sweep of 10.
            const float distance = isStepping ? hit->Distance / seen.Length * sweep.Length : hit->Distance;
            // At equal distances the earlier find stays, so scenery wins over a body.
            if (!nearest || distance < nearest->Distance)
                nearest = HitAlong(sweep, *collider, distance, hit->Normal);
        }
    }
}

std::optional<RaycastHit> CollisionWorld::FindGround(Vector3 from, float depth, const RigidBody& walker)
{
    Sweep down{from, -Axis::Up, depth};
    std::optional<RaycastHit> nearest =
        SearchScenery(down, [](const Collider& collider) { return IsScenery(collider); });
    // Begins with the sweep already cut to the still scenery, so each hit replaces the last
    // without a comparison. The walker's own colliders are passed over, or it could stand on
    // itself.
    for (Collider* collider : _movingScenery)
        if (const auto hit = collider->Body() == &walker ? std::nullopt : collider->WorldShape().Cast(down))
        {
            nearest = HitAlong(down, *collider, hit->Distance, hit->Normal);
            down.Length = hit->Distance;
        }
    return nearest;
}

void CollisionWorld::ForEachNear(const Aabb& box, const std::function<void(Collider&)>& visit)
{
    PlaceColliders();
    _scenery.ForEachNear(box, visit);
    // Only the body's ball is held against the box, so a visitor may be given limbs that lie
    // outside it.
    for (RigidBody* body : _bodies)
        if (Shape::Sphere(body->Object().Position(), body->Reach()).Bounds().Overlaps(box))
            for (Collider* collider : body->Colliders())
                if (IsFoundBySearches(*collider))
                    visit(*collider);
}

void CollisionWorld::ForEachSceneryNear(const Aabb& box, const RigidBody& walker,
                                        const std::function<void(Collider&)>& visit)
{
    PlaceColliders();
    _scenery.ForEachNear(box, [&](Collider& collider) {
        if (IsScenery(collider))
            visit(collider);
    });
    // Unlike in ForEachNear, each collider's own bounds are tested here. The list holds nothing
    // but solid scenery, so its group needs no check.
    for (Collider* collider : _movingScenery)
        if (collider->Body() != &walker && collider->WorldShape().Bounds().Overlaps(box))
            visit(*collider);
}

PairTracker::Changes CollisionWorld::SenseTriggers()
{
    PlaceColliders();
    _sensedNow.clear();
    for (Collider* collider : _sensed)
    {
        const RigidBody* body = collider->Body();
        // Shapes follow the shown pose; the lead carries the volume on to where the body itself
        // has got to.
        const Shape volume = collider->WorldShape().MovedBy(body ? body->LeadOverObject() : Vector3());
        // The lower x becomes the sort key, and a value that is not a number would break the order
        // that sorting relies on.
        if (const Aabb bounds = volume.Bounds(); IsFinite(bounds.Min))
            _sensedNow.push_back({bounds, volume, collider});
    }

    // Sorted from west to east, each volume need only be compared with those that begin before it ends.
    _westToEast.clear();
    for (size_t i = 0; i < _sensedNow.size(); ++i)
        _westToEast.emplace_back(_sensedNow[i].Bounds.Min.x, i);
    std::ranges::sort(_westToEast);
    for (auto west = _westToEast.begin(); west != _westToEast.end(); ++west)
    {
        const Sensed& a = _sensedNow[west->second];
        // If `a` spans 0 to 3 and the next ones begin at 2, 3 and 5, the first two are compared
        // and 5 ends the loop, as all after it begin no further west.
        for (auto east = west + 1; east != _westToEast.end() && east->first <= a.Bounds.Max.x; ++east)
        {
            const Sensed& b = _sensedNow[east->second];
            // The exact test of the volumes comes last, after the cheap ones have dropped pairs of
            // two solids and pairs with the same owner.
            if (a.Bounds.Overlaps(b.Bounds) && (a.Source->IsTrigger() || b.Source->IsTrigger()) &&
                &a.Source->Owner() != &b.Source->Owner() && a.Volume.Overlaps(b.Volume))
                _overlaps.Add({a.Source, b.Source});
        }
    }
    return _overlaps.FinishStep();
}

} // namespace vexmoor
