#pragma once

#include "weapons/selector/WeaponSelectorView.h"

namespace vexmoor
{

/// The current weapon moves into a large main position, where a tap reloads it; the others show only their icons.
class WeaponSelectorViewAlternate final : public WeaponSelectorView
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void Mark(WeaponSelectorElement& element, bool isMarked) override;
    void RemoveWeapon(IWeapon& weapon) override;
    void SelectWeapon(const IWeapon* weapon) override;
    void MoveToMain(const WeaponSelectorElement& main);

    Handle<GameObject> _mainSlot;
    Handle<GameObject> _otherSlots;
};

} // namespace vexmoor
