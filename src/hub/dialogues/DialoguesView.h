#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/binder/View.h"
#include "hub/dialogues/Dialogues.h"

namespace vexmoor
{

/// Types a text into its field a character at a time, then runs `onComplete`.
Routine TypeText(Handle<ui::Text> field, std::string text, float step, std::function<void()> onComplete);

/// One answer button of the dialogue window.
class DialoguesChoiceView final : public Component
{
public:
    Event<const ChoiceData&> OnClick;

    void Clear();
    /// Types the answer after `delay` seconds; the button takes presses once it is whole.
    void SetChoice(const ChoiceData& choice, std::string text, float step, float delay);

    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    Routine TypeAfter(std::string text, float step, float delay);

    Handle<ui::Button> _button;
    Handle<ui::Text> _text;
    ChoiceData _choice;
    RoutineHandle _typing;
};

class DialoguesView final : public View<EDialoguesLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void Clear();
    void SetReplica(const ShownReplica& replica);
    void ShowChoices(const ShownReplica& replica);

    Handle<ui::Fader> _fader;
    Handle<GameObject> _dialogBox;
    Handle<ui::Text> _replicaText;
    std::vector<Handle<DialoguesChoiceView>> _choices;
    RoutineHandle _typing;
};

} // namespace vexmoor
