#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EGameRoundLandingAreaLogicUnit, SetTimeLeft, SetAnimationLevel)

/// The countdown that Survival players wait out in the landing area, before the airplane leaves.
class IGameRoundLandingAreaController : public ILogic<EGameRoundLandingAreaLogicUnit>,
                                        public virtual IUpdatable,
                                        public virtual IApplicationPauseListener,
                                        public virtual IDisposable
{
public:
    virtual bool RoundInProgress() const = 0;
    virtual void Initialize() = 0;
    virtual void AddOnComplete(Action<> onComplete) = 0;
    virtual void GameOver() = 0;
};

} // namespace vexmoor
