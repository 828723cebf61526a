/*
 * Collects rating samples during a survival battle and turns them into the player's new internal
 * and public ratings. The constructor subscribes to kills, Initialize fixes the player and the
 * bots' ratings, and OnKill then fills the lists that the two getters average. The samples are
 * whole ratings rather than changes, so their mean is itself a rating.
 */
#include "hud/danger/DangerCalculatorSurvival.h"

#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/battle/IRankCalculator.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/IStatisticContainer.h"
#include "frame/profile/SharedData.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace vexmoor
{

namespace
{

// An empty list gives 0 instead of a division by zero, so with nobody eliminated the field is
// rated 0.
float Mean(const std::vector<float>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / values.size();
}

// Rounds down and clamps at 0: 1007.9 gives 1007 and -3 gives 0. NaN and infinity throw before the
// cast, which has no defined result for them.
int ValidDanger(float value)
{
    if (!std::isfinite(value))
        throw std::runtime_error(fmt::format("Error. Danger value: {} is not valid.", value));
    return value > 0 ? static_cast<int>(std::floor(value)) : 0;
}

} // namespace

DangerCalculatorSurvival::DangerCalculatorSurvival(SharedData& sharedData, ICharacterEvents& events,
                                                   IAliveCounterBehavior& aliveCounter, IRankCalculator& rankCalculator,
                                                   IConfigsProvider<EConfigProperty>& config)
    : _sharedData(sharedData), _events(events), _aliveCounter(aliveCounter), _rankCalculator(rankCalculator),
      _config(config)
{
    _events.OnKill += {this, &DangerCalculatorSurvival::OnKill};
}

// Must run before the first kill is handled: until then _localPlayer is null and would match a
// null killer.
void DangerCalculatorSurvival::Initialize(ICharacter& localPlayer)
{
    _localPlayer = &localPlayer;
    _internalDangerForEveryBot = _sharedData.PlayerDangerInternal;
    _publicDangerForEveryBot = _sharedData.PlayerDangerPublic;
}

// Equal ratings give 0.5; an opponent 400 points stronger gives 1 / (10 + 1), about 0.09.
float DangerCalculatorSurvival::ExpectedScore(float opponent, float rating)
{
    return 1 / (std::pow(10.0f, (opponent - rating) / 400) + 1);
}

void DangerCalculatorSurvival::OnKill(ICharacter* killer, ICharacter& victim, std::span<ICharacter* const>, EHitType,
                                      EWeaponType, EDamageType)
{
    const auto rating = static_cast<float>(_sharedData.PlayerDangerInternal);
    const bool playerKilled = killer == _localPlayer;
    const bool playerDied = &victim == _localPlayer;
    if (playerKilled && !playerDied)
    {
        const auto rank = static_cast<float>(_rankCalculator.CalculateRank());
        // Beating a stronger victim, and doing so at a better rank, earns more. With both rated
        // 1000, 20 characters and rank 5, the sample is 1000 + 0.5 * 15 = 1007.5. There is no
        // return here, so the victim joins the field below as well.
        _internalDangerValues.push_back(rating + (1 - ExpectedScore(InternalDangerOf(&victim), rating)) *
                                                     (CharactersCount() - rank));
    }
    else if (playerDied && !playerKilled)
    {
        // A killer who has left the room counts as a bot.
        const auto rank = static_cast<float>(_rankCalculator.CalculateRank());
        // Losing to a weaker killer, or at a worse rank, costs more: with equal ratings of 1000
        // and rank 10, the sample is 1000 - 0.5 * 10 = 995.
        _internalDangerValues.push_back(rating - ExpectedScore(InternalDangerOf(killer), rating) * rank);
        return;
    }
    // Others' kills and the zone's victims, the player among them, all make the field that the place is measured by.
    _previouslyKilledInternalDangers.push_back(InternalDangerOf(&victim));
    _previouslyKilledPublicDangers.push_back(PublicDangerOf(&victim));
}

int DangerCalculatorSurvival::GetInternalDanger()
{
    const auto rating = static_cast<float>(_sharedData.PlayerDangerInternal);
    const auto rank = static_cast<float>(_rankCalculator.CalculateRank());
    const float field = Mean(_previouslyKilledInternalDangers);
    // The final place is one more sample beside those from kills, so the list is not empty when
    // the mean is taken.
    _internalDangerValues.push_back(rating + (1 - ExpectedScore(field, rating)) * (CharactersCount() - rank));
    return ValidDanger(Mean(_internalDangerValues));
}

int DangerCalculatorSurvival::GetPublicDanger()
{
    const auto rating = static_cast<float>(_sharedData.PlayerDangerPublic);
    const auto rank = static_cast<float>(_rankCalculator.CalculateRank());
    const float count = CharactersCount();
    // Maps rank to a score from 1 for first to 0 for last: of 20 characters, rank 1 gives 19 / 19.
    // Against a field equal to a rating of 1000, that makes 1000 + 20 * (1 - 0.5) = 1010, and the
    // last place 990.
    const float place = count > 1 ? (count - rank) / (count - 1) : 0;
    const float field = Mean(_previouslyKilledPublicDangers);
    return ValidDanger(rating + PublicDangerFactor * (place - ExpectedScore(field, rating)));
}

float DangerCalculatorSurvival::InternalDangerOf(const ICharacter* character) const
{
    if (!character || character->IsBot())
        return static_cast<float>(_internalDangerForEveryBot);
    return static_cast<float>(character->StatisticContainer().InternalDanger());
}

float DangerCalculatorSurvival::PublicDangerOf(const ICharacter* character) const
{
    if (!character || character->IsBot())
        return static_cast<float>(_publicDangerForEveryBot);
    return static_cast<float>(character->StatisticContainer().PublicDanger());
}

float DangerCalculatorSurvival::CharactersCount() const
{
    // A count of 0 from the counter falls back to the configured maximum.
    const int present = _aliveCounter.MaxCharactersCount();
    return static_cast<float>(present != 0 ? present
                                           : _config.GetIntegerValue(EConfigProperty::MaxCharactersCountInSurvival));
}

void DangerCalculatorSurvival::Dispose()
{
    _events.OnKill.RemoveAll(this);
}

} // namespace vexmoor
