#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EShopBankLogicUnit, Open, Close, AttachView, OpenSkinsButtonPressed, CloseButtonPressed)

enum class EShopBankWindowResult
{
    OnOpen,
    OnClose,
    OnSkins
};

/// Also counts down the resting products every frame.
class IShopBankController : public ILogic<EShopBankLogicUnit>,
                            public IWindow,
                            public virtual IUpdatable,
                            public virtual IDisposable
{
public:
    /// Builds the product views.
    virtual void Initialize() = 0;
    /// Replaces the earlier subscriber.
    virtual void SubscribeWindowResult(Action<EShopBankWindowResult> onWindowResult) = 0;
};

} // namespace vexmoor
