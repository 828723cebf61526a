/*
 * Loads the table of presets and writes the one chosen in the player's profile into the scene's
 * air settings and main sun. LoadData has to run first, because the lookups read the list that it
 * fills.
 */
#include "frame/viewfilter/ViewFilter.h"

#include "engine/core/Palette.h"
#include "engine/scene/Engine.h"
#include "frame/access/DataTable.h"
#include "frame/profile/SharedData.h"

namespace vexmoor
{

BOOST_DESCRIBE_STRUCT(ViewFilterData, (),
                      (PresetIndex, PresetName, IconPath, FogMode, FogStartDistance, FogEndDistance, FogColor,
                       LightColor, SkyboxColor))

void ViewFilterDataProvider::LoadData(std::string_view path)
{
    _presets = LoadTable<std::vector<ViewFilterData>>(_resources, path);
}

const ViewFilterData& ViewFilterDataProvider::GetFilterData(int presetIndex) const
{
    const auto presets = GetAllData();
    // Matches the PresetIndex field and not the position, so index 7 may well be the third row.
    const auto found = std::ranges::find(presets, presetIndex, &ViewFilterData::PresetIndex);
    if (found == presets.end())
        throw std::out_of_range(fmt::format("Error. There is no data for index: {}", presetIndex));
    return *found;
}

std::span<const ViewFilterData> ViewFilterDataProvider::GetAllData() const
{
    return Loaded(_presets);
}

void ViewFilterSettingsSetter::Initialize()
{
    // Looked up before anything is written, so an unknown index throws while the scene is still
    // unchanged.
    const ViewFilterData& preset = _presets.GetFilterData(_sharedData.ViewFilterPreset);
    const auto paint = [&](Color& color, std::string_view text) {
        color = ParseColor(text, &_engine.GetResources()).value_or(color);
    };

    Air& air = Atmosphere::Of(_engine).Settings;
    air.Fog = true;
    air.FogMode = preset.FogMode;
    air.FogStart = static_cast<float>(preset.FogStartDistance);
    air.FogEnd = static_cast<float>(preset.FogEndDistance);
    paint(air.FogColor, preset.FogColor);
    paint(air.SkyColor, preset.SkyboxColor);
    // A scene without a main sun still gets its fog and sky colour.
    if (Sun* sun = Sun::Main(_engine))
        paint(sun->Light.Tint, preset.LightColor);
}

} // namespace vexmoor
