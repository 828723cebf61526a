/*
 * Assigns weapons to a fixed set of HUD elements and sends presses back to the logic. An element
 * without a weapon counts as free, so one search finds both a weapon's button and a place for a
 * new one. Adding, removing and selecting keep _currentElement up to date, which receives the
 * current ammunition text. The layouts supply Mark and override the steps where they differ.
 */
#include "weapons/selector/WeaponSelectorView.h"

#include "contracts/weapons/IWeapon.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

void WeaponSelectorView::ReadFields(FieldReader& fields)
{
    fields.Require("elements", _elements).Require("defaultWeaponButton", _defaultWeaponButton);
}

void WeaponSelectorView::BinderInitialize()
{
    using Unit = EWeaponSelectorLogicUnit;
    _binder.AddListenerObject(Unit::InitializeView, [this] {
        for (const auto& element : _elements)
            Empty(*element);
    });
    // A pointer to a virtual member calls the override, so a layout need not register its own
    // versions.
    _binder.AddListenerObject(Unit::AddWeapon, this, &WeaponSelectorView::AddWeapon);
    _binder.AddListenerObject(Unit::RemoveWeapon, this, &WeaponSelectorView::RemoveWeapon);
    _binder.AddListenerObject(Unit::SelectWeapon, this, &WeaponSelectorView::SelectWeapon);
    _binder.AddListenerObject(Unit::SetDefaultWeaponSelectState, this,
                              &WeaponSelectorView::SetDefaultWeaponSelectState);
    _binder.AddListenerObject(Unit::SetCurrentWeaponBulletCount, this,
                              &WeaponSelectorView::SetCurrentWeaponBulletCount);
    _binder.AddListenerObject(Unit::SetWeaponBulletStrings, [this](const WeaponBulletStrings& texts) {
        for (const auto& [weapon, text] : texts)
            if (const WeaponSelectorElement* element = ElementOf(weapon))
                element->BulletCountText().SetText(text);
    });

    _defaultWeaponButton->OnClick += _binder.Invoker(Unit::DefaultWeaponButtonPress);
    // The handle is captured by copy, so each button keeps reporting its own element after the
    // loop.
    for (const auto& element : _elements)
        element->SelectButton().OnClick += {this, [this, element] { OnElementPressed(*element); }};
}

void WeaponSelectorView::AddWeapon(IWeapon& weapon)
{
    // The first free element is taken, so gaps are reused: after the second of three weapons is
    // removed, the next one goes into the second place.
    WeaponSelectorElement* element = ElementOf(nullptr);
    if (!element)
        throw std::logic_error("Error. No free weapon slots in _weapons");
    element->SetWeapon(&weapon);
    // Takes away the marked look it had while empty; SelectWeapon below marks it again if it
    // becomes current.
    Mark(*element, false);
    // A weapon picked up with bare fists is in hand before it has an element.
    if (!_currentElement || weapon.Selected())
        SelectWeapon(&weapon);
}

void WeaponSelectorView::RemoveWeapon(IWeapon& weapon)
{
    WeaponSelectorElement* element = ElementOf(&weapon);
    if (!element)
        throw std::logic_error("Error. No such weapon in _weapons");
    // Emptied before the search below, which would otherwise find the removed weapon again.
    Empty(*element);
    if (element == _currentElement)
        _currentElement = nullptr;
    // The first weapon left becomes current. Without one, _currentElement stays null if it was the
    // removed weapon's.
    const auto held = std::ranges::find_if(_elements, [](const auto& other) { return other->Weapon(); });
    if (held != _elements.end())
        SelectWeapon((*held)->Weapon());
}

void WeaponSelectorView::SelectWeapon(const IWeapon* weapon)
{
    if (!weapon)
        return;
    // Empty elements are skipped to keep their marked look. For the fists no weapon matches, so
    // all of them lose their mark.
    for (const auto& element : _elements)
        if (element->Weapon())
            Mark(*element, element->Weapon() == weapon);
    if (WeaponSelectorElement* element = ElementOf(weapon))
        _currentElement = element;
}

void WeaponSelectorView::SetDefaultWeaponSelectState(bool areFistsHeld)
{
    _defaultWeaponButton->SetInteractable(!areFistsHeld);
    // False leaves the marks alone, since setting them is up to SelectWeapon.
    for (const auto& element : _elements)
        if (areFistsHeld && element->Weapon())
            Mark(*element, false);
}

void WeaponSelectorView::SetCurrentWeaponBulletCount(std::string_view text)
{
    if (_currentElement)
        _currentElement->BulletCountText().SetText(text);
}

WeaponSelectorElement* WeaponSelectorView::ElementOf(const IWeapon* weapon) const
{
    // Null equals the weapon of an empty element, so the same comparison finds a free one.
    const auto found =
        std::ranges::find_if(_elements, [&](const auto& element) { return element->Weapon() == weapon; });
    return found == _elements.end() ? nullptr : found->Get();
}

void WeaponSelectorView::Empty(WeaponSelectorElement& element)
{
    element.SetWeapon(nullptr);
    Mark(element, true);
}

void WeaponSelectorView::OnElementPressed(const WeaponSelectorElement& element)
{
    // A press on an empty element sends nothing.
    if (IWeapon* weapon = element.Weapon())
    {
        // The logic hears of it first and either switches or reloads. A reload sends no
        // SelectWeapon back, so the call below marks the element in both cases.
        _binder.InvokeEvent(EWeaponSelectorLogicUnit::SelectWeaponFromView, *weapon);
        SelectWeapon(weapon);
    }
}

} // namespace vexmoor
