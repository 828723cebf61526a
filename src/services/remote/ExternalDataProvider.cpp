/*
 * Serves remote texts and pictures from the storages when it can, and through the loader when it
 * cannot. A finished download is stored first and then passed to the caller, so the next request
 * can be answered from the cache. A failed one leaves the storage as it was, and the failure goes
 * on to the caller.
 */
#include "services/remote/ExternalDataProvider.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

ExternalDataProvider::ExternalDataProvider(Engine& engine, IExternalStringStorage& strings,
                                           IExternalTextureStorage& textures, IExternalDataLoader& loader)
    : _device(engine.Get<Device>()), _strings(strings), _textures(textures), _loader(loader)
{
}

void ExternalDataProvider::GetString(const std::string& dataId, StringLoaded onLoaded)
{
    // With a lifetime of 1000 seconds, a text stored 999 seconds ago is used and one stored
    // exactly 1000 seconds ago is downloaded again.
    if (const auto item = _strings.Get(dataId); item && _device.UtcNow() - item->Time < LifeTimeString)
    {
        // On a hit the callback runs before GetString returns, so callers must be ready for the
        // answer during the call.
        onLoaded(true, item->Data);
        return;
    }
    // The id and the callback are captured by value, because the download may finish after this
    // function has returned.
    _loader.LoadString(dataId, {this, [this, dataId, onLoaded](bool success, const std::string& text) {
                                    // Stored before the callback runs, so a caller that reads the
                                    // cache from inside it finds the new text.
                                    if (success)
                                        _strings.Set(dataId, text);
                                    // A failed download does not fall back on an expired text; a
                                    // caller that wants it can ask GetStringFromCache.
                                    onLoaded(success, text);
                                }});
}

void ExternalDataProvider::GetTexture(const std::string& dataId, TextureLoaded onLoaded)
{
    // Unlike texts, pictures get no age check here: whatever the storage returns is used.
    if (const auto cached = _textures.Get(dataId))
    {
        onLoaded(true, cached);
        return;
    }
    _loader.LoadTexture(dataId,
                        {this, [this, dataId, onLoaded](bool success, const std::shared_ptr<const Texture>& image) {
                             // A full disk costs the cache its copy, not the caller its picture.
                             if (success)
                                 Guarded([&] { _textures.Set(dataId, *image); });
                             onLoaded(success, image);
                         }});
}

std::optional<std::string> ExternalDataProvider::GetStringFromCache(const std::string& dataId) const
{
    // Age is ignored, so this can return a text that GetString would download again.
    const auto item = _strings.Get(dataId);
    return item ? std::optional(item->Data) : std::nullopt;
}

} // namespace vexmoor
