#pragma once

#include "contracts/battle/IRankCalculator.h"

namespace vexmoor
{

class IAliveCounterBehavior;
class ICharactersStorage;

/// By kills, then fewer deaths, then assists, then who came first. 0 without a local player.
class RankCalculatorDeathmatch final : public IRankCalculator
{
public:
    explicit RankCalculatorDeathmatch(ICharactersStorage& characters) : _characters(characters) {}

    int CalculateRank() override;

private:
    ICharactersStorage& _characters;
};

/// Last among the living, or next after them.
class RankCalculatorSurvival final : public IRankCalculator
{
public:
    RankCalculatorSurvival(IAliveCounterBehavior& aliveCounter, ICharactersStorage& characters)
        : _aliveCounter(aliveCounter), _characters(characters)
    {
    }

    int CalculateRank() override;

private:
    IAliveCounterBehavior& _aliveCounter;
    ICharactersStorage& _characters;
};

} // namespace vexmoor
