#pragma once

#include "frame/binder/View.h"
#include "weapons/selector/EWeaponSelectorLogicUnit.h"
#include "weapons/selector/WeaponSelectorElement.h"

namespace vexmoor
{

/// The HUD's weapon buttons: which element holds which weapon, and which is current. A layout says how that looks.
class WeaponSelectorView : public View<EWeaponSelectorLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

protected:
    void BinderInitialize() override;

    /// Makes an element look like the current one or an empty one (marked), or like a weapon that can be switched to.
    virtual void Mark(WeaponSelectorElement& element, bool isMarked) = 0;
    virtual void AddWeapon(IWeapon& weapon);
    virtual void RemoveWeapon(IWeapon& weapon);
    /// Null does nothing; for the fists, which have no element, the current element stays what it is.
    virtual void SelectWeapon(const IWeapon* weapon);
    virtual void SetDefaultWeaponSelectState(bool areFistsHeld);
    virtual void SetCurrentWeaponBulletCount(std::string_view text);

    /// For null, the first empty one.
    WeaponSelectorElement* ElementOf(const IWeapon* weapon) const;

    std::vector<Handle<WeaponSelectorElement>> _elements;
    WeaponSelectorElement* _currentElement = nullptr;

private:
    void Empty(WeaponSelectorElement& element);
    void OnElementPressed(const WeaponSelectorElement& element);

    Handle<ui::Button> _defaultWeaponButton;
};

} // namespace vexmoor
