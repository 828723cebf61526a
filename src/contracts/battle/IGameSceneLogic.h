#pragma once

#include "engine/core/Event.h"
#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EGameSceneLogicUnit, ExitButtonPress)

/// The way out of a battle.
class IGameSceneLogic : public ILogic<EGameSceneLogicUnit>, public virtual IApplicationQuitListener
{
public:
    /// Raised at most once.
    Event<> OnExit;

    /// Asks the player first.
    virtual void RequestExitGame() = 0;
    virtual void ExitGame() = 0;
};

} // namespace vexmoor
