/*
 * Shows a conversation by typing it out. SetReplica starts a routine for the line's text, and when
 * that is complete ShowChoices hands each answer to a button, which types its own text and then
 * accepts presses. A press travels from the button through the choice view's OnClick to the binder
 * as OnChoiceClick. Each typing routine is held in a handle and stopped before a new text starts,
 * so that two routines don't write to one field.
 */
#include "hub/dialogues/DialoguesView.h"

#include "engine/core/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(DialoguesChoiceView);
VX_COMPONENT(DialoguesView);

namespace
{

constexpr float TypingStep = 0.02f;
constexpr float ChoiceDelayStep = 0.5f;

} // namespace

// Takes the text by value so that the suspended routine owns it. For "abc" and a step of 0.02 it
// shows "a" and "ab" with a wait after each, then "abc" after about 0.04 seconds. An empty text
// skips the loop and completes at once.
Routine TypeText(Handle<ui::Text> field, std::string text, float step, std::function<void()> onComplete)
{
    const size_t length = CharacterCount(text);
    for (size_t shown = 1; shown < length; ++shown)
    {
        field->SetText(FirstCharacters(text, shown));
        co_await WaitSeconds(step);
    }
    field->SetText(text);
    if (onComplete)
        onComplete();
}

void DialoguesChoiceView::ReadFields(FieldReader& fields)
{
    fields.Require("button", _button).Require("text", _text);
}

void DialoguesChoiceView::OnCreated()
{
    // _choice is read at the time of the press, so this one listener serves every answer the
    // button later shows.
    _button->OnClick += {this, [this] { OnClick(_choice); }};
}

void DialoguesChoiceView::Clear()
{
    _typing.Stop();
    _button->SetInteractable(false);
    _text->SetText("");
}

void DialoguesChoiceView::SetChoice(const ChoiceData& choice, std::string text, float step, float delay)
{
    _typing.Stop();
    _choice = choice;
    _text->SetText("");
    _button->SetInteractable(false);
    // The dialogue's file holds the keys of its texts.
    _typing = Object().StartRoutine(TypeAfter(text.empty() ? text : Translate(*this, text), step, delay));
}

Routine DialoguesChoiceView::TypeAfter(std::string text, float step, float delay)
{
    if (delay > 0)
        co_await WaitSeconds(delay);
    if (text.empty())
    {
        _button->SetInteractable(true);
        co_return;
    }
    co_await TypeText(_text, std::move(text), step, [this] { _button->SetInteractable(true); });
}

void DialoguesView::ReadFields(FieldReader& fields)
{
    fields.Require("dialogBox", _dialogBox).Require("replica", _replicaText).Require("choices", _choices);
}

void DialoguesView::BinderInitialize()
{
    _fader = Object().RequireComponent<ui::Fader>();
    for (const auto& choice : _choices)
        choice->OnClick += {this, [this](const ChoiceData& picked) {
                                _binder.InvokeEvent(EDialoguesLogicUnit::OnChoiceClick, picked);
                            }};
    _binder.AddListenerObject(EDialoguesLogicUnit::Show, [this] { _fader->Show(); });
    _binder.AddListenerObject(EDialoguesLogicUnit::Hide, [this] {
        _fader->Hide();
        _typing.Stop();
    });
    _binder.AddListenerObject(EDialoguesLogicUnit::Clear, this, &DialoguesView::Clear);
    _binder.AddListenerObject(EDialoguesLogicUnit::SetReplica, this, &DialoguesView::SetReplica);
}

void DialoguesView::Clear()
{
    _dialogBox->SetActive(false);
    _typing.Stop();
    for (const auto& choice : _choices)
        choice->Clear();
}

void DialoguesView::SetReplica(const ShownReplica& replica)
{
    _typing.Stop();
    _dialogBox->SetActive(true);
    // The line is captured by copy, as the routine goes on after this call and its reference have
    // ended.
    _typing = Object().StartRoutine(
        TypeText(_replicaText, Translate(*this, replica.Text), TypingStep, [this, replica] { ShowChoices(replica); }));
}

void DialoguesView::ShowChoices(const ShownReplica& replica)
{
    for (size_t i = 0; i < _choices.size(); ++i)
    {
        DialoguesChoiceView& view = *_choices[i];
        const bool active = i < replica.Choices.size();
        view.Object().SetActive(active);
        // Answers start half a second apart: at 0, 0.5 and 1 second for the first three.
        if (active)
            view.SetChoice(replica.Choices[i].first, replica.Choices[i].second, TypingStep, float(i) * ChoiceDelayStep);
    }
}

} // namespace vexmoor
