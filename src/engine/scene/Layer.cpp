/*
 * Turns the layer names found in data into ELayer values and masks; a name that is not known fails
 * the read.
 */
#include "engine/scene/Layer.h"

#include "engine/core/JsonMapping.h"

namespace vexmoor
{

std::optional<ELayer> LayerFromName(std::string_view name)
{
    // A name's index is its layer's value, so the order must match ELayer: "Ignore Raycast" at
    // index 3 gives ELayer::IgnoreRaycast.
    constexpr std::array<std::string_view, 5> Names{"Default", "Player", "Invisible Obstacle", "Ignore Raycast",
                                                    "Showcase"};
    const auto* const found = std::ranges::find(Names, name);
    return found == Names.end() ? std::nullopt : std::optional(static_cast<ELayer>(found - Names.begin()));
}

void ReadJson(const JsonReader& json, ELayer& layer)
{
    const auto named = LayerFromName(json.Text());
    if (!named)
        json.Fail("unknown layer " + json.Value().Dump());
    layer = *named;
}

void ReadJson(const JsonReader& json, LayerMask& mask)
{
    std::vector<ELayer> layers;
    ReadJson(json, layers);
    mask = {};
    for (const ELayer layer : layers)
        mask = mask | LayerMask{layer};
}

} // namespace vexmoor
