/*
 * Declares the factory that makes empty inventories from an arena, which must outlive it.
 */
#pragma once

#include "contracts/weapons/IInventory.h"

namespace vexmoor
{

class Arena;

class InventoryFactory final : public IInventoryFactory
{
public:
    explicit InventoryFactory(Arena& arena) : _arena(arena) {}

    IInventory& CreateEmptyInventory() override;

private:
    Arena& _arena;
};

} // namespace vexmoor
