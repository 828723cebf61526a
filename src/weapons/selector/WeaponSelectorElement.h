#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

class IWeapon;

/// The HUD button of one equip slot.
class WeaponSelectorElement : public Component
{
public:
    /// Null while it is empty.
    IWeapon* Weapon() const { return _weapon; }
    void SetWeapon(IWeapon* weapon);

    ui::Button& SelectButton() const { return *_selectButton; }
    ui::Text& BulletCountText() const { return *_bulletCountText; }

    void ReadFields(FieldReader& fields) override;

private:
    Handle<ui::Button> _selectButton;
    Handle<ui::Image> _weaponIcon;
    Handle<ui::Text> _bulletCountText;
    Handle<GameObject> _noWeaponImage;
    /// Holds all that shows a weapon.
    Handle<GameObject> _weaponArea;
    IWeapon* _weapon = nullptr;
};

/// In the alternate layout, where only the element in the main position shows its ammunition.
class WeaponSelectorAlternateElement final : public WeaponSelectorElement
{
public:
    void SetDetailsShown(bool shown);
    /// Also shows the reload prompt, if there is anything to load.
    void SetMagazineFill(float fill);

    void ReadFields(FieldReader& fields) override;

private:
    Handle<GameObject> _progressBar;
    Handle<ui::Image> _fillImage;
    Handle<GameObject> _reloadText;
    Handle<GameObject> _reloadTextArea;
};

} // namespace vexmoor
