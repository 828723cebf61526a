/*
 * Gives access to the weapon table by key, by id, as a list or by random choice. LoadData must run
 * first, since the other calls throw std::logic_error without a load.
 */
#pragma once

#include "contracts/weapons/WeaponData.h"
#include "weapons/tables/ItemTable.h"

namespace vexmoor
{

class WeaponDataProvider final : public IWeaponDataProvider
{
public:
    WeaponDataProvider(IEngineResourceProvider& resources, Random& random) : _resources(resources), _random(random) {}

    void LoadData(std::string_view weaponJsonPath) override { _table.Load(_resources, weaponJsonPath); }
    const WeaponData& GetWeaponData(std::string_view weaponKey) const override { return _table.Get(weaponKey); }
    const WeaponData& GetWeaponDataById(int id) const override;
    // Null means an unknown key, where GetWeaponData would throw. A disabled weapon is still
    // found.
    const WeaponData* FindWeaponData(std::string_view weaponKey) const override { return _table.Find(weaponKey); }
    const WeaponData* FindWeaponDataById(int id) const override;
    std::vector<const WeaponData*> GetAllWeaponDatas() const override;
    const std::string& GetRandomWeaponKey() override;

private:
    IEngineResourceProvider& _resources;
    Random& _random;
    ItemTable<WeaponData> _table{"weaponKey"};
};

} // namespace vexmoor
