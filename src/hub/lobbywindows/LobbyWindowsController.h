#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/binder/View.h"
#include "frame/windows/IWindow.h"

#include <boost/describe/class.hpp>

namespace vexmoor
{

class IABTestLobbyShopFirstTab;
class IAudioController;
class IMessageBox;
class ITranslator;
namespace ui
{
class Button;
class CanvasGroup;
} // namespace ui

BOOST_DEFINE_ENUM_CLASS(ELobbyWindowsLogicUnit, SelectButtonPressed, SelectButton, CommingSoonPressed, Open, Close)

/// The lobby's tab bar, itself the window `General`. The tab of the window that is up cannot be pressed.
class ILobbyWindowsController : public ILogic<ELobbyWindowsLogicUnit>, public IWindow
{
public:
    /// As a press of the tab of that window.
    virtual void SelectWindow(ELobbyWindowType windowType) = 0;
};

class LobbyWindowsController final : public ILobbyWindowsController, public Tracked
{
public:
    LobbyWindowsController(IWindowFSM<ELobbyWindowType>& windows, IAudioController& audio, IMessageBox& messageBox,
                           ITranslator& translator, IABTestLobbyShopFirstTab& firstShopTab);

    void SelectWindow(ELobbyWindowType windowType) override;
    void Show() override { _binder.InvokeEvent(ELobbyWindowsLogicUnit::Open); }
    void Close() override { _binder.InvokeEvent(ELobbyWindowsLogicUnit::Close); }

private:
    void BinderInitialize() override;
    void OnChangeWindow(ELobbyWindowType windowType);
    void ShowComingSoon();

    IWindowFSM<ELobbyWindowType>& _windows;
    IAudioController& _audio;
    IMessageBox& _messageBox;
    ITranslator& _translator;
    IABTestLobbyShopFirstTab& _firstShopTab;
};

/// One tab: the window it opens, and its button.
struct LobbyWindowButton
{
    ELobbyWindowType LobbyWindowType = ELobbyWindowType::MainMenu;
    Handle<ui::Button> Button;
};
BOOST_DESCRIBE_STRUCT(LobbyWindowButton, (), (LobbyWindowType, Button))

class LobbyWindowsView final : public View<ELobbyWindowsLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void SetShown(bool shown);

    Handle<ui::CanvasGroup> _canvasGroup;
    std::vector<LobbyWindowButton> _buttons;
    std::vector<Handle<ui::Button>> _comingSoonButtons;
};

} // namespace vexmoor
