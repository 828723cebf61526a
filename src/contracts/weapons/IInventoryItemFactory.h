#pragma once

#include <string_view>

namespace vexmoor
{

class IAidKit;
class IAmmo;
class IArmor;
class ICharacter;
class IInventoryItemData;
class IWeapon;

/// Makes items by their table's key; an unknown key throws.
class IInventoryItemFactory
{
public:
    virtual ~IInventoryItemFactory() = default;

    virtual IWeapon& CreateWeapon(ICharacter& owner, std::string_view key) = 0;
    virtual IAmmo& CreateAmmo(ICharacter& owner, std::string_view key) = 0;
    virtual IArmor& CreateArmor(ICharacter& owner, std::string_view key) = 0;
    virtual IAidKit& CreateAidKit(ICharacter& owner, std::string_view key) = 0;

    // The new item takes the record's name and quantity, but has a record of its own.
    virtual IWeapon& CreateWeapon(ICharacter& owner, const IInventoryItemData& itemData) = 0;
    virtual IAmmo& CreateAmmo(ICharacter& owner, const IInventoryItemData& itemData) = 0;
    virtual IArmor& CreateArmor(ICharacter& owner, const IInventoryItemData& itemData) = 0;
    virtual IAidKit& CreateAidKit(ICharacter& owner, const IInventoryItemData& itemData) = 0;
};

} // namespace vexmoor
