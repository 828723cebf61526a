/*
 * Edits text held as code points, with the caret as an index from 0 to their count. A click
 * focuses the field, UiSystem remembers which field that is, and OnUpdate applies each frame's
 * keystrokes until the edit ends. Redraw carries the state over to the label, placeholder and
 * caret, so it has to follow a change of text, caret or focus.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{

VX_COMPONENT(InputField);

void InputField::ReadFields(FieldReader& fields)
{
    Control::ReadFields(fields);
    fields.Require("label", _label)
        .Read("placeholder", _placeholder)
        .Require("caret", _caret)
        .Read("limit", _characterLimit);
}

void InputField::OnCreated()
{
    Control::OnCreated();
    // The label's initial text becomes the content, filtered and cut to the limit by Insert.
    SetText(std::string(_label->GetText()));
}

void InputField::OnDisabled()
{
    Control::OnDisabled();
    EndEdit();
}

std::string InputField::GetText() const
{
    return EncodeUtf8(_characters);
}

void InputField::SetText(std::string_view text)
{
    _characters.clear();
    _caretIndex = 0;
    Insert(text);
    Redraw();
}

bool InputField::IsFocused() const
{
    return GetEngine().Get<UiSystem>().FocusedField() == this;
}

void InputField::Focus()
{
    auto& ui = GetEngine().Get<UiSystem>();
    if (IsFocused() || !IsActiveAndEnabled())
        return;
    // This has to come before the focus moves: EndEdit does nothing for a field that has already
    // lost it, and its listeners would not be told.
    if (InputField* other = ui.FocusedField())
        other->EndEdit();
    ui.SetFocusedField(this);
    _caretIndex = _characters.size();
    _secondsIdle = 0;
    Redraw();
}

void InputField::EndEdit()
{
    if (!IsFocused())
        return;
    // Focus is given up before the event, so a listener that calls EndEdit again does not raise it
    // twice.
    GetEngine().Get<UiSystem>().SetFocusedField(nullptr);
    Redraw();
    // The scene is going, and with it those who listen.
    if (!Object().IsDestroyed())
        OnEndEdit(GetText());
}

void InputField::OnPointerClick(const Pointer&)
{
    if (IsInteractable())
        Focus();
}

void InputField::OnUpdate(float deltaTime)
{
    if (!IsFocused())
        return;
    if (!IsInteractable() || !GroupState::Of(Object()).BlocksPresses)
        return EndEdit();
    _secondsIdle += deltaTime;
    // Enter or Escape may end the edit midway, so focus is checked for each stroke and the rest
    // are dropped.
    for (const Keystroke& stroke : GetEngine().Get<Input>().Keystrokes())
        if (IsFocused())
            Apply(stroke);
    Redraw();
}

// Backspace at the start and the arrows at either end match no branch. Delete at the end erases
// nothing, as the index equals the length.
void InputField::Apply(const Keystroke& stroke)
{
    // Restarts the blink, so the caret shows while typing.
    _secondsIdle = 0;
    if (stroke.Key.empty())
        Insert(stroke.Characters);
    else if (stroke.Key == "Return" || stroke.Key == "Keypad Enter" || stroke.Key == "Escape")
        EndEdit();
    else if (stroke.Key == "Backspace" && _caretIndex > 0)
        _characters.erase(--_caretIndex, 1);
    else if (stroke.Key == "Delete")
        _characters.erase(_caretIndex, 1);
    else if (stroke.Key == "Left" && _caretIndex > 0)
        --_caretIndex;
    else if (stroke.Key == "Right" && _caretIndex < _characters.size())
        ++_caretIndex;
    else if (stroke.Key == "Home")
        _caretIndex = 0;
    else if (stroke.Key == "End")
        _caretIndex = _characters.size();
}

void InputField::Insert(std::string_view text)
{
    // Control characters are dropped, and so is what exceeds the limit, counted in code points.
    // With a limit of 3, putting "xyz" into the middle of "ab" gives "axb".
    for (const char32_t character : DecodeUtf8(text))
        if (character >= U' ' && std::ssize(_characters) < _characterLimit)
            _characters.insert(_caretIndex++, 1, character);
}

void InputField::Redraw()
{
    constexpr float BlinkSeconds = 1;
    _label->SetText(GetText());
    if (_placeholder)
        _placeholder->SetActive(_characters.empty());
    // Shown for the first half of each second: at 0.3 but not at 0.7.
    _caret->Object().SetActive(IsFocused() && Repeat(_secondsIdle, BlinkSeconds) < BlinkSeconds / 2);

    // The caret is a child of the label, which slides left to keep it in sight.
    Rect& label = _label->GetRect();
    const float caretX = IsFocused() ? _label->WidthOfFirst(_caretIndex) : 0;
    _caret->SetAnchoredPosition({caretX, _caret->AnchoredPosition().y});
    // With a label 100 wide, a caret 2 wide and at 120, the label moves by -22. Without focus it
    // returns to its start.
    const float slide = IsFocused() ? std::min(label.Size().x - caretX - _caret->SizeDelta().x, 0.0f) : 0;
    label.SetAnchoredPosition({slide, label.AnchoredPosition().y});
}

} // namespace vexmoor::ui
