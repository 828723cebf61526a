#pragma once

#include "contracts/battle/IRewardCalculator.h"
#include "engine/core/Handle.h"
#include "frame/config/IConfigsProvider.h"

namespace vexmoor
{

class ICharacterEvents;
class ICharactersStorage;
class IGameRoundController;

class RewardCalculatorDeathmatch final : public IRewardCalculator
{
public:
    explicit RewardCalculatorDeathmatch(IConfigsProvider<EConfigProperty>& config) : _config(config) {}

    /// The rates hold from here to the end of the battle, whatever the configuration says meanwhile.
    void Initialize(ICharacter& player) override;
    int CalculateReward() override;

private:
    IConfigsProvider<EConfigProperty>& _config;
    ICharacter* _player = nullptr;
    int _killRate = 0;
    int _battleReward = 0;
};

/// A kill is worth the more the earlier it comes, and the fewer are alive at the end.
class RewardCalculatorSurvival final : public IRewardCalculator, public Tracked
{
public:
    RewardCalculatorSurvival(IGameRoundController& round, ICharacterEvents& events,
                             IConfigsProvider<EConfigProperty>& config, ICharactersStorage& characters)
        : _round(round), _events(events), _config(config), _characters(characters)
    {
    }

    void Initialize(ICharacter& player) override;
    int CalculateReward() override;

private:
    static constexpr float RewardReduceCoefficient = 0.1f;

    IGameRoundController& _round;
    ICharacterEvents& _events;
    IConfigsProvider<EConfigProperty>& _config;
    ICharactersStorage& _characters;
    int _battleReward = 0;
    float _sumKillReward = 0;
};

} // namespace vexmoor
