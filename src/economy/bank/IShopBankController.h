/*
 * Declares what the bank offers its owner and the events it trades with its view.
 */
#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

// The controller sends the first three to the view; the two presses come back from it.
BOOST_DEFINE_ENUM_CLASS(EShopBankLogicUnit, Open, Close, AttachView, OpenSkinsButtonPressed, CloseButtonPressed)

enum class EShopBankWindowResult
{
    OnOpen,
    OnClose,
    OnSkins
};

class IShopBankController : public ILogic<EShopBankLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// Builds the product views.
    virtual void Initialize() = 0;
    /// Replaces the earlier subscriber.
    virtual void SubscribeWindowResult(Action<EShopBankWindowResult> onWindowResult) = 0;
};

} // namespace vexmoor
