/*
 * Shows the message window and reports its buttons. Binder events from the logic fill the texts,
 * switch the action button and toggle the window; clicks travel the other way through Press.
 */
#include "frame/messagebox/MessageBoxControllerView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <limits>

namespace vexmoor
{

using Unit = EMessageBoxLogicUnit;

VX_COMPONENT(MessageBoxControllerView);

// All eight references are required, as the code below uses them without a check.
void MessageBoxControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("messageBox", _messageBox)
        .Require("actionButton", _actionButton)
        .Require("cancelButton", _cancelButton)
        .Require("closeButton", _closeButton)
        .Require("captionText", _captionText)
        .Require("messageText", _messageText)
        .Require("cancelButtonText", _cancelButtonText)
        .Require("actionButtonText", _actionButtonText);
}

void MessageBoxControllerView::OnCreated()
{
    _actionButton->OnClick += {this, [this] { Press(Unit::ActionButtonPressed); }};
    _cancelButton->OnClick += {this, [this] { Press(Unit::CancelButtonPressed); }};
    // The close button reports a cancel, so the logic cannot tell the two apart and a request is
    // answered with false.
    _closeButton->OnClick += {this, [this] { Press(Unit::CancelButtonPressed); }};
}

void MessageBoxControllerView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetMessageData, this, &MessageBoxControllerView::SetTexts);
    // The three common texts go through SetTexts, which takes the base type; only the action text
    // is added here.
    _binder.AddListenerObject(Unit::SetRequestMessageData, [this](const MessageBoxRequestInfo& info) {
        SetTexts(info);
        _actionButtonText->SetText(info.ActionButtonText);
    });
    // Switches the button's whole object, not just its response to clicks.
    _binder.AddListenerObject(Unit::SetActionButtonState,
                              [this](bool shown) { _actionButton->Object().SetActive(shown); });
    _binder.AddListenerObject(Unit::Show, this, &MessageBoxControllerView::Show);
    _binder.AddListenerObject(Unit::Hide, [this] { _messageBox->SetActive(false); });
}

void MessageBoxControllerView::SetTexts(const MessageBoxInfo& info)
{
    _captionText->SetText(info.Caption);
    _messageText->SetText(info.Message);
    _cancelButtonText->SetText(info.CancelButtonText);
}

void MessageBoxControllerView::Show()
{
    _messageBox->SetActive(true);
    // The largest index asks for the last place among the siblings, again on each show, since
    // others may have been added since.
    _messageBox->SetSiblingIndex(std::numeric_limits<size_t>::max());
}

// Hides the window directly, without waiting for a Hide event from the logic.
void MessageBoxControllerView::Press(EMessageBoxLogicUnit button)
{
    _binder.InvokeEvent(button);
    _messageBox->SetActive(false);
}

} // namespace vexmoor
