/*
 * Keeps the products twice: with their names for lookup, and bare, because the list is handed out
 * as one contiguous span.
 */
#pragma once

#include "economy/bank/ShopIAPData.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;

class ShopIAPsDataProvider final : public IShopIAPsDataProvider
{
public:
    explicit ShopIAPsDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view iapsJsonPath) override;
    const ShopIAPData& GetShopIAPData(std::string_view name) const override;
    std::span<const ShopIAPData> GetShopIAPDatas() const override;

private:
    IEngineResourceProvider& _resources;
    // No value until the first load, which differs from a loaded table without products.
    std::optional<std::vector<std::pair<std::string, ShopIAPData>>> _products;
    std::vector<ShopIAPData> _inOrder;
};

} // namespace vexmoor
