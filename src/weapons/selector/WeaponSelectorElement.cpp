/*
 * Implements the HUD button of one slot and its variant for the alternate layout. SetWeapon
 * switches between the empty picture and the weapon's area, and the variant adds a fill bar and a
 * reload prompt that depend on the weapon set last.
 */
#include "weapons/selector/WeaponSelectorElement.h"

#include "contracts/weapons/IWeapon.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(WeaponSelectorElement);
VX_COMPONENT(WeaponSelectorAlternateElement);

namespace
{

// The smaller of capacity and total is the most that can be loaded. With 20 rounds in a magazine
// of 30, a total of 90 gives true, but a total of 20 gives false, as all of them are loaded.
bool HasRoundsToLoad(const IWeaponMagazine& magazine)
{
    return magazine.BulletCount() < std::min(magazine.BulletCountInMagazine(), magazine.TotalBulletCount());
}

} // namespace

void WeaponSelectorElement::ReadFields(FieldReader& fields)
{
    fields.Require("selectButton", _selectButton).Require("weaponIcon", _weaponIcon);
    fields.Require("bulletCountText", _bulletCountText);
    fields.Require("noWeaponImage", _noWeaponImage).Require("weaponArea", _weaponArea);
}

void WeaponSelectorElement::SetWeapon(IWeapon* weapon)
{
    _weapon = weapon;
    _noWeaponImage->SetActive(!weapon);
    _weaponArea->SetActive(weapon);
    if (weapon)
        _weaponIcon->SetSprite(weapon->Data().Icon());
}

void WeaponSelectorAlternateElement::ReadFields(FieldReader& fields)
{
    WeaponSelectorElement::ReadFields(fields);
    fields.Require("progressBar", _progressBar).Require("fillImage", _fillImage);
    fields.Require("reloadText", _reloadText).Require("reloadTextArea", _reloadTextArea);
}

void WeaponSelectorAlternateElement::SetDetailsShown(bool shown)
{
    _progressBar->SetActive(shown);
    BulletCountText().Object().SetActive(shown);
    // The area follows the element's position, while the text itself follows the ammunition in
    // SetMagazineFill.
    _reloadTextArea->SetActive(shown);
}

void WeaponSelectorAlternateElement::SetMagazineFill(float fill)
{
    _fillImage->SetFillAmount(fill);
    // The prompt comes from the weapon's magazine and not from the fill, so SetWeapon must have
    // run before.
    const IWeaponMagazine* magazine = Weapon() ? Weapon()->WeaponMagazine() : nullptr;
    _reloadText->SetActive(magazine && HasRoundsToLoad(*magazine));
}

} // namespace vexmoor
