#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class IPlayer;

/// `StartAidButtonAnimation` carries the kit in use.
BOOST_DEFINE_ENUM_CLASS(EAidsControllerLogicUnit, StartAidButtonAnimation, StopAidButtonAnimation)

/// Heals the local player with the kits it carries. A use takes time, locks the input and ends when someone else hits.
class IAidKitsController : public ILogic<EAidsControllerLogicUnit>,
                           public virtual IUpdatable,
                           public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
    virtual void TryToUseAidKit() = 0;
};

} // namespace vexmoor
