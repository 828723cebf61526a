/*
 * Turns the player's walking in and out of hub zones into match starts and window switches. An
 * item counts the player's colliders and raises its event, the view passes that on through the
 * binder, and the controller hands it to the zone's subscribers. The builder supplies those
 * subscribers, so its Build has to run before a zone has an effect here.
 */
#include "hub/triggers/BasePlaceTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentFields.h"
#include "hub/start/IStartModeGameController.h"

namespace vexmoor
{

VX_COMPONENT(BasePlaceTriggerItem);
VX_COMPONENT(BasePlaceTriggerView);

namespace
{

constexpr std::string_view PlayerTag = "Player";

} // namespace

void BasePlaceTriggerItem::ReadFields(FieldReader& fields)
{
    fields.Require("placeType", _placeType);
}

void BasePlaceTriggerItem::OnTriggerEnter(Collider& other)
{
    if (!other.Object().HasTag(PlayerTag))
        return;
    // The player may have several colliders. With two, the count goes 0, 1, 2 on the way in and
    // only the first step raises the event.
    if (_inside++ == 0)
        OnTriggerAction(_placeType, true);
}

void BasePlaceTriggerItem::OnTriggerExit(Collider& other)
{
    if (!other.Object().HasTag(PlayerTag))
        return;
    // On the way out, 2 to 1 is silent and 1 to 0 raises the event. A stray exit takes 0 to -1
    // silently.
    if (_inside-- == 1)
        OnTriggerAction(_placeType, false);
}

void BasePlaceTriggerView::ReadFields(FieldReader& fields)
{
    fields.Require("items", _items);
}

void BasePlaceTriggerView::BinderInitialize()
{
    for (const auto& item : _items)
        item->OnTriggerAction += {this, &BasePlaceTriggerView::OnTriggerAction};
}

void BasePlaceTriggerView::OnDestroyed()
{
    // An item may be destroyed before the view, so its handle is tested first.
    for (const auto& item : _items)
        if (item)
            item->OnTriggerAction -= {this, &BasePlaceTriggerView::OnTriggerAction};
}

void BasePlaceTriggerView::OnTriggerAction(EBasePlaceTrigger place, bool entered)
{
    _binder.InvokeEvent(
        entered ? EBasePlaceTriggerLogicUnit::OnTriggerEnter : EBasePlaceTriggerLogicUnit::OnTriggerExit, place);
}

void BasePlaceTriggerController::BinderInitialize()
{
    _binder.AddListenerObject(EBasePlaceTriggerLogicUnit::OnTriggerEnter,
                              [this](EBasePlaceTrigger zone) { OnTrigger(zone, true); });
    _binder.AddListenerObject(EBasePlaceTriggerLogicUnit::OnTriggerExit,
                              [this](EBasePlaceTrigger zone) { OnTrigger(zone, false); });
}

void BasePlaceTriggerController::OnTrigger(EBasePlaceTrigger zone, bool entered)
{
    // Stored before the subscribers run, because DialoguesState reads it while one of them is
    // switching windows.
    _currentPlaceTrigger = zone;
    _subscribers.Invoke(zone, entered);
}

void BasePlaceTriggerBuilder::Build()
{
    // Leaving a battle zone does nothing: a start under way isn't cancelled.
    _triggers.Subscribe(EBasePlaceTrigger::GameSurvival, {this, [this](bool entered) {
                                                              if (entered)
                                                                  _starter.StartGame(EGameMode::Survival);
                                                          }});
    _triggers.Subscribe(EBasePlaceTrigger::GameDeathmatch, {this, [this](bool entered) {
                                                                if (entered)
                                                                    _starter.StartGame(EGameMode::Deathmatch);
                                                            }});
    SubscribeWindow(EBasePlaceTrigger::ShopBank, EBaseWindowType::ShopBank);
    SubscribeWindow(EBasePlaceTrigger::ShopSkins, EBaseWindowType::ShopSkins);
    SubscribeWindow(EBasePlaceTrigger::Rank, EBaseWindowType::Dialogues);
}

void BasePlaceTriggerBuilder::SubscribeWindow(EBasePlaceTrigger zone, EBaseWindowType window)
{
    _triggers.Subscribe(zone, {this, [this, window](bool entered) {
                                   // Leaving closes only this zone's own window. If the player has
                                   // switched to a settings page meanwhile, that page stays open.
                                   if (entered)
                                       _windows.Switch(window);
                                   else if (_windows.CurrentState() == window)
                                       _windows.Switch(EBaseWindowType::MainMenu);
                               }});
}

} // namespace vexmoor
