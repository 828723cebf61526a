#pragma once

#include "engine/core/Event.h"
#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EGameSceneLogicUnit, ExitButtonPress, HideExitButton)

/// The way out of a battle.
class IGameSceneLogic : public ILogic<EGameSceneLogicUnit>, public virtual IApplicationQuitListener
{
public:
    /// Raised at most once.
    Event<> OnExit;

    /// Asks the player first.
    virtual void RequestExitGame() = 0;
    virtual void ExitGame() = 0;
    /// Once the battle is lost to a broken link, its notice is the only way out.
    virtual void HideExitButton() = 0;
};

} // namespace vexmoor
