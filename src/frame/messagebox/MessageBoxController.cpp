/*
 * Logic side of the message window. A show call stores the caller's callback, sends the texts and
 * then reveals the window; a button press comes back from the view through the binder and ends in
 * that callback. The view hides the window itself after a press, so Hide is sent only by Close.
 */
#include "frame/messagebox/MessageBoxController.h"

#include "frame/audio/IAudioController.h"

namespace vexmoor
{

using Unit = EMessageBoxLogicUnit;

void MessageBoxController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::CancelButtonPressed, this, &MessageBoxController::OnCancelPressed);
    _binder.AddListenerObject(Unit::ActionButtonPressed, this, &MessageBoxController::OnActionPressed);
}

void MessageBoxController::ShowMessage(std::string caption, std::string message, Action<> onClose,
                                       std::string cancelButtonText)
{
    _onClose = std::move(onClose);
    _binder.InvokeEvent(Unit::SetMessageData,
                        MessageBoxInfo{std::move(caption), std::move(message), std::move(cancelButtonText)});
    Show(false);
}

void MessageBoxController::ShowRequestMessage(std::string caption, std::string message, Action<bool> onClose,
                                              std::string actionButtonText, std::string cancelButtonText)
{
    _onRequestClose = std::move(onClose);
    // The inner braces fill the MessageBoxInfo base, the last value the added button text.
    _binder.InvokeEvent(Unit::SetRequestMessageData,
                        MessageBoxRequestInfo{{std::move(caption), std::move(message), std::move(cancelButtonText)},
                                              std::move(actionButtonText)});
    Show(true);
}

void MessageBoxController::Close()
{
    _binder.InvokeEvent(Unit::Hide);
}

void MessageBoxController::Show(bool withActionButton)
{
    // Sent on every show, because the one window serves both kinds and would otherwise keep the
    // button state of the previous message.
    _binder.InvokeEvent(Unit::SetActionButtonState, withActionButton);
    _binder.InvokeEvent(Unit::Show);
}

// Both kinds of message share this button and the press does not say which is open, so both
// callbacks are run and dropped.
void MessageBoxController::OnCancelPressed()
{
    _audioController.PlayClick();
    _onClose();
    _onClose = {};
    _onRequestClose(false);
    _onRequestClose = {};
}

// Only a request shows the action button, so the plain callback is left alone.
void MessageBoxController::OnActionPressed()
{
    _audioController.PlayClick();
    _onRequestClose(true);
    _onRequestClose = {};
}

} // namespace vexmoor
