#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EBotManagerUiLogicUnit, AddBot, RemoveBot, RemoveAllBots, SetNumberOfBots,
                        SetButtonsActiveState, SetTranslator, Retranslate)

/// The page of the service window on which the master adds and removes bots by hand.
class IBotManagerUi : public ILogic<EBotManagerUiLogicUnit>, public virtual IDisposable
{
public:
    virtual void Initialize() = 0;
    virtual void UpdateNumberOfBots() = 0;
};

} // namespace vexmoor
