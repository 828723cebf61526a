#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace vexmoor
{

class Collider;
class GameObject;

/// Two colliders that touch or overlap in one step.
struct ColliderTouch
{
    Collider* First = nullptr;
    Collider* Second = nullptr;
    Vector3 Point;
    /// Points from the second to the first.
    Vector3 Normal;
};

/// Turns each step's touches between colliders into beginnings and endings between their owners.
class PairTracker
{
public:
    /// One touch for each pair of owners, in an order that is the same in every run.
    struct Changes
    {
        std::vector<ColliderTouch> Began;
        std::vector<ColliderTouch> Ended;
    };

    void Add(const ColliderTouch& touch);
    /// Compares what was added since the last call with what was added before it.
    Changes FinishStep();
    /// Drops the collider's touches without an ending.
    void Forget(const Collider& collider);

private:
    struct Entry
    {
        std::pair<uintptr_t, uintptr_t> Owners;
        size_t Order = 0;
        ColliderTouch Found;
    };

    static std::vector<ColliderTouch> OnlyIn(const std::vector<Entry>& entries, const std::vector<Entry>& others);

    std::vector<Entry> _before;
    std::vector<Entry> _now;
};

} // namespace vexmoor
