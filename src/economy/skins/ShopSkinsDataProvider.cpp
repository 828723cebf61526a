/*
 * Loads the shop's skin records from a JSON table and hands them out by name or all together.
 * LoadData has to come first, since both getters go through the Loaded check.
 */
#include "economy/skins/ShopSkinsDataProvider.h"

#include "engine/render/Texture.h"
#include "frame/access/DataTable.h"

namespace vexmoor
{

void ShopSkinsDataProvider::LoadData(std::string_view skinsJsonPath)
{
    _skins = LoadRecordsInOrder<ShopSkinData>(_resources, skinsJsonPath);
}

ShopSkinData& ShopSkinsDataProvider::GetShopSkinDataByName(std::string_view name)
{
    const auto skins = GetShopSkinDatas();
    // Searches in file order, so the first of two equal names wins; an unknown name throws.
    const auto found = std::ranges::find(skins, name, &ShopSkinData::Name);
    if (found == skins.end())
        throw std::invalid_argument(fmt::format("Error. Not found data for skin name: {}", name));
    return *found;
}

std::span<ShopSkinData> ShopSkinsDataProvider::GetShopSkinDatas()
{
    Loaded(_skins);
    return *_skins;
}

} // namespace vexmoor
