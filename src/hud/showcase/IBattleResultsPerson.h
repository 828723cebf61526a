#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IPlayer;

BOOST_DEFINE_ENUM_CLASS(EBattleResultsPersonLogicUnit, Show, Close, ShotButtonPress)

/// The player's own soldier, posed beside the results. Showing it takes the client offline.
class IBattleResultsPerson : public ILogic<EBattleResultsPersonLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// From now on it remembers the weapon that the player holds.
    virtual void Initialize(IPlayer& localPlayer) = 0;
};

} // namespace vexmoor
