#pragma once

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/TriangleTree.h"

#include <map>

namespace vexmoor
{

/// Where a cast takes bodies to be.
enum class EBodyPose
{
    /// Where their objects are, as on the screen.
    Shown,
    /// On their way through the current step, in time with the sweep.
    Stepping
};

/// The book of all active colliders and bodies, and the searches through them.
///
/// Solids without a body are in a tree, and are sorted in anew when they report a move. Bodies are few and always
/// moving, so they are only listed, each with a ball that holds it in any pose: the limbs of an animated figure cost
/// nothing until a search comes near.
class CollisionWorld
{
public:
    using Filter = std::function<bool(const Collider&)>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Moved(Collider& collider);
    /// Its body may be another now.
    void Rehome(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    const TriangleTree& TrianglesOf(const Mesh& mesh);

    const std::vector<RigidBody*>& Bodies() const { return _bodies; }
    PairTracker& Contacts() { return _contacts; }

    // The searches find neither triggers nor bullets.

    std::optional<RaycastHit> Cast(Sweep sweep, const Filter& accepts, EBodyPose pose = EBodyPose::Shown);
    /// Whether Cast would find anything. It ends with the first thing in the way, rather than looking for the nearest.
    bool StrikesAny(const Sweep& sweep, const Filter& accepts);
    /// Cast for a sweep that is known to pass clear of the scenery: only bodies can stop it.
    std::optional<RaycastHit> CastAtBodies(const Sweep& sweep, const Filter& accepts, EBodyPose pose);
    /// Cast against the scenery alone, with no body in it.
    std::optional<RaycastHit> CastAtScenery(Sweep sweep, const Filter& accepts);
    /// Changes whenever scenery without a body may have come, gone or moved.
    uint64_t SceneryVersion() const { return _sceneryVersion; }
    /// The scenery under a point: what stops a character, other than another character.
    std::optional<RaycastHit> FindGround(Vector3 from, float depth, const RigidBody& walker);
    /// The visitor must not search.
    void ForEachNear(const Aabb& box, const std::function<void(Collider&)>& visit);
    void ForEachSceneryNear(const Aabb& box, const RigidBody& walker, const std::function<void(Collider&)>& visit);

    /// Who has entered or left a trigger since the last call.
    PairTracker::Changes SenseTriggers();

    /// While bullets fly through a step nothing else moves, so each figure's place and reach are read once for all of
    /// them instead of by every bullet. Hold again whenever a figure may have changed: after a contact was raised.
    void HoldFigures();
    void ReleaseFigures();
    /// The body has moved, or its reach may be another: its figure is read again when next needed.
    void FigureChanged(RigidBody& body);

private:
    /// A body that casts can strike, as it stands.
    struct Figure
    {
        RigidBody* Body = nullptr;
        Vector3 Center;
        float Reach = 0;
        /// Its own way through the step, seen from a sweep in time with it.
        float Drift = 0;
    };

    struct Sensed
    {
        Aabb Bounds;
        Shape Volume;
        Collider* Source = nullptr;
    };

    /// Their centres and reaches in rows of their own, so that one pass can tell which of them lie near a sweep.
    struct FigureRows
    {
        std::vector<float> X, Y, Z, Reach, SteppingReach;
        std::vector<int> Near;
    };

    void Sense(Collider& collider);
    const std::vector<Figure>& Figures();
    void ReadFigure(std::size_t index);
    void ListFiguresAgainIf(bool isNeeded);
    /// Marks in `_rows.Near` the figures whose reach may meet that box.
    void MarkFiguresNear(const Aabb& box, EBodyPose pose);
    /// Lists in `_nearFigures`, in their order, the figures whose reach may meet that box.
    void ListFiguresNear(const Aabb& box, EBodyPose pose);
    void PlaceColliders();
    void RehomeAllOf(const RigidBody& body);
    /// Shortens the sweep to the nearest hit.
    std::optional<RaycastHit> SearchScenery(Sweep& sweep, const Filter& accepts);
    void CastAtBodies(const Sweep& sweep, const Sweep& shortened, const Filter& accepts, EBodyPose pose,
                      std::optional<RaycastHit>& nearest);

    ColliderTree _scenery;
    std::vector<Collider*> _unplaced;
    std::vector<RigidBody*> _bodies;
    std::vector<Figure> _figures;
    FigureRows _rows;
    std::vector<std::size_t> _nearFigures;
    bool _areFiguresHeld = false;
    /// Until a body comes, goes or changes its colliders, only the figures that changed are read again.
    bool _areFiguresListed = false;
    std::vector<RigidBody*> _changedFigures;
    /// Scenery that has a body: a loose crate, say.
    std::vector<Collider*> _movingScenery;
    /// Triggers, and the solids that triggers notice.
    std::vector<Collider*> _sensed;
    std::vector<Sensed> _sensedNow;
    std::vector<std::pair<float, size_t>> _westToEast;
    PairTracker _contacts;
    PairTracker _overlaps;
    std::map<const Mesh*, TriangleTree> _triangles;
    uint64_t _lastSerial = 0;
    uint64_t _sceneryVersion = 0;
};

} // namespace vexmoor
