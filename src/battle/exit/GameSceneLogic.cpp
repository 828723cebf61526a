/*
 * Turns a wish to leave into one exit signal. Logic and view talk only through binder events: a
 * press on the button raises the one that opens the question, and hiding the button raises the
 * other. A confirmed leave is reported to analytics before the exit runs, while a direct ExitGame
 * call skips both the question and the report.
 */
#include "battle/exit/GameSceneLogic.h"

#include "characters/input/IInputController.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "frame/messagebox/IMessageBox.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

GameSceneLogic::GameSceneLogic(IMessageBox& messageBox, IInputController& input, ITranslator& translator,
                               IAnalyticsEvents& analytics)
    : _messageBox(messageBox), _input(input), _translator(translator), _analytics(analytics)
{
    // The cursor is locked from construction on, until ExitGame frees it.
    _input.SetCursorLockState(true);
}

void GameSceneLogic::BinderInitialize()
{
    _binder.AddListenerObject(EGameSceneLogicUnit::ExitButtonPress, this, &GameSceneLogic::RequestExitGame);
}

void GameSceneLogic::RequestExitGame()
{
    _messageBox.ShowRequestMessage(_translator.Get("WARNING"), _translator.Get("QUESTION_LEAVE_ROOM"),
                                   {this, &GameSceneLogic::OnLeaveAnswered}, _translator.Get("OK"),
                                   _translator.Get("CANCEL"));
}

void GameSceneLogic::OnLeaveAnswered(bool leaves)
{
    // Cancel reports nothing and leaves the input locks as they are.
    if (!leaves)
        return;
    _analytics.SendEventBattleFinish(EBattleFinishReason::Leave, EBattleFinishPlayerResult::NoResult, 0, 0);
    ExitGame();
}

void GameSceneLogic::ExitGame()
{
    _input.SetCursorLockState(false);
    _input.SetInputLockState(true);
    // Whoever listened hears it once, even when a handler leaves again; a second call finds nobody.
    const Event<> listeners = OnExit;
    OnExit.Clear();
    listeners();
}

void GameSceneLogic::HideExitButton()
{
    _binder.InvokeEvent(EGameSceneLogicUnit::HideExitButton);
}

void GameSceneLogic::OnAppQuit()
{
    // Only reports the end of the battle; OnExit is not raised, so its listeners do not run from
    // here.
    _analytics.SendEventBattleFinish(EBattleFinishReason::CloseGame, EBattleFinishPlayerResult::NoResult, 0, 0);
}

VX_COMPONENT(GameSceneLogicView);

void GameSceneLogicView::ReadFields(FieldReader& fields)
{
    fields.Require("exitButton", _exitButton);
}

void GameSceneLogicView::OnCreated()
{
    // Uses the button at once, so ReadFields has to have filled `_exitButton` before this runs.
    _exitButton->OnClick += {this, [this] { _binder.InvokeEvent(EGameSceneLogicUnit::ExitButtonPress); }};
}

void GameSceneLogicView::BinderInitialize()
{
    _binder.AddListenerObject(EGameSceneLogicUnit::HideExitButton, [this] { _exitButton->Object().SetActive(false); });
}

} // namespace vexmoor
