/*
 * Keeps a list of distinct barrels, finds them by position and raises an event for each addition
 * or removal that really changed the list.
 */
#include "world/barrels/BarrelsStorage.h"

#include <stdexcept>

namespace vexmoor
{

namespace
{

void RequireBarrel(const IBarrel* barrel)
{
    if (!barrel)
        throw std::invalid_argument("Error. Barrel shouldn't be null.");
}

} // namespace

void BarrelsStorage::Add(IBarrel* barrel)
{
    RequireBarrel(barrel);
    if (std::ranges::count(_barrels, barrel) > 0)
        return;
    _barrels.push_back(barrel);
    // The barrel is already in the list when listeners run.
    OnAddBarrel(*barrel);
}

void BarrelsStorage::Remove(IBarrel* barrel)
{
    RequireBarrel(barrel);
    if (std::erase(_barrels, barrel) > 0)
        OnRemoveBarrel(*barrel);
}

// A linear search; if two barrels share a point, the one added first is returned.
IBarrel* BarrelsStorage::GetBarrelByPosition(Vector3 position) const
{
    const auto found =
        std::ranges::find_if(_barrels, [&](const IBarrel* barrel) { return SamePoint(barrel->Position(), position); });
    return found == _barrels.end() ? nullptr : *found;
}

void BarrelsStorage::RaiseOnBarrelsCreated()
{
    OnBarrelsCreated();
    OnBarrelsCreated.Clear();
}

void BarrelsStorage::Dispose()
{
    // Emptying the list this way raises no OnRemoveBarrel.
    _barrels.clear();
    OnBarrelsCreated.Clear();
    OnAddBarrel.Clear();
    OnRemoveBarrel.Clear();
}

} // namespace vexmoor
