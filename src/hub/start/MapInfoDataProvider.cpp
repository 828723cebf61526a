/*
 * Reads the table of maps from a text asset into a map ordered by EMapType and answers lookups
 * from it. A LoadData has to succeed before the getters are used, since they all go through
 * Maps(), which throws until then. The pointers and references they return lead into the stored
 * table, so don't keep them across another LoadData.
 */
#include "hub/start/MapInfoDataProvider.h"

#include "frame/access/DataTable.h"

namespace vexmoor
{

BOOST_DESCRIBE_STRUCT(MapInfoData, (), (Key, Name, Description, IconName, SkyboxName, Enabled))

void MapInfoDataProvider::LoadData(std::string_view assetPath)
{
    if (!_resources.LoadAsset<TextAsset>(assetPath))
        throw DataError(fmt::format("Error. MapInfoData in assetPath: {} - not found!", assetPath));

    Table maps;
    for (const MapInfoData& info : LoadTable<std::vector<MapInfoData>>(_resources, assetPath))
    {
        const std::optional<EMapType> map = EnumFromName<EMapType>(info.Key);
        // The emplace reports false for a key that is already there, so a repeated map is refused
        // like an unknown one.
        if (!map || !maps.emplace(*map, info).second)
            throw DataError(fmt::format("Error. {}: the map key \"{}\" is unknown or repeated.", assetPath, info.Key));
    }
    // Replaced only after the last row has passed, so a load that throws leaves the earlier table
    // in use.
    _maps = std::move(maps);
}

std::vector<EMapType> MapInfoDataProvider::GetAllMapsKeys() const
{
    std::vector<EMapType> keys;
    for (const auto& [key, info] : Maps())
        keys.push_back(key);
    return keys;
}

std::vector<const MapInfoData*> MapInfoDataProvider::GetAllMapsInfo() const
{
    std::vector<const MapInfoData*> infos;
    for (const auto& [key, info] : Maps())
        infos.push_back(&info);
    return infos;
}

const MapInfoData& MapInfoDataProvider::GetMapInfo(EMapType map) const
{
    const auto found = Maps().find(map);
    if (found == Maps().end())
        throw std::invalid_argument(fmt::format("Error. Null reference to MapInfoData. {} - not found.", map));
    return found->second;
}

const MapInfoDataProvider::Table& MapInfoDataProvider::Maps() const
{
    if (!_maps)
        throw std::logic_error("Error. LoadData() not called. Collection is empty.");
    return *_maps;
}

} // namespace vexmoor
