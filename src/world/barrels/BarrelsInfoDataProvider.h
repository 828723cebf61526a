/*
 * Declares the barrel table, filled through a resource provider that must outlive it.
 */
#pragma once

#include "world/barrels/IBarrels.h"

#include <map>
#include <optional>

namespace vexmoor
{

class IEngineResourceProvider;

class BarrelsInfoDataProvider final : public IBarrelsInfoDataProvider
{
public:
    explicit BarrelsInfoDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view assetPath) override;
    const BarrelsData& GetBarrelData(EBarrelType barrelType) const override;

private:
    IEngineResourceProvider& _resources;
    // Empty until a load succeeds, which tells "not loaded" from "loaded without records".
    std::optional<std::map<EBarrelType, BarrelsData>> _barrelsData;
};

} // namespace vexmoor
