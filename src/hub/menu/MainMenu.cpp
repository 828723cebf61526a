/*
 * Carries presses of the menu's buttons from the view to the subscribed callbacks, animates the
 * battle button while it can be pressed, and sets up what bank and skins do in the hub. A click
 * travels through a binder unit to the controller, which asks for the click sound and then invokes
 * the subscribers of that button. The controller knows neither shops nor battles, so a builder has
 * to subscribe first for a press to lead anywhere.
 */
#include "hub/menu/MainMenu.h"

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "engine/scene/ComponentFields.h"
#include "frame/audio/IAudioController.h"
#include "frame/binder/ShowOn.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

VX_COMPONENT(MainMenuView);
VX_COMPONENT(StartGameButtonAnimation);

using Unit = EMainMenuLogicUnit;

void MainMenuController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::BattleButtonPressed, [this] {
        _audio.PlayClick();
        // The battle press does not go through Press because it also sends an analytics event,
        // ahead of callbacks that may leave the menu.
        _analytics.SendEventUiButton(EUiButton::StartBattle);
        _buttons.Invoke(EMainMenuButton::StartGame);
    });
    _binder.AddListenerObject(Unit::BankShowPressed, [this] { Press(EMainMenuButton::Bank); });
    _binder.AddListenerObject(Unit::SkinShowPressed, [this] { Press(EMainMenuButton::Skin); });
}

void MainMenuController::Press(EMainMenuButton button)
{
    _audio.PlayClick();
    _buttons.Invoke(button);
}

void MainMenuController::SetBattleButtonInteractable(bool interactable)
{
    _binder.InvokeEvent(Unit::SetBattleButtonState, interactable);
}

void MainMenuController::Show()
{
    _binder.InvokeEvent(Unit::ShowWindow);
}

void MainMenuController::Close()
{
    _binder.InvokeEvent(Unit::CloseWindow);
}

void MainMenuView::ReadFields(FieldReader& fields)
{
    fields.Require("battle", _battleButton).Require("bank", _bankButton).Require("skins", _skinsButton);
}

void MainMenuView::BinderInitialize()
{
    FadeOn(_binder, Object(), Unit::ShowWindow, Unit::CloseWindow);
    _binder.AddListenerObject(Unit::SetBattleButtonState,
                              [this](bool interactable) { _battleButton->SetInteractable(interactable); });
    _battleButton->OnClick += _binder.Invoker(Unit::BattleButtonPressed);
    _bankButton->OnClick += _binder.Invoker(Unit::BankShowPressed);
    _skinsButton->OnClick += _binder.Invoker(Unit::SkinShowPressed);
}

void StartGameButtonAnimation::ReadFields(FieldReader& fields)
{
    fields.Require("button", _button)
        .Require("alpha", _alpha)
        .Require("oscillation", _oscillation)
        .Require("color", _color);
}

void StartGameButtonAnimation::OnStart()
{
    // Records the starting state so that OnUpdate reacts to changes alone; without it the first
    // frame would start the animations a second time.
    _wasInteractable = _button->IsInteractable();
    if (_wasInteractable)
        Play(true);
}

void StartGameButtonAnimation::OnUpdate(float /*deltaTime*/)
{
    const bool interactable = _button->IsInteractable();
    // The button is polled each frame, but Play is called only when its state flips, so running
    // animations are not restarted over and over.
    if (interactable != _wasInteractable)
        Play(interactable);
    _wasInteractable = interactable;
}

void StartGameButtonAnimation::Play(bool play)
{
    // The three components have different types, so each is cast to their common base to fit in
    // one list.
    for (ui::LoopingAnimation* animation :
         {static_cast<ui::LoopingAnimation*>(_alpha.Get()), static_cast<ui::LoopingAnimation*>(_oscillation.Get()),
          static_cast<ui::LoopingAnimation*>(_color.Get())})
        play ? animation->Play() : animation->Stop();
}

void BaseMainMenuControllerBuilder::Build()
{
    // The shops' cameras fly from the player's camera, which the intro makes at its end.
    const auto switchWhenCameras = [this](EBaseWindowType window) {
        // The cameras are counted at each press and not while Build runs. A press before the first
        // camera exists is dropped, and a later one works without subscribing again.
        return Action<>{this, [this, window] {
                            if (_cameras.CamerasCount() > 0)
                                _windows.Switch(window);
                        }};
    };
    _menu.SubscribeButtons(EMainMenuButton::Bank, switchWhenCameras(EBaseWindowType::ShopBank));
    _menu.SubscribeButtons(EMainMenuButton::Skin, switchWhenCameras(EBaseWindowType::ShopSkins));
}

} // namespace vexmoor
