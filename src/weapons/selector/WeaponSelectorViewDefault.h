#pragma once

#include "weapons/selector/WeaponSelectorView.h"

namespace vexmoor
{

/// A row of equal buttons under a large ammunition text. The current weapon's button cannot be pressed.
class WeaponSelectorViewDefault final : public WeaponSelectorView
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void Mark(WeaponSelectorElement& element, bool isMarked) override;
    void SetDefaultWeaponSelectState(bool areFistsHeld) override;
    void SetCurrentWeaponBulletCount(std::string_view text) override;

    Handle<ui::Text> _currentWeaponBulletCountText;
};

} // namespace vexmoor
