/*
 * Gathers a step's touches under the addresses of their two owners, smaller first, so that either
 * order of the sides gives the same key. Closing the step sorts them and walks them beside the
 * previous step's list, which they then replace.
 */
#include "engine/physics/PairTracker.h"

#include "engine/physics/Collider.h"

namespace vexmoor
{

void PairTracker::Add(const ColliderTouch& touch)
{
    const auto first = reinterpret_cast<uintptr_t>(&touch.First->Owner());
    const auto second = reinterpret_cast<uintptr_t>(&touch.Second->Owner());
    _now.push_back({{std::min(first, second), std::max(first, second)}, _now.size(), touch});
}

PairTracker::Changes PairTracker::FinishStep()
{
    std::ranges::sort(_now, {}, [](const Entry& entry) { return std::pair(entry.Owners, entry.Order); });
    Changes changes{OnlyIn(_now, _before), OnlyIn(_before, _now)};
    _before.swap(_now);
    _now.clear();
    return changes;
}

void PairTracker::Forget(const Collider& collider)
{
    std::erase_if(
        _before, [&](const Entry& entry) { return entry.Found.First == &collider || entry.Found.Second == &collider; });
}

std::vector<ColliderTouch> PairTracker::OnlyIn(const std::vector<Entry>& entries, const std::vector<Entry>& others)
{
    std::vector<ColliderTouch> only;
    auto other = others.begin();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& owners = entries[i].Owners;
        while (other != others.end() && other->Owners < owners)
            ++other;
        // Two owners may touch through several colliders: of the keys AB, AB, AC only the first
        // and third can pass, so each pair is reported once.
        if ((other == others.end() || other->Owners != owners) && (i == 0 || entries[i - 1].Owners != owners))
            only.push_back(entries[i].Found);
    }
    // Addresses differ between runs; serials replace them for the final order.
    std::ranges::sort(
        only, {}, [](const ColliderTouch& touch) { return std::pair(touch.First->_serial, touch.Second->_serial); });
    return only;
}

} // namespace vexmoor
