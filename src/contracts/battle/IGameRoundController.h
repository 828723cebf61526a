#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

#include <span>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EGameRoundLogicUnit, SetTimeLeft, SetAnimationLevel)

/// The countdown of the battle round. The analytics hold it by Handle, so its class is Tracked.
class IGameRoundController : public ILogic<EGameRoundLogicUnit>,
                             public virtual IUpdatable,
                             public virtual IApplicationPauseListener,
                             public virtual IDisposable
{
public:
    virtual bool RoundInProgress() const = 0;
    virtual EGameMode CurrentGameMode() const = 0;
    virtual void Initialize(EGameMode gameMode) = 0;
    /// Called when the round's time runs out.
    virtual void AddOnComplete(Action<> onComplete) = 0;
    virtual void SetTimeAnimationLevels(std::span<const float> levels) = 0;
    virtual void SetTimeSoundsLevels(std::span<const float> levels) = 0;
    /// The seconds that are left in the round, in spite of the name.
    virtual float GetTimePassed() const = 0;
    /// Marks the round as over and stops its countdown sounds.
    virtual void GameOver() = 0;
};

} // namespace vexmoor
