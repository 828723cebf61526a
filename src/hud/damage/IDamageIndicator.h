#pragma once

#include "frame/binder/Binder.h"

namespace vexmoor
{

class IPlayer;

BOOST_DEFINE_ENUM_CLASS(EDamageIndicatorLogicUnit, ShowHit)

struct DamageIndicatorData
{
    /// From 0 to 1.
    float Intensity = 0;
    /// Sectors clockwise from where the player looks, perhaps negative; none when the attacker has left.
    std::optional<int> Direction;
};

/// Shows the local player how hard a hit was and where it came from.
class IDamageIndicator : public ILogic<EDamageIndicatorLogicUnit>
{
public:
    virtual void Initialize(IPlayer& player) = 0;
};

} // namespace vexmoor
