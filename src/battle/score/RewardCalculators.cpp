/*
 * Turns a player's battle into a reward: a base amount from the configuration plus a part for
 * kills. The Deathmatch version reads the kill count when asked, while the Survival one builds up
 * a sum from kill events as they happen. Initialize must come before CalculateReward in both,
 * since it loads the rates.
 */
#include "battle/score/RewardCalculators.h"

#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"

namespace vexmoor
{

void RewardCalculatorDeathmatch::Initialize(ICharacter& player)
{
    // Only the pointer is kept, so the character must still exist when the reward is calculated.
    _player = &player;
    _killRate = _config.GetIntegerValue(EConfigProperty::DeathmatchKillRate);
    _battleReward = _config.GetIntegerValue(EConfigProperty::DeathmatchDefaultBattleReward);
}

int RewardCalculatorDeathmatch::CalculateReward()
{
    return _battleReward + _killRate * _player->StatisticContainer().Kills();
}

void RewardCalculatorSurvival::Initialize(ICharacter& player)
{
    const auto killRate = static_cast<float>(_config.GetIntegerValue(EConfigProperty::SurvivalKillRate));
    _battleReward = _config.GetIntegerValue(EConfigProperty::SurvivalDefaultBattleReward);
    _sumKillReward = 0;
    // The rate is captured by value and the player by reference, so the player must outlive this
    // subscription.
    _events.OnKill += {this, [this, &player, killRate](ICharacter* killer, ICharacter& killed, auto...) {
                           // The zone's victims and those of their own barrel count as their own killers.
                           if (killer == &player && &killed != &player && _round.RoundInProgress())
                               _sumKillReward += _round.GetTimePassed() * killRate;
                       }};
}

int RewardCalculatorSurvival::CalculateReward()
{
    const auto alive = std::ranges::count_if(_characters.GetCharacters(),
                                             [](const ICharacter* character) { return character->Model().IsLive(); });
    // A sum of 100 with 4 alive and a base of 50 gives 2.5 + 50, rounded up to 53. The lower bound
    // of 1 avoids dividing by zero when nobody is left.
    return static_cast<int>(
        std::ceil(_sumKillReward / std::max(static_cast<float>(alive), 1.0f) * RewardReduceCoefficient +
                  static_cast<float>(_battleReward)));
}

} // namespace vexmoor
