/*
 * Serves the records for ammo, armor, aid kits and grenades, with one provider for each kind
 * wrapped around its own ItemTable. LoadData fills the table from a JSON file, and the lookups
 * then read from the latest load. Before the first load they throw std::logic_error instead of
 * giving an empty result. The records belong to the table, so callers receive references and
 * pointers, not copies.
 */
#pragma once

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "weapons/items/IGrenade.h"
#include "weapons/tables/ItemTable.h"

namespace vexmoor
{

class AmmoDataProvider final : public IAmmoDataProvider
{
public:
    AmmoDataProvider(IEngineResourceProvider& resources, Random& random) : _resources(resources), _random(random) {}

    void LoadData(std::string_view ammoJsonPath) override { _table.Load(_resources, ammoJsonPath); }
    // An unknown key throws std::out_of_range, so callers need no check of the result.
    const AmmoData& GetAmmoData(std::string_view ammoKey) const override { return _table.Get(ammoKey); }
    std::vector<const AmmoData*> GetAllAmmoData() const override { return _table.All(); }
    // Throws if the table is loaded but empty. The result is the record's own Name and not the key
    // of its row, so it can be passed to GetAmmoData only where the two agree.
    const std::string& GetRandomAmmoKey() override { return _table.Pick(_table.All(), _random).Name; }

private:
    IEngineResourceProvider& _resources;
    Random& _random;
    ItemTable<AmmoData> _table{"ammoKey"};
};

class ArmorDataProvider final : public IArmorDataProvider
{
public:
    explicit ArmorDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view armorJsonPath) override { _table.Load(_resources, armorJsonPath); }
    const ArmorData& GetArmorData(std::string_view armorKey) const override { return _table.Get(armorKey); }
    // The vector is built anew for each call, while its pointers lead to the table's own records,
    // in file order.
    std::vector<const ArmorData*> GetAllArmorsData() const override { return _table.All(); }

private:
    IEngineResourceProvider& _resources;
    ItemTable<ArmorData> _table{"armorKey"};
};

class AidKitsDataProvider final : public IAidKitsDataProvider
{
public:
    explicit AidKitsDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    // Loading again replaces what lookups see, but references handed out earlier stay valid.
    void LoadData(std::string_view aidKitsJsonPath) override { _table.Load(_resources, aidKitsJsonPath); }
    const AidKitData& GetAidKitData(std::string_view aidKitKey) const override { return _table.Get(aidKitKey); }
    std::vector<const AidKitData*> GetAllAidKitsData() const override { return _table.All(); }

private:
    IEngineResourceProvider& _resources;
    ItemTable<AidKitData> _table{"aidKitKey"};
};

class GrenadeDataProvider final : public IGrenadeDataProvider
{
public:
    GrenadeDataProvider(IEngineResourceProvider& resources, Random& random) : _resources(resources), _random(random) {}

    void LoadData(std::string_view grenadeJsonPath) override { _table.Load(_resources, grenadeJsonPath); }
    const GrenadeData& GetGrenadeData(std::string_view grenadeKey) const override { return _table.Get(grenadeKey); }
    std::vector<const GrenadeData*> GetAllGrenadeData() const override { return _table.All(); }
    // Takes from all loaded grenades with equal chance, and throws if there are none.
    const std::string& GetRandomGrenadeKey() override { return _table.Pick(_table.All(), _random).Name; }

private:
    IEngineResourceProvider& _resources;
    Random& _random;
    ItemTable<GrenadeData> _table{"grenadeKey"};
};

} // namespace vexmoor
