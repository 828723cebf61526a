/*
 * Builds a currency icon's path from the enum's name and keeps the loaded texture under that path,
 * in one cache for both sizes.
 */
#include "economy/award/IconsDataProvider.h"

#include "engine/render/Texture.h"
#include "frame/access/IEngineResourceProvider.h"

namespace vexmoor
{

const Texture* IconsDataProvider::GetCurrencyBigSprite(ECurrencyType currencyType)
{
    return Cached(std::string(PathForCurrency) + EnumName(currencyType) + std::string(SufixBigCurrency));
}

const Texture* IconsDataProvider::GetCurrencySprite(ECurrencyType currencyType)
{
    return Cached(std::string(PathForCurrency) + EnumName(currencyType));
}

const Texture* IconsDataProvider::Cached(const std::string& path)
{
    if (const auto found = _cacheSprite.find(path); found != _cacheSprite.end())
        return found->second;
    // The load runs before the entry is made, so one that throws leaves nothing cached.
    return _cacheSprite[path] = _resources.LoadAsset<Texture>(path);
}

} // namespace vexmoor
