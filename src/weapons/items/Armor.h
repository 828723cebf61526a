/*
 * Ties an armor item to its data record, which must outlive it.
 */
#pragma once

#include "contracts/weapons/IArmor.h"
#include "weapons/items/AbstractInventoryItem.h"

namespace vexmoor
{

class Armor final : public AbstractInventoryItem<IArmor>
{
public:
    // RestoredArmor serves as the quantity, so a value of 50 makes an item of quantity 50.
    explicit Armor(const vexmoor::ArmorData& data)
        : AbstractInventoryItem({data.Name, data.Icon, EInventoryItemType::Armor, data.RestoredArmor}), _armorData(data)
    {
    }

    const vexmoor::ArmorData& ArmorData() const override { return _armorData; }

private:
    const vexmoor::ArmorData& _armorData;
};

} // namespace vexmoor
