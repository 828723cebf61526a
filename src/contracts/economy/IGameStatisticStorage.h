#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

/// `LastRoundAdWatched` is the `GameStart` count at which an ad last followed a battle.
BOOST_DEFINE_ENUM_CLASS(EStatisticType, GameStart, GameWin, GameLose, AdsWatch, PurchaseIAP, LastRoundAdWatched)

/// The player's lifetime counters; every change is saved at once.
class IGameStatisticStorage
{
public:
    virtual ~IGameStatisticStorage() = default;

    virtual void Load() = 0;
    virtual void Increment(EStatisticType statisticType) = 0;
    virtual int Get(EStatisticType statisticType) const = 0;
    virtual void Set(EStatisticType type, int value) = 0;
};

} // namespace vexmoor
