/*
 * Turns a JSON table into rows that keep the order of the file, and makes them the current load of
 * an ItemTable.
 */
#include "weapons/tables/ItemTable.h"

#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/render/Texture.h"
#include "frame/access/DataTable.h"
#include "weapons/items/IGrenade.h"

namespace vexmoor
{

template <class Record> void ItemTable<Record>::Load(const IEngineResourceProvider& resources, std::string_view path)
{
    const TextAsset& asset = RequireTableText(resources, path);
    const Json json = Json::Parse(asset.Text, asset.FileName);
    const JsonContext context{.Source = asset.FileName, .Library = &resources.Library()};
    const JsonReader table(json, context);

    // Rows are gathered apart from the table, so an exception while reading leaves the previous
    // load current.
    std::vector<Row> rows;
    for (const auto& [key, value] : table.Members())
    {
        rows.push_back({.Key = key});
        ReadJson(JsonReader(value, table, std::string_view(key)), rows.back().Value);
    }
    // Moving the vector keeps its elements where they are, and a list never relocates its nodes,
    // so pointers to earlier records survive.
    _loads.push_back(std::move(rows));
}

// Load is defined in this source file, so a new record type needs its own line here to link.
template class ItemTable<WeaponData>;
template class ItemTable<AmmoData>;
template class ItemTable<ArmorData>;
template class ItemTable<AidKitData>;
template class ItemTable<GrenadeData>;

} // namespace vexmoor
