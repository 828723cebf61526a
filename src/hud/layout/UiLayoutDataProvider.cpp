/*
 * Reads one table of places for each layout mode, then applies the chosen table to the HUD's
 * direct children, matched by name. LoadData() has to run before SelectMode(), which works from
 * the tables and child handles it stored.
 */
#include "hud/layout/UiLayoutDataProvider.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Rect.h"
#include "frame/access/DataTable.h"

namespace vexmoor
{

namespace
{

Vector2 ParseVector(std::string_view text)
{
    // "0.5!1" gives (0.5, 1), while "1" and "1!2!3" both throw because they do not split into
    // exactly two parts.
    const std::vector<std::string_view> parts = Split(text, '!');
    if (parts.size() != 2)
        throw DataError(fmt::format("Error. \"{}\" is not a vector written as x!y", text));
    return {SaveFloatParser(parts[0]), SaveFloatParser(parts[1])};
}

} // namespace

void UiLayoutDataProvider::LoadData(std::string_view jsonsUiLayoutFolderPath)
{
    // Every enum member needs its file, even a mode that is never selected.
    for (const auto& [mode, name] : EnumMembers<EGameUiLayoutMode>)
    {
        const std::string path = std::string(jsonsUiLayoutFolderPath) + name;
        if (!_resources.LoadAsset<TextAsset>(path))
            throw DataError(fmt::format("Error. Text asset {} has not found", path));
        _layouts[mode] = LoadTable<StringMap<RectTransformInfoData>>(_resources, path);
    }

    // The HUD may still be switched off at this time, so inactive objects are searched too.
    const GameObject* hud = _engine.FindObject("HUD", EInactive::Include);
    if (!hud)
        throw DataError("Error. object HUD doesn't exist in scene");
    // The children are listed once, so one added to the HUD later is not laid out.
    _hudChildren.assign(hud->Children().begin(), hud->Children().end());
}

void UiLayoutDataProvider::SelectMode(EGameUiLayoutMode layoutMode)
{
    const auto layout = _layouts.find(layoutMode);
    if (layout == _layouts.end())
        throw DataError(fmt::format("Error. Nu data for layout mode {}. Update data or jsons.", layoutMode));

    // The loop goes by children, so a table entry without a matching child is ignored, but a child
    // without an entry throws.
    for (const Handle<GameObject>& child : _hudChildren)
    {
        const auto entry = layout->second.find(child->Name());
        if (entry == layout->second.end())
            throw DataError(fmt::format("Error. No such value {} in transformInfoDictionary. Update data or jsons.",
                                        child->Name()));
        const RectTransformInfoData& place = entry->second;
        ui::Rect& rect = ui::Rect::Of(*child);
        rect.SetAnchoredPosition(ParseVector(place.AnchoredPosition));
        rect.SetSizeDelta(ParseVector(place.SizeDelta));
        rect.SetAnchorMin(ParseVector(place.AnchorMin));
        rect.SetAnchorMax(ParseVector(place.AnchorMax));
    }
}

} // namespace vexmoor
