#pragma once

#include "engine/render/Atmosphere.h"

#include <span>
#include <string>

namespace vexmoor
{

/// One mood of the battle scenes: fog, sunlight and sky.
struct ViewFilterData
{
    int PresetIndex = 0;
    /// A translation key.
    std::string PresetName;
    std::string IconPath;
    EFogMode FogMode{};
    int FogStartDistance = 0;
    int FogEndDistance = 0;
    // A text that is no colour leaves the scene's own.
    std::string FogColor;
    std::string LightColor;
    std::string SkyboxColor;
};

class IViewFilterDataProvider
{
public:
    virtual ~IViewFilterDataProvider() = default;

    virtual void LoadData(std::string_view path) = 0;
    /// The first preset with that index; throws when there is none.
    virtual const ViewFilterData& GetFilterData(int presetIndex) const = 0;
    /// In the order of the file.
    virtual std::span<const ViewFilterData> GetAllData() const = 0;
};

class IViewFilterSettingsSetter
{
public:
    virtual ~IViewFilterSettingsSetter() = default;

    /// Applies the player's saved preset to the scene.
    virtual void Initialize() = 0;
};

} // namespace vexmoor
