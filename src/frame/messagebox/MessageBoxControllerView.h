/*
 * View of the message window, built from objects and controls that are assigned through its
 * fields.
 */
#pragma once

#include "frame/binder/View.h"
#include "frame/messagebox/IMessageBox.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Text;
} // namespace ui

class MessageBoxControllerView final : public View<EMessageBoxLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void SetTexts(const MessageBoxInfo& info);
    void Show();
    // Sends the given unit to the logic; only the two button units are passed.
    void Press(EMessageBoxLogicUnit button);

    // The object that is switched on and off to show and hide the window.
    Handle<GameObject> _messageBox;
    Handle<ui::Button> _actionButton;
    Handle<ui::Button> _cancelButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Text> _captionText;
    Handle<ui::Text> _messageText;
    Handle<ui::Text> _cancelButtonText;
    Handle<ui::Text> _actionButtonText;
};

} // namespace vexmoor
