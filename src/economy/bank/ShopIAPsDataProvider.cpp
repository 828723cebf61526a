/*
 * Loads the bank's products from a JSON table and serves them by name or as a list in file order.
 * LoadData must come first; each load replaces the products, which ends the life of references and
 * spans handed out before.
 */
#include "economy/bank/ShopIAPsDataProvider.h"

#include "engine/render/Texture.h"
#include "frame/access/DataTable.h"

namespace vexmoor
{

void ShopIAPsDataProvider::LoadData(std::string_view iapsJsonPath)
{
    // A product's key is its name; its id, which keys its rest, may be shared.
    const Json table = LoadTable<Json>(_resources, iapsJsonPath);
    const JsonContext context{.Source = RequireTableText(_resources, iapsJsonPath).FileName,
                              .Library = &_resources.Library()};
    const JsonReader file(table, context);
    // Read into a local list, so that a record that fails to read leaves the former products in
    // place.
    std::vector<std::pair<std::string, ShopIAPData>> products;
    for (const auto& [key, record] : file.Members())
        ReadJson(JsonReader(record, file, std::string_view(key)), products.emplace_back(key, ShopIAPData{}).second);
    _inOrder.clear();
    for (const auto& [name, product] : products)
        _inOrder.push_back(product);
    _products = std::move(products);
}

const ShopIAPData& ShopIAPsDataProvider::GetShopIAPData(std::string_view name) const
{
    const auto& products = Loaded(_products);
    const auto found = std::ranges::find(products, name, &std::pair<std::string, ShopIAPData>::first);
    if (found == products.end())
        throw std::invalid_argument(fmt::format("Error. Not found data for iap name: {}", name));
    return found->second;
}

std::span<const ShopIAPData> ShopIAPsDataProvider::GetShopIAPDatas() const
{
    // Called for its check alone: an empty _inOrder can't tell whether anything was loaded.
    Loaded(_products);
    return _inOrder;
}

} // namespace vexmoor
