/*
 * Keeps the weapon panel's round counts current and the ammo panel in sort order. A weapon's
 * magazine events are hooked when it joins the group and unhooked when it leaves or the panel is
 * disposed; in between, each event rewrites the counts of the equipped slots.
 */
#include "weapons/inventorywindow/InventoryPanels.h"

#include "weapons/magazine/MagazineText.h"

namespace vexmoor
{

void InventoryGroupWeaponWindowLogic::Dispose()
{
    InventoryGroupWindowLogic::Dispose();
    // Weapons still in the group have had no OnRemoveItem, so their magazines would still hold
    // this panel's handlers.
    for (const IWeapon* weapon : _group.GetContainsItems())
        StopWatching(*weapon);
}

std::string InventoryGroupWeaponWindowLogic::CountOf(const IWeapon& weapon) const
{
    return MagazineText(weapon.WeaponMagazine());
}

void InventoryGroupWeaponWindowLogic::OnAddItem(IWeapon& weapon, int index)
{
    if (IWeaponMagazine* magazine = weapon.WeaponMagazine())
    {
        magazine->OnChangeBullet += {this, &InventoryGroupWeaponWindowLogic::ShowEquippedCounts};
        magazine->OnChangeAmmo += {this, &InventoryGroupWeaponWindowLogic::ShowEquippedCounts};
    }
    InventoryGroupWindowLogic::OnAddItem(weapon, index);
}

void InventoryGroupWeaponWindowLogic::OnRemoveItem(IWeapon& weapon, int index)
{
    StopWatching(weapon);
    InventoryGroupWindowLogic::OnRemoveItem(weapon, index);
}

void InventoryGroupWeaponWindowLogic::StopWatching(const IWeapon& weapon)
{
    if (IWeaponMagazine* magazine = weapon.WeaponMagazine())
    {
        magazine->OnChangeBullet.RemoveAll(this);
        magazine->OnChangeAmmo.RemoveAll(this);
    }
}

// The magazine events do not say which weapon changed, so all equipped slots are redone and empty
// ones skipped.
void InventoryGroupWeaponWindowLogic::ShowEquippedCounts()
{
    for (int index = 0; index < _group.MaxEquipItemsCount(); ++index)
        if (IWeapon* weapon = _group.GetEquipByIndex(index))
            ShowCount(*weapon, index);
}

void InventoryGroupAmmoWindowLogic::SortAndShow()
{
    // SortOrder 2 against 5 gives -3, and the sign ranks a before b.
    _group.Sort([](const IAmmo& a, const IAmmo& b) { return a.AmmoData().SortOrder - b.AmmoData().SortOrder; });
    ShowAll();
}

} // namespace vexmoor
