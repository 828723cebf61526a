#pragma once

// One state object for each of the hub's windows. A state shows its window on entry and puts it away on exit, and
// turns the window's own results (its close button, mostly) into switches of the machine that it was given.

#include "characters/input/IInputController.h"
#include "contracts/characters/ECameraControllerType.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "contracts/hub/ISettingsWindows.h"

namespace vexmoor
{

class IBaseWindowsController;
class IBasePlaceTriggerController;
class ICameraControllerSwitcher;
class ICrossPromoWindowController;
class IDialoguesCamera;
class IDialoguesController;
class IDialoguesDataProvider;
class IHudController;
class IInventoryWindow;
class ILinkOpener;
class IMessageBox;
class IPlayer;
class IRateMeWindowController;
class IShopBankController;
class IShopSkinsController;
class ITranslator;
class IAnalyticsEvents;
enum class EDialogType;

using IBaseWindowState = IStateFSM<EBaseWindowType>;

/// What every state keeps: the machine that it switches.
class BaseWindowState : public IBaseWindowState, public Tracked
{
public:
    void Initialize(IControllerFSM<EBaseWindowType>& machine) override { _machine = &machine; }
    void OnEnter(EBaseWindowType /*pastState*/) override {}
    void OnExit(EBaseWindowType /*nextState*/) override {}

protected:
    void SwitchTo(EBaseWindowType window) const { _machine->Switch(window); }

    IControllerFSM<EBaseWindowType>* _machine = nullptr;
};

/// The resting state: only the overlay is up.
class MainMenuState final : public BaseWindowState
{
public:
    explicit MainMenuState(IInputController& /*input*/) {}
};

class GeneralState final : public BaseWindowState
{
public:
    explicit GeneralState(IBaseWindowsController& baseWindows) : _baseWindows(baseWindows) {}

    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    IBaseWindowsController& _baseWindows;
};

class InventoryWindowState final : public BaseWindowState
{
public:
    explicit InventoryWindowState(IInventoryWindow& window) : _window(window) {}

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;
    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    IInventoryWindow& _window;
};

/// A page of the settings; its back button leads to the general page.
class SettingsState final : public BaseWindowState
{
public:
    SettingsState(EBaseWindowType ownType, ISettingsWindow& window, IInputController& input)
        : _ownType(ownType), _window(window), _input(input)
    {
    }

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;
    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    EBaseWindowType _ownType;
    ISettingsWindow& _window;
    IInputController& _input;
};

class RateMeWindowState final : public BaseWindowState
{
public:
    RateMeWindowState(IRateMeWindowController& window, IMessageBox& messageBox, ITranslator& translator,
                      IAnalyticsEvents& analytics, ILinkOpener& links)
        : _window(window), _messageBox(messageBox), _translator(translator), _analytics(analytics), _links(links)
    {
    }

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;
    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    void OnStars(int rating);

    IRateMeWindowController& _window;
    IMessageBox& _messageBox;
    ITranslator& _translator;
    IAnalyticsEvents& _analytics;
    ILinkOpener& _links;
};

class CrossPromoWindowState final : public BaseWindowState
{
public:
    CrossPromoWindowState(IInputController& input, ICrossPromoWindowController& window) : _input(input), _window(window)
    {
    }

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;
    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    IInputController& _input;
    ICrossPromoWindowController& _window;
};

/// What the camera states share: the player's controls and HUD are put away while the camera is at a viewpoint.
struct WindowCameraServices
{
    IDialoguesCamera& DialogueCamera;
    ICameraControllerSwitcher& Cameras;
    IInputController& Input;
    IPlayer& LocalPlayer;
    IHudController& Hud;
    IBaseWindowsController& BaseWindows;

    void StopAiming() const;
};

/// A shop that stands in the world: the camera flies to it, and the shop's own window is never opened or closed here.
class ShopCameraState : public BaseWindowState
{
public:
    ShopCameraState(const WindowCameraServices& services, EDialogType viewpoint)
        : _services(services), _viewpoint(viewpoint)
    {
    }

    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    WindowCameraServices _services;
    EDialogType _viewpoint;
    ECameraControllerType _cameraBefore = ECameraControllerType::None;
};

class ShopSkinsState final : public ShopCameraState
{
public:
    ShopSkinsState(IShopSkinsController& shop, const WindowCameraServices& services);

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;

private:
    IShopSkinsController& _shop;
};

class ShopBankState final : public ShopCameraState
{
public:
    ShopBankState(IShopBankController& shop, const WindowCameraServices& services);

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;

private:
    IShopBankController& _shop;
};

/// The conversation of the zone that the player walked into.
class DialoguesState final : public BaseWindowState
{
public:
    DialoguesState(IDialoguesController& dialogues, IBasePlaceTriggerController& triggers, IDialoguesDataProvider& data,
                   const WindowCameraServices& services)
        : _dialogues(dialogues), _triggers(triggers), _data(data), _services(services)
    {
    }

    void Initialize(IControllerFSM<EBaseWindowType>& machine) override;
    void OnEnter(EBaseWindowType pastState) override;
    void OnExit(EBaseWindowType nextState) override;

private:
    void SetHudControls(bool shown) const;

    IDialoguesController& _dialogues;
    IBasePlaceTriggerController& _triggers;
    IDialoguesDataProvider& _data;
    WindowCameraServices _services;
    ECameraControllerType _cameraBefore = ECameraControllerType::None;
};

} // namespace vexmoor
