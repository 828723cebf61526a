/*
 * Declares the main menu as a controller and a view joined by binder units, with a separate set of
 * button keys for the code that decides what a press does. A builder subscribes to those keys, so
 * the same menu can open windows in the lobby and shops in the hub. The animation component takes
 * no events from the controller: it watches the button itself.
 */
#pragma once

#include "engine/ui/Animations.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/binder/View.h"
#include "frame/common/IDisposable.h"
#include "frame/events/EventSubscriber.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IAnalyticsEvents;
class IAudioController;
class IBaseWindowFSM;
class ICameraControllerSwitcher;

BOOST_DEFINE_ENUM_CLASS(EMainMenuButton, StartGame, Bank, Skin)
BOOST_DEFINE_ENUM_CLASS(EMainMenuLogicUnit, ShowWindow, CloseWindow, BattleButtonPressed, SetBattleButtonState,
                        BankShowPressed, SkinShowPressed)

/// The battle, bank and skins buttons over the hub.
class IMainMenuController : public ILogic<EMainMenuLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    // The callback runs inside the press handler, after the click sound has been asked for.
    virtual void SubscribeButtons(EMainMenuButton button, const Action<>& callback) = 0;
    // Reaches the button through the view. An animation that watches the same button follows by
    // itself on its next update.
    virtual void SetBattleButtonInteractable(bool interactable) = 0;
};

class MainMenuController final : public IMainMenuController, public Tracked
{
public:
    MainMenuController(IAudioController& audio, IAnalyticsEvents& analytics) : _audio(audio), _analytics(analytics) {}

    void SubscribeButtons(EMainMenuButton button, const Action<>& callback) override
    {
        _buttons.Subscribe(button, callback);
    }
    void SetBattleButtonInteractable(bool interactable) override;
    void Show() override;
    void Close() override;
    // The callbacks hold references to window controllers and other objects, so they are dropped
    // here; a later press would find no subscriber.
    void Dispose() override { _buttons.UnSubscribeAll(); }

private:
    void BinderInitialize() override;
    void Press(EMainMenuButton button);

    IAudioController& _audio;
    IAnalyticsEvents& _analytics;
    EventSubscriber<EMainMenuButton> _buttons;
};

class MainMenuView final : public View<EMainMenuLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    // All three are required fields, because BinderInitialize uses them without a check and so
    // needs ReadFields to have run.
    Handle<ui::Button> _battleButton;
    Handle<ui::Button> _bankButton;
    Handle<ui::Button> _skinsButton;
};

/// Beside the battle button: it draws the eye to the button while the button can be pressed.
class StartGameButtonAnimation final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnDisabled() override { Play(false); }
    void Play(bool play);

    Handle<ui::AlphaAnimation> _alpha;
    Handle<ui::OscillationAnimation> _oscillation;
    Handle<ui::ColorAnimation> _color;
    Handle<ui::Button> _button;
    // The state seen on the previous update, compared with the present one to find the moment of
    // change.
    bool _wasInteractable = false;
};

// Build subscribes anew on each call, so one call per menu is enough.
class IMainMenuControllerBuilder
{
public:
    virtual ~IMainMenuControllerBuilder() = default;
    virtual void Build() = 0;
};

/// In the hub the bank and skin buttons fly to their shops; battles start from the zones, not from the menu.
class BaseMainMenuControllerBuilder final : public IMainMenuControllerBuilder, public Tracked
{
public:
    BaseMainMenuControllerBuilder(IMainMenuController& menu, IBaseWindowFSM& windows,
                                  ICameraControllerSwitcher& cameras)
        : _menu(menu), _windows(windows), _cameras(cameras)
    {
    }

    void Build() override;

private:
    IMainMenuController& _menu;
    IBaseWindowFSM& _windows;
    // Asked only how many cameras exist, at the time of a press.
    ICameraControllerSwitcher& _cameras;
};

} // namespace vexmoor
