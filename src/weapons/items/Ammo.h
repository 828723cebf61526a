/*
 * Ties a stack of ammo to a data record that can be swapped later.
 */
#pragma once

#include "contracts/weapons/IAmmo.h"
#include "weapons/items/AbstractInventoryItem.h"

namespace vexmoor
{

class Ammo final : public AbstractInventoryItem<IAmmo>
{
public:
    explicit Ammo(const vexmoor::AmmoData& data)
        : AbstractInventoryItem({data.Name, data.Icon, EInventoryItemType::Ammo, data.Quantity}), _ammoData(&data)
    {
    }

    const vexmoor::AmmoData& AmmoData() const override { return *_ammoData; }
    // Changes the record alone; the name, icon and quantity taken at construction stay.
    void SetAmmoData(const vexmoor::AmmoData& ammoData) override { _ammoData = &ammoData; }

private:
    const vexmoor::AmmoData* _ammoData;
};

} // namespace vexmoor
