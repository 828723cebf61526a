#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace vexmoor
{
struct Keystroke;
}

namespace vexmoor::ui
{

class Text;

/// One line of typed text.
class InputField final : public Control
{
public:
    /// On Enter or Esc, a press elsewhere, being hidden, and EndEdit.
    Event<const std::string&> OnEndEdit;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsFocused() const;
    /// Starts editing, with the caret at the end.
    void Focus();
    /// Does nothing unless it is being edited.
    void EndEdit();

    void ReadFields(FieldReader& fields) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;
    void Apply(const Keystroke& stroke);
    void Insert(std::string_view text);
    void Redraw();

    Handle<Text> _label;
    Handle<GameObject> _placeholder;
    Handle<Rect> _caret;
    int _characterLimit = 64;
    std::u32string _characters;
    size_t _caretIndex = 0;
    float _secondsIdle = 0;
};

} // namespace vexmoor::ui
