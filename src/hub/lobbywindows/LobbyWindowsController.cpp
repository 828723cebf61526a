/*
 * Runs the tab bar: a press in the view becomes a window request, and the change that follows
 * decides which tab is disabled. The two halves talk through binder units alone. The view sends
 * SelectButtonPressed or CommingSoonPressed, and the controller answers with SelectButton.
 */
#include "hub/lobbywindows/LobbyWindowsController.h"

#include "engine/core/Strings.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/audio/IAudioController.h"
#include "frame/messagebox/IMessageBox.h"
#include "services/abtests/ABTestLobbyShopFirstTab.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

VX_COMPONENT(LobbyWindowsView);

using Unit = ELobbyWindowsLogicUnit;

LobbyWindowsController::LobbyWindowsController(IWindowFSM<ELobbyWindowType>& windows, IAudioController& audio,
                                               IMessageBox& messageBox, ITranslator& translator,
                                               IABTestLobbyShopFirstTab& firstShopTab)
    : _windows(windows), _audio(audio), _messageBox(messageBox), _translator(translator), _firstShopTab(firstShopTab)
{
}

void LobbyWindowsController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SelectButtonPressed, this, &LobbyWindowsController::SelectWindow);
    _binder.AddListenerObject(Unit::CommingSoonPressed, this, &LobbyWindowsController::ShowComingSoon);
    // Windows are also changed without the bar, for example by the main menu's bank button, and
    // this subscription keeps the tabs in step with those changes.
    _windows.OnChangeWindow += {this, &LobbyWindowsController::OnChangeWindow};
}

void LobbyWindowsController::SelectWindow(ELobbyWindowType windowType)
{
    // Both shop tabs lead to the shop that the test puts first.
    const bool isShop = windowType == ELobbyWindowType::ShopBank || windowType == ELobbyWindowType::ShopSkins;
    // The tab bar stands above the shops too, but the room list opens only from the menu: the tab passes through it.
    const ELobbyWindowType current = _windows.CurrentState();
    // From ShopBank a press goes to MainMenu and then to RoomSelectorWindow, as the transition
    // table has no direct pair. When the room list is already up the detour is skipped, since it
    // would close the list and open it again.
    if (windowType == ELobbyWindowType::RoomSelectorWindow && current != ELobbyWindowType::MainMenu &&
        current != windowType)
        _windows.Advance(ELobbyWindowType::MainMenu);
    _windows.Advance(isShop ? _firstShopTab.WindowToOpen() : windowType);
    _audio.PlayClick();
    // Has to follow Advance, during which OnChangeWindow has already marked MainMenu for a window
    // that is not a shop. Sent last, this marks the tab that was really pressed, such as
    // RoomSelectorWindow.
    _binder.InvokeEvent(Unit::SelectButton, windowType);
}

void LobbyWindowsController::OnChangeWindow(ELobbyWindowType windowType)
{
    const bool isShop = windowType == ELobbyWindowType::ShopBank || windowType == ELobbyWindowType::ShopSkins;
    // Reduces the windows to two tabs: either shop marks ShopSkins, and others such as
    // SettingsGeneral or RankWindow mark MainMenu.
    _binder.InvokeEvent(Unit::SelectButton, isShop ? ELobbyWindowType::ShopSkins : ELobbyWindowType::MainMenu);
}

void LobbyWindowsController::ShowComingSoon()
{
    _windows.Advance(ELobbyWindowType::MainMenu);
    _binder.InvokeEvent(Unit::SelectButton, ELobbyWindowType::MainMenu);
    _audio.PlayClick();
    _messageBox.ShowMessage(ToUpper(_translator.Get("WARNING")), _translator.Get("COMMING_SOON"), nullptr,
                            _translator.Get("OK"));
}

void LobbyWindowsView::ReadFields(FieldReader& fields)
{
    fields.Require("canvasGroup", _canvasGroup)
        .Require("buttons", _buttons)
        .Read("comingSoonButtons", _comingSoonButtons);
}

void LobbyWindowsView::BinderInitialize()
{
    for (const auto& [windowType, button] : _buttons)
        button->OnClick += {this, [this, windowType] { _binder.InvokeEvent(Unit::SelectButtonPressed, windowType); }};
    for (const auto& button : _comingSoonButtons)
        button->OnClick += _binder.Invoker(Unit::CommingSoonPressed);
    // Goes through all tabs, so the call that disables one tab also enables the one disabled
    // before. A type that has no tab leaves them all pressable.
    _binder.AddListenerObject(Unit::SelectButton, [this](ELobbyWindowType selected) {
        for (const auto& [windowType, button] : _buttons)
            button->SetInteractable(windowType != selected);
    });
    _binder.AddListenerObject(Unit::Open, [this] { SetShown(true); });
    _binder.AddListenerObject(Unit::Close, [this] { SetShown(false); });
}

void LobbyWindowsView::SetShown(bool shown)
{
    _canvasGroup->SetShown(shown);
}

} // namespace vexmoor
