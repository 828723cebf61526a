#pragma once

#include "contracts/characters/ICharacterEvents.h"
#include "frame/config/IConfigsProvider.h"
#include "hud/danger/IDangerCalculator.h"

#include <vector>

namespace vexmoor
{

class IAliveCounterBehavior;
class IRankCalculator;
class SharedData;

/// An Elo-like rule with a placement score. The internal rating moves by the expected-score error against whoever
/// the player killed or was killed by, and by the error of the final place against the average rating of everybody
/// eliminated; the public rating only by the latter, twenty times over.
class DangerCalculatorSurvival final : public IDangerCalculator, public Tracked
{
public:
    static constexpr float PublicDangerFactor = 20;

    DangerCalculatorSurvival(SharedData& sharedData, ICharacterEvents& events, IAliveCounterBehavior& aliveCounter,
                             IRankCalculator& rankCalculator, IConfigsProvider<EConfigProperty>& config);

    /// Bots are rated as the player was when the battle began, whatever they have in their statistics.
    void Initialize(ICharacter& localPlayer) override;
    int GetInternalDanger() override;
    int GetPublicDanger() override;
    void Dispose() override;

    /// The chance that a player rated `rating` beats one rated `opponent`.
    static float ExpectedScore(float opponent, float rating);

private:
    void OnKill(ICharacter* killer, ICharacter& victim, std::span<ICharacter* const> assists, EHitType hitType,
                EWeaponType weaponType, EDamageType damageType);
    float InternalDangerOf(const ICharacter* character) const;
    float PublicDangerOf(const ICharacter* character) const;
    float CharactersCount() const;

    SharedData& _sharedData;
    ICharacterEvents& _events;
    IAliveCounterBehavior& _aliveCounter;
    IRankCalculator& _rankCalculator;
    IConfigsProvider<EConfigProperty>& _config;

    ICharacter* _localPlayer = nullptr;
    int _internalDangerForEveryBot = 0;
    int _publicDangerForEveryBot = 0;
    std::vector<float> _internalDangerValues;
    std::vector<float> _previouslyKilledInternalDangers;
    std::vector<float> _previouslyKilledPublicDangers;
};

} // namespace vexmoor
