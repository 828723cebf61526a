/*
 * Builds the hub's window machine and the states it moves between. The factory makes the state for
 * a window type and wires it to services of the scene; the controller asks it for one state per
 * enum member, owns them all and starts in the main menu. The order matters: the factory is given
 * the local player first, then the controller is constructed, then its Initialize runs.
 */
#include "hub/windows/BaseWindowFSM.h"

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/hud/IHudController.h"
#include "economy/bank/IShopBankController.h"
#include "economy/crosspromo/ICrossPromoWindow.h"
#include "economy/rateme/IRateMeWindow.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "engine/scene/Engine.h"
#include "engine/web/ILinkOpener.h"
#include "frame/messagebox/IMessageBox.h"
#include "hub/dialogues/Dialogues.h"
#include "hub/menu/BaseWindows.h"
#include "hub/settings/SettingsControlsController.h"
#include "hub/settings/SettingsGeneralController.h"
#include "hub/settings/SettingsLanguageController.h"
#include "hub/settings/SettingsServerController.h"
#include "hub/settings/SettingsViewFilterController.h"
#include "hub/triggers/BasePlaceTrigger.h"
#include "hub/windows/BaseWindowStates.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"
#include "weapons/inventorywindow/IInventoryWindow.h"

#include <stdexcept>

namespace vexmoor
{

// Makes a new state on each call and gives it to the caller.
std::unique_ptr<IStateFSM<EBaseWindowType>> BaseWindowFSMFactory::CreateState(EBaseWindowType type)
{
    using enum EBaseWindowType;
    auto& input = Get<IInputController>();
    // The settings pages share one state class. `type` tells each instance which window it stands
    // for, so that its open result can switch to itself.
    const auto settings = [&](ISettingsWindow& window) { return std::make_unique<SettingsState>(type, window, input); };
    // A lambda, so that the player is demanded only in the cases that use the camera. The
    // controller creates every state at once, though, so it can't be constructed without the
    // player either.
    const auto cameraServices = [&] {
        if (!_localPlayer)
            throw std::logic_error("Error. The hub's window states need the local player first.");
        // The struct is copied into the states but holds references, so the player and these
        // services must outlive them.
        return WindowCameraServices{Get<IDialoguesCamera>(), Get<ICameraControllerSwitcher>(), input, *_localPlayer,
                                    Get<IHudController>(),   Get<IBaseWindowsController>()};
    };

    // There is no default case, which lets the compiler warn about an enum member without a state.
    // A value outside the enum falls through to the throw.
    switch (type)
    {
    case MainMenu:
        return std::make_unique<MainMenuState>(input);
    case SettingsGeneral:
        return settings(Get<ISettingsGeneralController>());
    case SettingsControls:
        return settings(Get<ISettingsControlsController>());
    case SettingsServer:
        return settings(Get<ISettingsServerController>());
    case SettingsLanguage:
        return settings(Get<ISettingsLanguageController>());
    case SettingsViewFilter:
        return settings(Get<ISettingsViewFilterController>());
    case InventoryWindow:
        return std::make_unique<InventoryWindowState>(Get<IInventoryWindow>());
    case General:
        return std::make_unique<GeneralState>(Get<IBaseWindowsController>());
    case Dialogues:
        return std::make_unique<DialoguesState>(Get<IDialoguesController>(), Get<IBasePlaceTriggerController>(),
                                                Get<IDialoguesDataProvider>(), cameraServices());
    case ShopSkins:
        return std::make_unique<ShopSkinsState>(Get<IShopSkinsController>(), cameraServices());
    case ShopBank:
        return std::make_unique<ShopBankState>(Get<IShopBankController>(), cameraServices());
    case RateMeWindow:
        return std::make_unique<RateMeWindowState>(Get<IRateMeWindowController>(), Get<IMessageBox>(),
                                                   Get<ITranslator>(), Get<IAnalyticsEvents>(),
                                                   Get<Engine>().Get<ILinkOpener>());
    case CrossPromoWindow:
        return std::make_unique<CrossPromoWindowState>(input, Get<ICrossPromoWindowController>());
    }
    throw std::invalid_argument(fmt::format("Unknown state: {}", type));
}

BaseWindowControllerFSM::BaseWindowControllerFSM(IBaseWindowFSMFactory& factory) : _factory(factory)
{
    for (const auto& member : EnumMembers<EBaseWindowType>)
    {
        // The vector owns the state while the machine gets a reference. Each state has its own
        // heap allocation, so that reference holds when the vector grows.
        _states.push_back(factory.CreateState(member.Value));
        AddState(member.Value, *_states.back());
    }
}

void BaseWindowControllerFSM::Initialize()
{
    // States receive their machine and subscribe to their windows in their own Initialize, so this
    // comes before the first one is entered.
    InitializeStates();
    Start(EBaseWindowType::MainMenu);
}

} // namespace vexmoor
