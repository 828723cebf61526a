/*
 * Walks a ring of the enabled maps with two arrows and shows the chosen one. Initialize collects
 * the maps and shows the first; an arrow press comes from the view as an event, goes through Step
 * to Show, and returns to the view as map info and icon. Controller and view keep pointers to the
 * provider's entries, so these have to stay in place while the selector is in use.
 */
#include "hub/rooms/MapSelectorController.h"

#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/audio/IAudioController.h"
#include "hub/start/MapInfoDataProvider.h"

#include <stdexcept>

namespace vexmoor
{

VX_COMPONENT(MapSelectorControllerView);

using Unit = EMapSelectorLogicUnit;

void MapSelectorController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::LeftButtonPress, [this] {
        _audio.PlayClick();
        Step(-1);
    });
    _binder.AddListenerObject(Unit::RightButtonPress, [this] {
        _audio.PlayClick();
        Step(1);
    });
}

void MapSelectorController::Initialize()
{
    // Emptied first, so that a second call does not list the maps twice.
    _enabledMaps.clear();
    for (const EMapType key : _maps.GetAllMapsKeys())
        if (const MapInfoData& map = _maps.GetMapInfo(key); map.Enabled)
            _enabledMaps.push_back(&map);
    if (_enabledMaps.empty())
        throw std::runtime_error("Error. No map is enabled.");
    _index = 0;
    Show();
}

void MapSelectorController::Step(int by)
{
    if (_enabledMaps.empty())
        return;
    const int count = static_cast<int>(_enabledMaps.size());
    // In C++ the result of % takes the sign of the dividend, hence the added count: one step left
    // from 0 among 3 maps gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last map. One step right
    // from 2 gives 0.
    _index = ((_index + by) % count + count) % count;
    Show();
}

void MapSelectorController::Show()
{
    const MapInfoData& map = *_enabledMaps[_index];
    const Texture* icon = _resources.LoadAsset<Texture>(std::string(IconFolder) + map.IconName);
    // Throws std::bad_optional_access for a key that names no EMapType, before the view is told of
    // the map.
    _currentMap = EnumFromName<EMapType>(map.Key).value();
    _binder.InvokeEvent(Unit::ShowMapInfo, map);
    _binder.InvokeEvent(Unit::SetMapIcon, icon);
}

void MapSelectorControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("left", _left).Require("right", _right).Require("name", _name);
    fields.Require("description", _description).Require("icon", _icon);
}

void MapSelectorControllerView::BinderInitialize()
{
    _left->OnClick += _binder.Invoker(Unit::LeftButtonPress);
    _right->OnClick += _binder.Invoker(Unit::RightButtonPress);
    _binder.AddListenerObject(Unit::ShowMapInfo, [this](const MapInfoData& map) {
        _shown = &map;
        Redraw();
    });
    _binder.AddListenerObject(Unit::SetMapIcon, [this](const Texture* icon) { _icon->SetSprite(icon); });
    // The selector stays on screen while the lobby's settings change the language.
    GetEngine().Get<Localization>().OnLanguageChange += {this, &MapSelectorControllerView::Redraw};
}

void MapSelectorControllerView::Redraw()
{
    // The language can change before the first ShowMapInfo.
    if (!_shown)
        return;
    _name->SetText(_shown->Name);
    _description->SetText(Translate(*this, _shown->Description));
}

} // namespace vexmoor
