/*
 * Carries out what the hub does as the window machine enters and leaves each state. In Initialize
 * a state stores the machine and hooks up its window's callbacks, which later call SwitchTo. The
 * windows, controls, HUD and camera that OnEnter changes are put back by the same state's OnExit,
 * so the two must run in pairs. The shop and dialogue states also carry the earlier camera type
 * from one to the other.
 */
#include "hub/windows/BaseWindowStates.h"

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"
#include "economy/bank/IShopBankController.h"
#include "economy/crosspromo/ICrossPromoWindow.h"
#include "economy/rateme/RateMeWindowController.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "engine/web/ILinkOpener.h"
#include "frame/messagebox/IMessageBox.h"
#include "hub/dialogues/Dialogues.h"
#include "hub/menu/BaseWindows.h"
#include "hub/triggers/BasePlaceTrigger.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"
#include "weapons/inventorywindow/IInventoryWindow.h"

#include <stdexcept>

namespace vexmoor
{

namespace
{

/// Frees the pointer and the window, and puts the game's controls aside; or the other way round.
void LockControls(IInputController& input, bool windowUp)
{
    // The two flags run opposite ways: with a window up, the cursor lock is false and the input
    // lock is true.
    input.SetCursorLockState(!windowUp);
    input.SetInputLockState(windowUp);
}

} // namespace

void GeneralState::OnEnter(EBaseWindowType /*pastState*/)
{
    // This is the same overlay that the shop and dialogue states close on entry and show again on
    // exit.
    _baseWindows.Show();
}

void GeneralState::OnExit(EBaseWindowType /*nextState*/)
{
    _baseWindows.Close();
}

void InventoryWindowState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    // The base stores the machine that SwitchTo dereferences, so it has to run before a window
    // result can arrive. The other states keep this order too.
    BaseWindowState::Initialize(machine);
    _window.SubscribeWindowResult({this, [this](EInventoryWindowResult result) {
                                       // The window reports a wish to open as well as to close.
                                       // Showing it is left to OnEnter, so the machine's state and
                                       // the screen agree; any result but OnOpen leads to the main
                                       // menu.
                                       SwitchTo(result == EInventoryWindowResult::OnOpen
                                                    ? EBaseWindowType::InventoryWindow
                                                    : EBaseWindowType::MainMenu);
                                   }});
}

void InventoryWindowState::OnEnter(EBaseWindowType /*pastState*/)
{
    _window.Show();
}

void InventoryWindowState::OnExit(EBaseWindowType /*nextState*/)
{
    _window.Close();
}

void SettingsState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    BaseWindowState::Initialize(machine);
    _window.SubscribeWindowResult({this, [this](ESettingsWindowResult result) {
                                       switch (result)
                                       {
                                       case ESettingsWindowResult::OnOpen:
                                           // Each page answers its own open result, so _ownType is
                                           // what tells the instances apart.
                                           SwitchTo(_ownType);
                                           break;
                                       case ESettingsWindowResult::OnClose:
                                           SwitchTo(EBaseWindowType::MainMenu);
                                           break;
                                       case ESettingsWindowResult::OnBack:
                                           SwitchTo(EBaseWindowType::SettingsGeneral);
                                           break;
                                       }
                                   }});
}

void SettingsState::OnEnter(EBaseWindowType /*pastState*/)
{
    LockControls(_input, true);
    _window.Show();
}

void SettingsState::OnExit(EBaseWindowType /*nextState*/)
{
    // Moving between two pages unlocks here and locks again in the next page's OnEnter. The exit
    // has to run first, or the new page would be left with the controls unlocked.
    LockControls(_input, false);
    _window.Close();
}

void RateMeWindowState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    BaseWindowState::Initialize(machine);
    _window.SetOnClose({this, [this] { SwitchTo(EBaseWindowType::MainMenu); }});
    _window.SetOnStars({this, &RateMeWindowState::OnStars});
}

void RateMeWindowState::OnEnter(EBaseWindowType /*pastState*/)
{
    _window.Show();
    // Counted on every entry, whether or not the player then gives a rating.
    _analytics.RateUsShow();
}

void RateMeWindowState::OnExit(EBaseWindowType /*nextState*/)
{
    _window.Close();
}

// Every rating is reported, and then the threshold decides. If it were 4, a 4 would open the store
// and return to the menu at once, while a 3 would get a thank-you box and the rating window would
// stay until that box is answered.
void RateMeWindowState::OnStars(int rating)
{
    _analytics.RateUsStars(rating);
    if (rating >= RateMeWindowController::LowestRatingForStore)
    {
        _links.Open(std::string(RateMeWindowController::GameStoreLink));
        SwitchTo(EBaseWindowType::MainMenu);
        return;
    }
    _messageBox.ShowMessage(_translator.Get("THANK_YOU"), _translator.Get("THANK_YOU_FEEDBACK"),
                            {this, [this] { SwitchTo(EBaseWindowType::MainMenu); }}, "OK");
}

void CrossPromoWindowState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    BaseWindowState::Initialize(machine);
    _window.SubscribeWindowClose({this, [this] { SwitchTo(EBaseWindowType::MainMenu); }});
}

void CrossPromoWindowState::OnEnter(EBaseWindowType /*pastState*/)
{
    // Locks only the input and leaves the cursor alone, unlike LockControls.
    _input.SetInputLockState(true);
    _window.Show();
}

void CrossPromoWindowState::OnExit(EBaseWindowType /*nextState*/)
{
    _input.SetInputLockState(false);
    _window.Close();
}

void WindowCameraServices::StopAiming() const
{
    // The player may have no current weapon, and StopAim is called only while aiming. Nothing
    // resumes the aim when the window closes.
    if (IWeapon* weapon = LocalPlayer.WeaponsContainer().CurrentWeapon(); weapon && weapon->AimBehavior().AimState())
        weapon->AimBehavior().StopAim();
}

void ShopCameraState::OnEnter(EBaseWindowType /*pastState*/)
{
    LockControls(_services.Input, true);
    _services.Hud.DeactivateHudRoot();
    _services.StopAiming();
    // Read before the switch on the next line. Afterwards it would give Dialogues, and OnExit
    // would leave the player at the shop's viewpoint.
    _cameraBefore = _services.Cameras.CurrentType();
    _services.Cameras.SetCameraController(ECameraControllerType::Dialogues);
    _services.DialogueCamera.SetCamera(_viewpoint);
    _services.BaseWindows.Close();
}

void ShopCameraState::OnExit(EBaseWindowType /*nextState*/)
{
    LockControls(_services.Input, false);
    _services.Hud.ActivateHudRoot();
    _services.DialogueCamera.Break();
    // Uses the type saved by the latest OnEnter; without one it would still be None.
    _services.Cameras.SetCameraController(_cameraBefore);
    _services.BaseWindows.Show();
}

ShopSkinsState::ShopSkinsState(IShopSkinsController& shop, const WindowCameraServices& services)
    : ShopCameraState(services, EDialogType::ShopSkins), _shop(shop)
{
}

void ShopSkinsState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    BaseWindowState::Initialize(machine);
    _shop.SubscribeWindowResult({this, [this](EShopSkinsWindowResult result) {
                                     // Only a close needs an answer; other results leave the
                                     // machine where it is.
                                     if (result == EShopSkinsWindowResult::OnClose)
                                         SwitchTo(EBaseWindowType::MainMenu);
                                 }});
    // It stands in the world, so it is shown once and stays.
    _shop.Show();
}

ShopBankState::ShopBankState(IShopBankController& shop, const WindowCameraServices& services)
    : ShopCameraState(services, EDialogType::ShopBank), _shop(shop)
{
}

void ShopBankState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    BaseWindowState::Initialize(machine);
    // Shown once at start-up, not on entry, and OnExit doesn't close it. A result raised during
    // this call wouldn't reach the state, which subscribes afterwards.
    _shop.Show();
    _shop.SubscribeWindowResult({this, [this](EShopBankWindowResult result) {
                                     if (result == EShopBankWindowResult::OnClose)
                                         SwitchTo(EBaseWindowType::MainMenu);
                                 }});
}

void DialoguesState::Initialize(IControllerFSM<EBaseWindowType>& machine)
{
    BaseWindowState::Initialize(machine);
    // The result's value is ignored: whatever ends the conversation leads back to the main menu.
    _dialogues.SubscribeWindowResult({this, [this](EDialoguesWindowsResult) { SwitchTo(EBaseWindowType::MainMenu); }});
}

void DialoguesState::SetHudControls(bool shown) const
{
    // Only these two elements are hidden and the rest of the HUD stays up, whereas the shops
    // deactivate its root.
    _services.Hud.SetElementState(EHudControllerElement::WeaponSelector, shown);
    _services.Hud.SetElementState(EHudControllerElement::SwitchCameraButton, shown);
}

void DialoguesState::OnEnter(EBaseWindowType /*pastState*/)
{
    LockControls(_services.Input, true);
    SetHudControls(false);
    _services.StopAiming();
    // Saved before the camera is switched, for OnExit to restore.
    _cameraBefore = _services.Cameras.CurrentType();
    _services.Cameras.SetCameraController(ECameraControllerType::Dialogues);
    _services.BaseWindows.Close();
    _dialogues.Show();

    // The trigger controller stores the zone before it calls its subscribers, so walking into Rank
    // gives Rank here. Before the first zone event the value is GameSurvival, so this state can't
    // be entered from elsewhere without that visit.
    const EBasePlaceTrigger place = _triggers.CurrentPlaceTrigger();
    if (place != EBasePlaceTrigger::Rank)
        throw std::invalid_argument(fmt::format("Unknown place trigger: {}", place));
    const EDialogType type = EDialogType::Rank;
    _services.DialogueCamera.SetCamera(type);
    // The text is set from the camera's callback rather than here. `type` is captured by value
    // because the callback may run after this method has returned.
    _services.DialogueCamera.Subscribe({this, [this, type] { _dialogues.SetDialog(_data.GetDialogue(type)); }});
}

void DialoguesState::OnExit(EBaseWindowType /*nextState*/)
{
    LockControls(_services.Input, false);
    SetHudControls(true);
    _services.BaseWindows.Show();
    // Unlike the shops, this window is opened on entry, so it is closed here.
    _dialogues.Close();
    _services.DialogueCamera.Break();
    _services.Cameras.SetCameraController(_cameraBefore);
}

} // namespace vexmoor
