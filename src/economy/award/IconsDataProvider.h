#pragma once

#include "contracts/economy/IIconsDataProvider.h"

#include <map>
#include <string>
#include <string_view>

namespace vexmoor
{

class IEngineResourceProvider;

/// The small and the large picture of each currency, each loaded once.
class IconsDataProvider final : public IIconsDataProvider
{
public:
    static constexpr std::string_view PathForCurrency = "CurrencyIcons/";
    static constexpr std::string_view SufixBigCurrency = "Big";

    explicit IconsDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    const Texture* GetCurrencyBigSprite(ECurrencyType currencyType) override;
    const Texture* GetCurrencySprite(ECurrencyType currencyType) override;

private:
    const Texture* Cached(const std::string& path);

    IEngineResourceProvider& _resources;
    /// A missing picture is kept as none, so that it is looked for once.
    std::map<std::string, const Texture*> _cacheSprite;
};

} // namespace vexmoor
