#pragma once

#include "contracts/economy/ISkins.h"

#include <map>

namespace vexmoor
{

class IEngineResourceProvider;

/// Reads the "SkinData" of the templates in Characters/SkinViews, which are never put into a scene.
class SkinsDataProvider final : public ISkinsDataProvider
{
public:
    explicit SkinsDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    const SkinData& GetSkinData(const std::string& skinName) override;

private:
    IEngineResourceProvider& _resources;
    std::map<std::string, SkinData> _skins;
};

} // namespace vexmoor
