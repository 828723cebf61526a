/*
 * Reads a skin's data from its template at the first request and answers later ones from a cache.
 */
#include "economy/skins/SkinsDataProvider.h"

#include "engine/core/JsonMapping.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/access/IEngineResourceProvider.h"

namespace vexmoor
{

const SkinData& SkinsDataProvider::GetSkinData(const std::string& skinName)
{
    if (const auto found = _skins.find(skinName); found != _skins.end())
        return found->second;

    const auto* view = _resources.LoadAsset<ObjectTemplate>("Characters/SkinViews/" + skinName);
    if (!view)
        throw DataError("Error. Prefab is null.");
    // Only the root object's own components are searched, not those of its children.
    const auto data = std::ranges::find(view->Root.Components, "SkinData", &ComponentData::Key);
    if (data == view->Root.Components.end())
        throw DataError("Error. There is no SkinData class attached to prefab.");
    const JsonContext context{.Source = data->Source, .Library = &_resources.Library(), .Strict = true};
    // A std::map keeps its elements in place, so references returned earlier stay valid as more
    // skins are added. If the parsing throws, nothing is cached and the next request reads the
    // template again.
    return _skins.emplace(skinName, FromJson<SkinData>(data->Fields, context)).first->second;
}

} // namespace vexmoor
