/*
 * Declares the in-memory table of shop skins, which hands out its own records for reading and
 * changing.
 */
#pragma once

#include "contracts/economy/ISkins.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;

class ShopSkinsDataProvider final : public IShopSkinsDataProvider
{
public:
    explicit ShopSkinsDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view skinsJsonPath) override;
    // The reference points into the stored table: changes reach later callers, and it must not be
    // kept across another LoadData.
    ShopSkinData& GetShopSkinDataByName(std::string_view name) override;
    std::span<ShopSkinData> GetShopSkinDatas() override;

private:
    IEngineResourceProvider& _resources;
    // Empty until loaded, which is distinct from a loaded table without records.
    std::optional<std::vector<ShopSkinData>> _skins;
};

} // namespace vexmoor
