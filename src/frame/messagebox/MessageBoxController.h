/*
 * Holds the pending callbacks of the message window and translates button presses into calls to
 * them.
 */
#pragma once

#include "frame/messagebox/IMessageBox.h"

namespace vexmoor
{

class IAudioController;

class MessageBoxController final : public IMessageBox
{
public:
    explicit MessageBoxController(IAudioController& audioController) : _audioController(audioController) {}

    void ShowMessage(std::string caption, std::string message, Action<> onClose, std::string cancelButtonText) override;
    void ShowRequestMessage(std::string caption, std::string message, Action<bool> onClose,
                            std::string actionButtonText, std::string cancelButtonText) override;
    void Close() override;

private:
    void BinderInitialize() override;
    void Show(bool withActionButton);
    void OnCancelPressed();
    void OnActionPressed();

    IAudioController& _audioController;
    // For ShowMessage; dropped after a cancel press.
    Action<> _onClose;
    // For ShowRequestMessage; dropped after either press, so one answer is given per request.
    Action<bool> _onRequestClose;
};

} // namespace vexmoor
