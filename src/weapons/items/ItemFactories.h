/*
 * Declares four factories of one shape: a data provider finds the record for a key, and an arena
 * makes the item from it.
 */
#pragma once

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "weapons/items/IGrenade.h"

namespace vexmoor
{

class Arena;

class AmmoFactory final : public IAmmoFactory
{
public:
    AmmoFactory(IAmmoDataProvider& dataProvider, Arena& arena) : _dataProvider(dataProvider), _arena(arena) {}

    // Returns a reference, so the caller must not delete the item.
    IAmmo& CreateAmmo(std::string_view key) override;

private:
    // Both must outlive the factory, which does not own them.
    IAmmoDataProvider& _dataProvider;
    Arena& _arena;
};

class ArmorFactory final : public IArmorFactory
{
public:
    ArmorFactory(IArmorDataProvider& dataProvider, Arena& arena) : _dataProvider(dataProvider), _arena(arena) {}

    IArmor& CreateArmor(std::string_view key) override;

private:
    IArmorDataProvider& _dataProvider;
    Arena& _arena;
};

class AidKitsFactory final : public IAidKitsFactory
{
public:
    AidKitsFactory(IAidKitsDataProvider& dataProvider, Arena& arena) : _dataProvider(dataProvider), _arena(arena) {}

    IAidKit& CreateAidKit(std::string_view key) override;

private:
    IAidKitsDataProvider& _dataProvider;
    Arena& _arena;
};

// Unlike the other three, it makes objects that are no inventory items, as IGrenade has no item
// base.
class GrenadeFactory final : public IGrenadeFactory
{
public:
    GrenadeFactory(IGrenadeDataProvider& dataProvider, Arena& arena) : _dataProvider(dataProvider), _arena(arena) {}

    IGrenade& CreateGrenade(std::string_view key) override;

private:
    IGrenadeDataProvider& _dataProvider;
    Arena& _arena;
};

} // namespace vexmoor
