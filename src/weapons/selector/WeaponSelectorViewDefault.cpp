/*
 * Shows marks by disabling buttons and puts the current ammunition into one shared text. The
 * overrides extend the base class's handling and do not replace it.
 */
#include "weapons/selector/WeaponSelectorViewDefault.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(WeaponSelectorViewDefault);

void WeaponSelectorViewDefault::ReadFields(FieldReader& fields)
{
    WeaponSelectorView::ReadFields(fields);
    fields.Require("currentWeaponBulletCountText", _currentWeaponBulletCountText);
}

void WeaponSelectorViewDefault::Mark(WeaponSelectorElement& element, bool isMarked)
{
    // Empty elements are marked too, so they cannot be pressed either.
    element.SelectButton().SetInteractable(!isMarked);
}

void WeaponSelectorViewDefault::SetDefaultWeaponSelectState(bool areFistsHeld)
{
    WeaponSelectorView::SetDefaultWeaponSelectState(areFistsHeld);
    _currentWeaponBulletCountText->Object().SetActive(!areFistsHeld);
    // Otherwise the fists' text, sent as the current one, would be written over the count on the
    // last weapon's button.
    if (areFistsHeld)
        _currentElement = nullptr;
}

void WeaponSelectorViewDefault::SetCurrentWeaponBulletCount(std::string_view text)
{
    WeaponSelectorView::SetCurrentWeaponBulletCount(text);
    _currentWeaponBulletCountText->SetText(text);
}

} // namespace vexmoor
