/*
 * Declares the exit logic and its button view as two halves joined by EGameSceneLogicUnit events,
 * so neither holds a reference to the other.
 */
#pragma once

#include "contracts/battle/IGameSceneLogic.h"
#include "engine/core/Handle.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class IAnalyticsEvents;
class IInputController;
class IMessageBox;
class ITranslator;

namespace ui
{
class Button;
} // namespace ui

/// Leaves the battle: at once for the mode, after a question for the player.
class GameSceneLogic final : public IGameSceneLogic, public Tracked
{
public:
    GameSceneLogic(IMessageBox& messageBox, IInputController& input, ITranslator& translator,
                   IAnalyticsEvents& analytics);

    void RequestExitGame() override;
    void ExitGame() override;
    void HideExitButton() override;
    void OnAppQuit() override;

private:
    void BinderInitialize() override;
    // Receives the answer to the question: true leaves, false changes nothing.
    void OnLeaveAnswered(bool leaves);

    // The services are held by reference, so they have to outlive this object.
    IMessageBox& _messageBox;
    IInputController& _input;
    ITranslator& _translator;
    IAnalyticsEvents& _analytics;
};

// Owns no exit rules: it passes the press on and switches the button off when told.
class GameSceneLogicView final : public View<EGameSceneLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;

    Handle<ui::Button> _exitButton;
};

} // namespace vexmoor
