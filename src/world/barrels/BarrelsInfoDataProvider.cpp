/*
 * Loads barrel records into a map keyed by type and serves lookups from it.
 */
#include "world/barrels/BarrelsInfoDataProvider.h"

#include "engine/core/Enum.h"
#include "frame/access/DataTable.h"

namespace vexmoor
{

void BarrelsInfoDataProvider::LoadData(std::string_view assetPath)
{
    std::map<EBarrelType, BarrelsData> byType;
    for (const BarrelsData& record : LoadRecordsInOrder<BarrelsData>(_resources, assetPath))
        if (!byType.emplace(record.Type, record).second)
            throw DataError(fmt::format("Error. Json: {} - two records for barrelType: {}", assetPath, record.Type));
    // Replaced only once every record is in, so a duplicate type throws and leaves the earlier
    // table untouched.
    _barrelsData = std::move(byType);
}

// The reference points into the map, so a later successful load invalidates it.
const BarrelsData& BarrelsInfoDataProvider::GetBarrelData(EBarrelType barrelType) const
{
    const auto& table = Loaded(_barrelsData);
    const auto found = table.find(barrelType);
    if (found == table.end())
        throw std::out_of_range(fmt::format("Error. Not found data for barrelType: {}", barrelType));
    return found->second;
}

} // namespace vexmoor
