/*
 * Drives the dialogue window: SetDialog shows the starting line, and each click coming back from
 * the view either moves to the line named by the answer's Args or reports OnClose to the
 * subscriber. Lines go out as copies of text and answers, so the view needs no access to the
 * dialogue's tables.
 */
#include "hub/dialogues/DialoguesController.h"

#include "frame/audio/IAudioController.h"

#include <stdexcept>

namespace vexmoor
{

using Unit = EDialoguesLogicUnit;

void DialoguesController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OnChoiceClick, this, &DialoguesController::OnChoiceClick);
}

void DialoguesController::Show()
{
    _binder.InvokeEvent(Unit::Clear);
    _binder.InvokeEvent(Unit::Show);
}

void DialoguesController::Close()
{
    _currentReplica = nullptr;
    _binder.InvokeEvent(Unit::Hide);
}

void DialoguesController::SetDialog(const DialogueData& data)
{
    _data = &data;
    ShowReplica(data.Start);
}

void DialoguesController::ShowReplica(int index)
{
    _currentReplica = &_data->Replicas.at(index);
    ShownReplica shown{.Text = _data->TextOf(*_currentReplica)};
    for (const ChoiceData* choice : _data->ChoicesOf(*_currentReplica))
        shown.Choices.emplace_back(*choice, _data->TextOf(*choice));
    // Blanks the previous line's answers, which the view's SetReplica leaves alone.
    _binder.InvokeEvent(Unit::Clear);
    _binder.InvokeEvent(Unit::SetReplica, shown);
}

void DialoguesController::OnChoiceClick(const ChoiceData& choice)
{
    _audio.PlayClick();
    switch (choice.ActionType)
    {
    case EDialogActionType::Quit:
        // The window is not hidden here; closing it is left to whoever receives the result.
        _onResult(EDialoguesWindowsResult::OnClose);
        break;
    case EDialogActionType::Next:
        ShowReplica(choice.Args);
        break;
    default:
        throw std::invalid_argument(fmt::format("Unknow action type in dialog: {}", choice.ActionType));
    }
}

} // namespace vexmoor
