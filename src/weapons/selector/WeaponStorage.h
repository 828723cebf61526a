#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

#include <span>
#include <string_view>
#include <vector>

namespace vexmoor
{

class IWeapon;
class IWeaponsContainer;

/// A plain list of weapons of which one is shown and current. Battles and the hub use the inventory's slots instead.
class IWeaponStorage : public virtual IDisposable
{
public:
    Event<> OnWeaponAdded;
    /// The weapon's key.
    Event<std::string_view> OnWeaponChange;

    /// Also selects it. One that is held already is ignored.
    virtual void AddWeapon(IWeapon& weapon) = 0;
    virtual void SelectWeapon(std::string_view weaponKey) = 0;
    virtual void SelectWeapon(int index) = 0;
    virtual int WeaponCount() const = 0;
    virtual bool WeaponsIsExist(std::string_view weaponKey) const = 0;
    virtual std::span<IWeapon* const> GetWeapons() const = 0;
    virtual IWeapon* GetWeapon(std::string_view weaponKey) const = 0;
    /// Disposes nothing.
    virtual void RemoveAll() = 0;
};

class WeaponStorage final : public IWeaponStorage
{
public:
    explicit WeaponStorage(IWeaponsContainer& weaponsContainer) : _weaponsContainer(weaponsContainer) {}

    void AddWeapon(IWeapon& weapon) override;
    void SelectWeapon(std::string_view weaponKey) override;
    void SelectWeapon(int index) override;
    int WeaponCount() const override { return static_cast<int>(_weapons.size()); }
    bool WeaponsIsExist(std::string_view weaponKey) const override { return GetWeapon(weaponKey) != nullptr; }
    std::span<IWeapon* const> GetWeapons() const override { return _weapons; }
    IWeapon* GetWeapon(std::string_view weaponKey) const override;
    void RemoveAll() override { _weapons.clear(); }
    void Dispose() override;

private:
    void SetSelected(IWeapon& weapon, bool isSelected);

    IWeaponsContainer& _weaponsContainer;
    std::vector<IWeapon*> _weapons;
};

} // namespace vexmoor
