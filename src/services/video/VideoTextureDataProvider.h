/*
 * Finds the button pictures of the promotional video among the engine's resources.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Texture.h"
#include "frame/access/IEngineResourceProvider.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EVideoTextureType, ButtonClose, ButtonDownload)

class IVideoTextureDataProvider
{
public:
    virtual ~IVideoTextureDataProvider() = default;

    virtual const Texture* GetSprite(EVideoTextureType type) const = 0;
};

class VideoTextureDataProvider final : public IVideoTextureDataProvider
{
public:
    explicit VideoTextureDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    const Texture* GetSprite(EVideoTextureType type) const override
    {
        // The enumerator's name is part of the path: ButtonClose loads "Video/ButtonClose", so
        // renaming an enumerator means renaming its asset too.
        return _resources.LoadAsset<Texture>("Video/" + EnumName(type));
    }

private:
    IEngineResourceProvider& _resources;
};

} // namespace vexmoor
