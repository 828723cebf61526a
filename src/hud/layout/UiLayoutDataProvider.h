/*
 * Declares the layout provider and the table entry it reads. The tables and the HUD's children are
 * both gathered by LoadData() and reused at every change of mode.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Strings.h"
#include "hud/layout/IUiLayoutDataProvider.h"

#include <boost/describe/class.hpp>

namespace vexmoor
{

class Engine;
class GameObject;
class IEngineResourceProvider;

/// Where one child of the HUD lies. Each field is a vector written as "x!y".
struct RectTransformInfoData
{
    std::string AnchoredPosition;
    std::string SizeDelta;
    std::string AnchorMin;
    std::string AnchorMax;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// to be visible to code that walks the description.
BOOST_DESCRIBE_STRUCT(RectTransformInfoData, (), (AnchoredPosition, SizeDelta, AnchorMin, AnchorMax))

class UiLayoutDataProvider final : public IUiLayoutDataProvider
{
public:
    UiLayoutDataProvider(IEngineResourceProvider& resources, Engine& engine) : _resources(resources), _engine(engine) {}

    void LoadData(std::string_view jsonsUiLayoutFolderPath) override;
    void SelectMode(EGameUiLayoutMode layoutMode) override;

private:
    IEngineResourceProvider& _resources;
    Engine& _engine;
    // By mode, then by the name of the HUD child.
    std::map<EGameUiLayoutMode, StringMap<RectTransformInfoData>> _layouts;
    std::vector<Handle<GameObject>> _hudChildren;
};

} // namespace vexmoor
