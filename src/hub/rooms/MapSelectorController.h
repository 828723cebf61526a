#pragma once

#include "frame/binder/View.h"
#include "frame/common/GameEnums.h"

namespace vexmoor
{

class IAudioController;
class IEngineResourceProvider;
class IMapInfoDataProvider;
class Texture;
struct MapInfoData;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

BOOST_DEFINE_ENUM_CLASS(EMapSelectorLogicUnit, LeftButtonPress, RightButtonPress, ShowMapInfo, SetMapIcon)

/// The map that a new room is made on, picked with two arrows among the maps that are enabled.
class IMapSelector : public ILogic<EMapSelectorLogicUnit>
{
public:
    /// Throws when no map is enabled: a room could not be made on anything.
    virtual void Initialize() = 0;
    virtual EMapType GetCurrentMapKey() const = 0;
};

class MapSelectorController final : public IMapSelector
{
public:
    static constexpr std::string_view IconFolder = "MapIcons/";

    MapSelectorController(IMapInfoDataProvider& maps, IEngineResourceProvider& resources, IAudioController& audio)
        : _maps(maps), _resources(resources), _audio(audio)
    {
    }

    void Initialize() override;
    EMapType GetCurrentMapKey() const override { return _currentMap; }

private:
    void BinderInitialize() override;
    void Step(int by);
    void Show();

    IMapInfoDataProvider& _maps;
    IEngineResourceProvider& _resources;
    IAudioController& _audio;
    std::vector<const MapInfoData*> _enabledMaps;
    int _index = 0;
    EMapType _currentMap = EMapType::Map01;
};

class MapSelectorControllerView final : public View<EMapSelectorLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void Redraw();

    Handle<ui::Button> _left;
    Handle<ui::Button> _right;
    Handle<ui::Text> _name;
    Handle<ui::Text> _description;
    Handle<ui::Image> _icon;
    /// The map info lives in the scene's map provider, as long as this view.
    const MapInfoData* _shown = nullptr;
};

} // namespace vexmoor
