#pragma once

#include "world/loot/InventoryOperations.h"

namespace vexmoor
{

/// The training range: ammo without end, and one backpack for each type of weapon.
class InventoryOperationsPolygon final : public InventoryOperations, public IInventoryOperationsPolygon
{
public:
    explicit InventoryOperationsPolygon(Container& container) : InventoryOperations(container, nullptr) {}

    void Initialize(IPlayer& localPlayer) override;
    void CustomUpdate(float /*deltaTime*/) override {}

private:
    void AwardPlayerWithAmmo();
    void CreateWeaponDropItems();
};

} // namespace vexmoor
