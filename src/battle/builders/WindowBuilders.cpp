/*
 * Sets up the battle's windows, the moves between them and the weapon selector. Windows are
 * registered by type before the state machine starts, and their answers then advance it. For
 * weapons, two selectors are built up front, and the profile's layout picks the one to show and
 * bind, at the start and again whenever the profile changes.
 */
#include "battle/builders/WindowBuilders.h"

#include "contracts/hub/ISettingsWindows.h"
#include "contracts/hud/EGameWindowType.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/profile/SharedData.h"
#include "hud/map/IFullScreenMap.h"
#include "hud/playerstable/IPlayersTableController.h"
#include "hud/results/IBattleResultsController.h"
#include "weapons/inventorywindow/IInventoryWindow.h"
#include "weapons/selector/WeaponSelector.h"
#include "weapons/selector/WeaponSelectorViewAlternate.h"
#include "weapons/selector/WeaponSelectorViewDefault.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"

namespace vexmoor
{

void WindowControllerBuilderGame::Build()
{
    auto& windows = Get<IWindowController<EGameWindowType>>();
    // The only window here that the builder holds itself; the others are services of the scene.
    windows.AddWindow(EGameWindowType::NothingWindow, _nothingWindow);
    windows.AddWindow(EGameWindowType::InventoryWindow, Get<IInventoryWindow>());
    windows.AddWindow(EGameWindowType::PlayersTableWindow, Get<IPlayersTableController>());
    windows.AddWindow(EGameWindowType::TakeBackpackWindow, Get<ITakeBackpackWindowController>());
    windows.AddWindow(EGameWindowType::BattleResultsWindow, Get<IBattleResultsController>());
    windows.AddWindow(EGameWindowType::FullScreenMap, Get<IFullScreenMap>());
    windows.AddWindow(EGameWindowType::SettingsGeneral, Get<ISettingsGeneralController>());
    windows.AddWindow(EGameWindowType::SettingsControls, Get<ISettingsControlsController>());
    // Comes after the registrations, so that the starting type already has its window.
    Get<IWindowFSM<EGameWindowType>>().Initialize(EGameWindowType::NothingWindow);
}

void WindowFSMBuilderGame::Build()
{
    // The lambdas below capture the service behind this reference and not the local name, so they
    // stay usable after Build returns, for as long as the service lives.
    auto& fsm = Get<IWindowFSM<EGameWindowType>>();
    // Anything but OnOpen leads to the empty window, so a new result value would close the
    // settings unless it gets a case of its own.
    Get<ISettingsGeneralController>().SubscribeWindowResult({this, [&fsm](ESettingsWindowResult result) {
                                                                 fsm.Advance(result == ESettingsWindowResult::OnOpen
                                                                                 ? EGameWindowType::SettingsGeneral
                                                                                 : EGameWindowType::NothingWindow);
                                                             }});
    Get<ISettingsControlsController>().SubscribeWindowResult(
        {this, [&fsm](ESettingsWindowResult result) {
             // Controls can be left in two ways: OnClose ends with no window open, while OnBack
             // returns to the general settings.
             switch (result)
             {
             case ESettingsWindowResult::OnOpen:
                 return fsm.Advance(EGameWindowType::SettingsControls);
             case ESettingsWindowResult::OnClose:
                 return fsm.Advance(EGameWindowType::NothingWindow);
             case ESettingsWindowResult::OnBack:
                 return fsm.Advance(EGameWindowType::SettingsGeneral);
             }
         }});
    Get<IInventoryWindow>().SubscribeWindowResult({this, [&fsm](EInventoryWindowResult result) {
                                                       fsm.Advance(result == EInventoryWindowResult::OnOpen
                                                                       ? EGameWindowType::InventoryWindow
                                                                       : EGameWindowType::NothingWindow);
                                                   }});
}

// Both layouts share these steps and differ only in the view type, the template and the weapon
// type view. The view must already be on the template's root, as it is required there and not
// added.
template <class SelectorView>
WeaponSelectorBuilder::Selector WeaponSelectorBuilder::BuildSelector(IPlayer& player, GameObject& parent,
                                                                     std::string_view templateName,
                                                                     EWeaponTypeView typeView)
{
    auto& engine = Get<Engine>();
    GameObject& object = engine.Instantiate(engine.GetResources().Require<ObjectTemplate>(templateName), &parent);
    // Hidden from the start; UpdateWeaponSelector later activates the one that the layout calls
    // for.
    object.SetActive(false);
    auto& selector = _container.Create<WeaponSelector>();
    BinderExtension::Bind(selector, object.RequireComponent<SelectorView>());
    selector.Initialize(player, typeView);
    return {object, &selector};
}

void WeaponSelectorBuilder::Build(IPlayer& player, GameObject& parent)
{
    _default =
        BuildSelector<WeaponSelectorViewDefault>(player, parent, "WeaponSelectorDefault", EWeaponTypeView::Default);
    _alternate = BuildSelector<WeaponSelectorViewAlternate>(player, parent, "WeaponSelectorAlternate",
                                                            EWeaponTypeView::Alternative);
    // Called by hand once, so that a selector is bound before the profile first changes. Both must
    // exist by now, because choosing one also hides the other.
    UpdateWeaponSelector();
    Get<SharedData>().OnChange += {this, &WeaponSelectorBuilder::UpdateWeaponSelector};
}

// Runs on every profile change, not just a change of layout, so it must give the same result when
// repeated. With the layout unchanged it hides the hidden selector again and refreshes the shown
// one.
void WeaponSelectorBuilder::UpdateWeaponSelector()
{
    // Stays null for a layout that has no case below; the selector shown and bound before is then
    // left as it was.
    const Selector* chosen = nullptr;
    switch (Get<SharedData>().GameUiLayoutMode)
    {
    case EGameUiLayoutMode::UiLayoutDefault:
        _alternate.Object->SetActive(false);
        chosen = &_default;
        break;
    case EGameUiLayoutMode::UiLayoutAlternate:
        _default.Object->SetActive(false);
        chosen = &_alternate;
        break;
    }
    if (!chosen)
        return;
    // The binding moves with the layout, so a pointer to the selector kept from before a change
    // may belong to the hidden one. Ask again instead of storing it.
    _container.BindInstance<IWeaponSelector>(*chosen->Logic);
    chosen->Object->SetActive(true);
    chosen->Logic->UpdateView();
    _currentWeaponSelector = chosen->Logic;
}

// Ends only the subscription; both selectors and the last binding are left alone here.
void WeaponSelectorBuilder::Dispose()
{
    Get<SharedData>().OnChange.RemoveAll(this);
}

} // namespace vexmoor
