#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(ECrossPromoWindowLogicUnit, Show, Hide, CloseButtonPress, RewardButtonPress)

/// Advertises another game. Each subscription replaces the earlier one.
class ICrossPromoWindowController : public ILogic<ECrossPromoWindowLogicUnit>,
                                    public IWindow,
                                    public virtual IDisposable
{
public:
    virtual void SubscribeWindowClose(Action<> onClose) = 0;
    virtual void SubscribeRewardTake(Action<> onRewardTake) = 0;
};

class ICrossPromoWindowBuilder : public virtual IUpdatable
{
public:
    /// Whether the window is due on this visit to the hub; it then opens a moment later.
    virtual bool TryShowCrossPromoWindow() = 0;
};

} // namespace vexmoor
