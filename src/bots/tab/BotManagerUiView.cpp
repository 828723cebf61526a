/*
 * Shows the bot page and turns its clicks into requests. The view changes no bots itself: a click
 * sends an event with a count, and events from the logic set the number, the lock and the
 * language.
 */
#include "bots/tab/BotManagerUiView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

VX_COMPONENT(BotManagerUiView);

using Unit = EBotManagerUiLogicUnit;

void BotManagerUiView::ReadFields(FieldReader& fields)
{
    // All are required, because the handlers below use the handles without testing them.
    fields.Require("addOne", _addOne)
        .Require("addTen", _addTen)
        .Require("removeOne", _removeOne)
        .Require("removeTen", _removeTen)
        .Require("removeAll", _removeAll)
        .Require("numberOfBots", _numberOfBotsText)
        .Require("locked", _lockedText);
}

void BotManagerUiView::OnCreated()
{
    // Binds the unit and the count into a click handler, so that one listener serves both step
    // sizes: the addTen button sends AddBot with 10.
    const auto send = [this](Unit unit, int count) -> Action<> {
        return {this, [this, unit, count] { _binder.InvokeEvent(unit, count); }};
    };
    _addOne->OnClick += send(Unit::AddBot, 1);
    _addTen->OnClick += send(Unit::AddBot, 10);
    _removeOne->OnClick += send(Unit::RemoveBot, 1);
    _removeTen->OnClick += send(Unit::RemoveBot, 10);
    _removeAll->OnClick += _binder.Invoker(Unit::RemoveAllBots);
}

void BotManagerUiView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetNumberOfBots, [this](int number) {
        // Kept so that Retranslate, which brings no number, can rebuild the text.
        _numberOfBots = number;
        ShowNumberOfBots();
    });
    _binder.AddListenerObject(Unit::SetButtonsActiveState, this, &BotManagerUiView::SetButtonsActiveState);
    _binder.AddListenerObject(Unit::SetTranslator,
                              [this](const ITranslator& translator) { _translator = &translator; });
    _binder.AddListenerObject(Unit::Retranslate, this, &BotManagerUiView::ShowNumberOfBots);
}

void BotManagerUiView::SetButtonsActiveState(bool state)
{
    for (const auto& button : {_addOne, _addTen, _removeOne, _removeTen, _removeAll})
        button->SetInteractable(state);
    // Shown exactly when the buttons are off, to tell the user why.
    _lockedText->SetActive(!state);
}

void BotManagerUiView::ShowNumberOfBots()
{
    // With 3 bots and a translation equal to its key, this reads "Number of bots :3".
    _numberOfBotsText->SetText(fmt::format("{} :{}", _translator->Get("Number of bots"), _numberOfBots));
}

} // namespace vexmoor
