#pragma once

#include "frame/binder/Binder.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EMessageBoxLogicUnit, Show, Hide, ActionButtonPressed, CancelButtonPressed, SetMessageData,
                        SetRequestMessageData, SetActionButtonState)

struct MessageBoxInfo
{
    std::string Caption;
    std::string Message;
    std::string CancelButtonText;
};

struct MessageBoxRequestInfo : MessageBoxInfo
{
    std::string ActionButtonText;
};

/// A scene's one message window. Its texts are translated by the caller.
class IMessageBox : public ILogic<EMessageBoxLogicUnit>
{
public:
    virtual void ShowMessage(std::string caption, std::string message, Action<> onClose,
                             std::string cancelButtonText) = 0;
    /// `onClose` gets true for the action button and false for the other two.
    virtual void ShowRequestMessage(std::string caption, std::string message, Action<bool> onClose,
                                    std::string actionButtonText, std::string cancelButtonText) = 0;
    /// Hides it without calling back.
    virtual void Close() = 0;
};

} // namespace vexmoor
