#pragma once

namespace vexmoor
{

class ICharacter;

class IRewardCalculator
{
public:
    virtual ~IRewardCalculator() = default;

    virtual void Initialize(ICharacter& player) = 0;
    /// The soft currency that the player has earned in this battle.
    virtual int CalculateReward() = 0;
};

} // namespace vexmoor
