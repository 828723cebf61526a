/*
 * Declares the provider that stands between the callers and the caches and loader of remote data.
 * The GetString and GetTexture calls may download and answer through a callback; the FromCache
 * calls never download and answer directly.
 */
#pragma once

#include "services/remote/IExternalData.h"

namespace vexmoor
{

class Device;
class Engine;

class ExternalDataProvider final : public Tracked, public IExternalDataProvider
{
public:
    /// A cached text is used without downloading while it is younger than this.
    static constexpr std::chrono::seconds LifeTimeString{1000};

    ExternalDataProvider(Engine& engine, IExternalStringStorage& strings, IExternalTextureStorage& textures,
                         IExternalDataLoader& loader);

    void GetString(const std::string& dataId, StringLoaded onLoaded) override;
    void GetTexture(const std::string& dataId, TextureLoaded onLoaded) override;
    std::optional<std::string> GetStringFromCache(const std::string& dataId) const override;
    // An empty pointer means that the picture is not cached.
    std::shared_ptr<const Texture> GetTextureFromCache(const std::string& dataId) override
    {
        return _textures.Get(dataId);
    }

private:
    // Supplies the UTC time against which the age of a cached text is measured.
    const Device& _device;
    IExternalStringStorage& _strings;
    IExternalTextureStorage& _textures;
    IExternalDataLoader& _loader;
};

} // namespace vexmoor
