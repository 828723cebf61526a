/*
 * Declares an A/B test whose group decides whether a weapon is added to an item dropped in an
 * area. Initialize passes control to the base's Start, and ApplyGroup takes the group and keeps it
 * in _group. TryAddWeaponToFirstDropItem is the entry point for each batch of drop items, with
 * _hasActed as the state that lasts between calls.
 */
#pragma once

#include "services/abtests/ABTest.h"

#include <span>

namespace vexmoor
{

class Arena;
class IAmmoDataProvider;
class IDropItem;
class IWeaponDataProvider;
class Random;

/// Group 1 finds a good weapon with spare ammo in the first backpack of each battle. Nobody else sees the gift.
class IABTestFirstDropItemGoodWeapon
{
public:
    virtual ~IABTestFirstDropItemGoodWeapon() = default;

    virtual void Initialize() = 0;
    // The span only views the caller's array of pointers, so it must not be kept after the call.
    virtual void TryAddWeaponToFirstDropItem(std::span<IDropItem* const> dropItemsInArea) = 0;
};

class ABTestFirstDropItemGoodWeapon final : public ABTest, public IABTestFirstDropItemGoodWeapon
{
public:
    ABTestFirstDropItemGoodWeapon(IABTestsInternalDataProvider& internal, IABTestsExternalDataProvider& external,
                                  IABTestsGroupsStorage& groups, IWeaponDataProvider& weapons, IAmmoDataProvider& ammo,
                                  Arena& arena, Random& random)
        : ABTest(EABTestType::FirstDropItemGoodWeaponTest, internal, external, groups), _weapons(weapons), _ammo(ammo),
          _arena(arena), _random(random)
    {
    }

    void Initialize() override { Start(); }
    void TryAddWeaponToFirstDropItem(std::span<IDropItem* const> dropItemsInArea) override;

private:
    // Only records the group. Nothing in the game changes at this point.
    void ApplyGroup(int group) override { _group = group; }
    void AddAmmo(IDropItem& dropItem, std::string_view weaponName, int clips);

    // The four references are borrowed, so the objects behind them must outlive the test.
    IWeaponDataProvider& _weapons;
    IAmmoDataProvider& _ammo;
    Arena& _arena;
    Random& _random;
    // It is 0 until ApplyGroup runs, so a test that has not started looks the same as group 0.
    int _group = 0;
    bool _hasActed = false;
};

} // namespace vexmoor
