/*
 * Offers one place to create the four kinds of inventory item, hiding the four factories behind
 * it.
 */
#pragma once

#include "contracts/weapons/IInventoryItemFactory.h"

namespace vexmoor
{

class IAidKitsFactory;
class IAmmoFactory;
class IArmorFactory;
class IWeaponFactory;

class InventoryItemFactory final : public IInventoryItemFactory
{
public:
    InventoryItemFactory(IWeaponFactory& weaponFactory, IAmmoFactory& ammoFactory, IAidKitsFactory& aidKitsFactory,
                         IArmorFactory& armorFactory);

    // The owner reaches the weapon factory; the other three key overloads ignore it.
    IWeapon& CreateWeapon(ICharacter& owner, std::string_view key) override;
    IAmmo& CreateAmmo(ICharacter& owner, std::string_view key) override;
    IArmor& CreateArmor(ICharacter& owner, std::string_view key) override;
    IAidKit& CreateAidKit(ICharacter& owner, std::string_view key) override;

    // The item data supplies the name used as key and the quantity; other values come from the
    // factories.
    IWeapon& CreateWeapon(ICharacter& owner, const IInventoryItemData& itemData) override;
    IAmmo& CreateAmmo(ICharacter& owner, const IInventoryItemData& itemData) override;
    IArmor& CreateArmor(ICharacter& owner, const IInventoryItemData& itemData) override;
    IAidKit& CreateAidKit(ICharacter& owner, const IInventoryItemData& itemData) override;

private:
    // Held by reference, so the factories must outlive this object.
    IWeaponFactory& _weaponFactory;
    IAmmoFactory& _ammoFactory;
    IAidKitsFactory& _aidKitsFactory;
    IArmorFactory& _armorFactory;
};

} // namespace vexmoor
