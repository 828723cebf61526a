/*
 * Carries a mode choice from the lobby's cards to the code that starts the battle. A click on a
 * card raises a unit in the view; the controller answers with a click sound, an analytics event
 * and the start callback, which the builder has pointed at the game starter. Visibility runs the
 * other way, from the mode provider through the builder and the controller to the card's area in
 * the view.
 */
#include "hub/selectmode/SelectMode.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "frame/audio/IAudioController.h"
#include "frame/binder/ShowOn.h"
#include "frame/config/GameModeProvider.h"
#include "hub/start/IStartModeGameController.h"
#include "services/analytics/IAnalyticsEvents.h"

#include <stdexcept>

namespace vexmoor
{

VX_COMPONENT(SelectModeView);

using Unit = ESelectModeLogicUnit;

void SelectModeController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SurvivalButtonPress, [this] { Choose(EGameMode::Survival, EUiButton::Survival); });
    _binder.AddListenerObject(Unit::DeathmatchButtonPress,
                              [this] { Choose(EGameMode::Deathmatch, EUiButton::Deathmatch); });
    _binder.AddListenerObject(Unit::PolygonButtonPress, [this] { Choose(EGameMode::Polygon, EUiButton::Polygon); });
    // Leaving without a choice still clicks, but sends no analytics event and does not touch the
    // start callback; the window machine goes back to the main menu.
    _binder.AddListenerObject(Unit::CloseButtonPress, [this] {
        _audio.PlayClick();
        _windows.Advance(ELobbyWindowType::MainMenu);
    });
}

// The sound and the analytics event do not depend on the callback: before one is set, a press is
// still heard and reported but starts nothing.
void SelectModeController::Choose(EGameMode mode, EUiButton button)
{
    _audio.PlayClick();
    _analytics.SendEventUiButton(button);
    if (_onStartGame)
        _onStartGame(mode);
}

void SelectModeController::SetGameModeVisible(EGameMode mode, bool visible)
{
    switch (mode)
    {
    case EGameMode::Deathmatch:
        return _binder.InvokeEvent(Unit::SetDeathmatchModeVisible, visible);
    case EGameMode::Survival:
        return _binder.InvokeEvent(Unit::SetSurvivalModeVisible, visible);
    case EGameMode::Polygon:
        return _binder.InvokeEvent(Unit::SetPolygonModeVisible, visible);
    default:
        throw std::invalid_argument(fmt::format("Error. There is no action for gameMode {}", mode));
    }
}

void SelectModeController::Show()
{
    _binder.InvokeEvent(Unit::Show);
}

void SelectModeController::Close()
{
    _binder.InvokeEvent(Unit::Close);
}

void SelectModeView::ReadFields(FieldReader& fields)
{
    fields.Require("survival", _survivalButton)
        .Require("deathmatch", _deathmatchButton)
        .Require("polygon", _polygonButton)
        .Require("close", _closeButton)
        .Require("closeArea", _closeArea)
        .Require("survivalArea", _survivalArea)
        .Require("deathmatchArea", _deathmatchArea)
        .Require("polygonArea", _polygonArea);
}

void SelectModeView::BinderInitialize()
{
    FadeOn(_binder, Object(), Unit::Show, Unit::Close);
    _binder.AddListenerObject(Unit::SetSurvivalModeVisible,
                              [this](bool visible) { _survivalArea->SetActive(visible); });
    _binder.AddListenerObject(Unit::SetDeathmatchModeVisible,
                              [this](bool visible) { _deathmatchArea->SetActive(visible); });
    _binder.AddListenerObject(Unit::SetPolygonModeVisible, [this](bool visible) { _polygonArea->SetActive(visible); });
    _survivalButton->OnClick += {this, [this] { Press(Unit::SurvivalButtonPress); }};
    _deathmatchButton->OnClick += {this, [this] { Press(Unit::DeathmatchButtonPress); }};
    _polygonButton->OnClick += {this, [this] { Press(Unit::PolygonButtonPress); }};
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
    // The area raises the same unit as the close button, so the controller needs one listener for
    // both.
    _closeArea->OnClick += _binder.Invoker(Unit::CloseButtonPress);
}

void SelectModeView::Press(ESelectModeLogicUnit unit)
{
    _binder.InvokeEvent(unit);
    // Whichever card was pressed, all three are blocked. The close button and close area are not
    // in the list, so they keep answering.
    for (ui::Button* button : {_survivalButton.Get(), _deathmatchButton.Get(), _polygonButton.Get()})
        button->SetInteractable(false);
}

// Must run before a card can start a battle, since the controller begins with an empty callback.
void SelectModeControllerBuilder::Build()
{
    for (const EGameMode mode : {EGameMode::Survival, EGameMode::Deathmatch, EGameMode::Polygon})
        _selectMode.SetGameModeVisible(mode, _modes.GetGameModeState(mode));
    _selectMode.SetOnStartGameCallback({this, [this](EGameMode mode) { _starter.StartGame(mode); }});
}

} // namespace vexmoor
