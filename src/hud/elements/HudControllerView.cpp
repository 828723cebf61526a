/*
 * Applies the controller's events to the scene's HUD objects. ReadFields fills the element map,
 * BinderInitialize ties events to handlers, and SetState and RectOf look elements up in that map.
 * Showing and hiding passes through SetState, which keeps the players table button out of release
 * builds.
 */
#include "hud/elements/HudControllerView.h"

#include "engine/scene/ComponentFields.h"
#include "hud/elements/HudController.h"

namespace vexmoor
{

VX_COMPONENT(HudControllerView);

void HudControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("hudParent", _hudParent);
    // The map gets an entry for each enum member but the service buttons. Asking SetState or
    // RectOf for those therefore throws.
    for (const auto& [element, name] : EnumMembers<EHudControllerElement>)
        fields.Require(name, element == EHudControllerElement::PlayersTableServiceButtons ? _serviceButtons
                                                                                          : _elements[element]);
}

void HudControllerView::BinderInitialize()
{
    using enum EHudControllerLogicUnit;
    _binder.AddListenerObject(InitializeView, this, &HudControllerView::Initialize);
    _binder.AddListenerObject(ShowAllElements, [this] { SetAllStates(true); });
    _binder.AddListenerObject(HideAllElements, [this] { SetAllStates(false); });
    // Switches the parent object and leaves the elements' own shown states as they were.
    _binder.AddListenerObject(ActivateHudRoot, [this] { _hudParent->SetActive(true); });
    _binder.AddListenerObject(DeactivateHudRoot, [this] { _hudParent->SetActive(false); });
    _binder.AddListenerObject(SetElementState,
                              [this](const HudElementState& state) { SetState(state.Element, state.IsShown); });
    _binder.AddListenerObject(SetElementAnchors, [this](const HudElementAnchors& anchors) {
        ui::Rect& rect = RectOf(anchors.Element);
        rect.SetAnchorMin(anchors.Min);
        rect.SetAnchorMax(anchors.Max);
    });
    _binder.AddListenerObject(SetElementAnchoredPosition, [this](const HudElementPosition& place) {
        RectOf(place.Element).SetAnchoredPosition(place.Position);
    });
}

// Until this runs, _isDebugBuild is true and the players table button can be switched like the
// others.
void HudControllerView::Initialize(bool isDebugBuild)
{
    _isDebugBuild = isDebugBuild;
    if (isDebugBuild)
        return;
    // Done directly on the group, because SetState ignores this button once the flag is false.
    _elements.at(EHudControllerElement::PlayersTableButton)->SetShown(false);
    _serviceButtons->SetShown(false);
}

// The lookup comes before the build check, so an unknown element throws in both kinds of build.
void HudControllerView::SetState(EHudControllerElement element, bool state)
{
    const auto group = _elements.find(element);
    if (group == _elements.end())
        throw std::invalid_argument(fmt::format("Error. Such element {} don't exist.", element));
    if (_isDebugBuild || element != EHudControllerElement::PlayersTableButton)
        group->second->SetShown(state);
}

// Going through SetState matters: in a release build, showing everything still leaves the players
// table button hidden.
void HudControllerView::SetAllStates(bool state)
{
    for (const auto& [element, group] : _elements)
        SetState(element, state);
}

ui::Rect& HudControllerView::RectOf(EHudControllerElement element) const
{
    const auto group = _elements.find(element);
    if (group == _elements.end())
        throw std::invalid_argument(fmt::format("Error. Such element {} doesn't exist.", element));
    return ui::Rect::Of(group->second->Object());
}

} // namespace vexmoor
