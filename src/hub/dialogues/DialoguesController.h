/*
 * Declares the dialogue window's controller, which keeps its place in a conversation as pointers
 * into data owned elsewhere.
 */
#pragma once

#include "hub/dialogues/Dialogues.h"

namespace vexmoor
{

class IAudioController;

/// Walks a dialogue line by line as the player picks answers.
class DialoguesController final : public IDialoguesController, public Tracked
{
public:
    explicit DialoguesController(IAudioController& audio) : _audio(audio) {}

    void SetDialog(const DialogueData& data) override;
    void SubscribeWindowResult(Action<EDialoguesWindowsResult> onResult) override { _onResult = std::move(onResult); }
    void Show() override;
    void Close() override;
    void Dispose() override { _onResult = nullptr; }

private:
    void BinderInitialize() override;
    void ShowReplica(int index);
    void OnChoiceClick(const ChoiceData& choice);

    IAudioController& _audio;
    // Not a copy: the dialogue passed to SetDialog must stay alive and unchanged while its answers
    // can still be clicked.
    const DialogueData* _data = nullptr;
    const ReplicaData* _currentReplica = nullptr;
    Action<EDialoguesWindowsResult> _onResult;
};

} // namespace vexmoor
