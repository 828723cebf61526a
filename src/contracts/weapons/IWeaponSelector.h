#pragma once

#include "frame/common/IDisposable.h"

#include <string_view>

namespace vexmoor
{

class GameObject;
class ICharacter;
class IPlayer;

/// Which HUD layout a selector serves.
enum class EWeaponTypeView
{
    Default,
    Alternative
};

/// Decides which of the local player's equipped weapons is in hand, and keeps the HUD's weapon buttons in step.
class IWeaponSelector : public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& player, EWeaponTypeView weaponTypeView) = 0;
    // Each does nothing when no such weapon is equipped.
    virtual void SelectWeapon(int index) = 0;
    virtual void SelectWeapon(std::string_view weaponName) = 0;
    /// Sends the whole state to the view.
    virtual void UpdateView() = 0;
};

/// Selects the fists, and keeps their model in step with the camera.
class IWeaponDefaultSelector : public virtual IDisposable
{
public:
    virtual void Initialize(ICharacter& owner) = 0;
    virtual void Select() = 0;
};

/// Makes one selector for each HUD layout.
class IWeaponSelectorBuilder : public virtual IDisposable
{
public:
    /// The selector of the layout in use; null before Build.
    virtual IWeaponSelector* CurrentWeaponSelector() const = 0;
    virtual void Build(IPlayer& player, GameObject& parent) = 0;
};

} // namespace vexmoor
