/*
 * Gives the current weapon's element the main position and the others a common second one. The
 * base class decides which element is current; the overrides call it first and then move the
 * elements to match. Tints alone show the marks.
 */
#include "weapons/selector/WeaponSelectorViewAlternate.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(WeaponSelectorViewAlternate);

namespace
{

// Brings a level from 0 to 255 into the range 0 to 1, so 116 becomes about 0.45. All four entries
// get the same tint.
constexpr ui::Tints Grey(float level)
{
    const Color tint{level / 255, level / 255, level / 255, 212.0f / 255};
    return {tint, tint, tint, tint};
}

constexpr ui::Tints NormalTints = Grey(116);
constexpr ui::Tints MarkedTints = Grey(178);

// Every element given to this layout must carry the alternate component.
WeaponSelectorAlternateElement& Details(const WeaponSelectorElement& element)
{
    return element.Object().RequireComponent<WeaponSelectorAlternateElement>();
}

} // namespace

void WeaponSelectorViewAlternate::ReadFields(FieldReader& fields)
{
    WeaponSelectorView::ReadFields(fields);
    fields.Require("mainSlot", _mainSlot).Require("otherSlots", _otherSlots);
}

void WeaponSelectorViewAlternate::BinderInitialize()
{
    WeaponSelectorView::BinderInitialize();
    _binder.AddListenerObject(EWeaponSelectorLogicUnit::SetWeaponsMagazineFullnessValues,
                              [this](const WeaponMagazineFills& fills) {
                                  for (const auto& [weapon, fill] : fills)
                                      if (const WeaponSelectorElement* element = ElementOf(weapon))
                                          Details(*element).SetMagazineFill(fill);
                              });
    // No weapon is current yet, so the first element takes the main position. An empty list makes
    // at() throw here, so front() in RemoveWeapon has an element to return.
    MoveToMain(*_elements.at(0));
}

void WeaponSelectorViewAlternate::Mark(WeaponSelectorElement& element, bool isMarked)
{
    // The button stays pressable, unlike in the default layout, so that a tap on the current
    // weapon can reach the logic and reload.
    element.SelectButton().SetTints(isMarked ? MarkedTints : NormalTints);
}

void WeaponSelectorViewAlternate::RemoveWeapon(IWeapon& weapon)
{
    WeaponSelectorView::RemoveWeapon(weapon);
    // If another weapon was left, the base class has already called SelectWeapon and moved it.
    // This is for when none is current, and puts an empty element in the main position.
    if (!_currentElement)
        MoveToMain(*_elements.front());
}

void WeaponSelectorViewAlternate::SelectWeapon(const IWeapon* weapon)
{
    WeaponSelectorView::SelectWeapon(weapon);
    // With the fists selected this is still the last weapon's element, which therefore keeps its
    // place.
    if (_currentElement)
        MoveToMain(*_currentElement);
}

void WeaponSelectorViewAlternate::MoveToMain(const WeaponSelectorElement& main)
{
    // Goes through all elements, so the one that was in the main position moves back and loses its
    // details.
    for (const auto& element : _elements)
    {
        const bool isMain = element.Get() == &main;
        ui::Rect::Of(element->Object()).AttachTo(isMain ? *_mainSlot : *_otherSlots);
        Details(*element).SetDetailsShown(isMain);
    }
}

} // namespace vexmoor
