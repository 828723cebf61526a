#include "bots/ai/BotAimStates.h"

#include "bots/ai/BotGunnery.h"
#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "engine/core/Random.h"
#include "frame/access/IEngineAPI.h"

#include <algorithm>
#include <utility>

namespace vexmoor
{

namespace
{

constexpr Vector3 UpOffset{0, 1.6f, 0};
constexpr float AttackDistance = 60;
/// Strikes body parts as well as scenery, so a bot notices whoever is in range, even behind a wall.
constexpr LayerMask FindMask = ~LayerMask{ELayer::Player, ELayer::InvisibleObstacle};
/// Strikes only what stops a bullet on its way.
constexpr LayerMask AttackMask = FindMask & ~LayerMask{ELayer::IgnoreRaycast};

bool LineHits(IEngineAPI& engine, const ICharacter& from, const ICharacter& to, LayerMask mask)
{
    return engine.PhysicsLineIsBlocked(from.Position() + UpOffset, to.Position() + UpOffset, mask);
}

/// One who has left the battle keeps its health.
bool IsFighting(const ICharacter* character, const ICharactersStorage& characters)
{
    return character && character->Model().IsLive() && characters.GetCharacterById(character->Id()) == character;
}

} // namespace

void BotAiFindTargetState::CustomUpdate(float deltaTime)
{
    if (!_bot.WeaponsContainer().HasWeapon())
        return;
    if (IsFighting(_candidate, _characters) && Distance(_bot.Position(), _candidate->Position()) < AttackDistance)
    {
        _lockDelay -= deltaTime;
        if (_lockDelay <= 0)
            _bot.AiModel().ChangeAim(EBotAiState::AttacksTarget, std::exchange(_candidate, nullptr));
        return;
    }
    _candidate = FindNearest();
    if (_candidate)
        _lockDelay = _random.Range(MinDelayLockTarget, MaxDelayLockTarget);
}

ICharacter* BotAiFindTargetState::FindNearest() const
{
    // Nearest first, so that the first one the line reaches is the answer: in a crowd, a line to each one in range
    // from every searching bot in every frame would cost more than all the rest of their thinking.
    using InRange = std::pair<float, ICharacter*>;
    std::vector<InRange> inRange;
    for (ICharacter* character : _characters.GetCharacters())
    {
        if (character == &_bot || !character->Model().IsLive())
            continue;
        if (const float distance = Distance(_bot.Position(), character->Position()); distance <= AttackDistance)
            inRange.emplace_back(distance, character);
    }
    std::ranges::stable_sort(inRange, {}, &InRange::first);
    const auto seen = std::ranges::find_if(
        inRange, [&](const InRange& entry) { return LineHits(_engine, _bot, *entry.second, FindMask); });
    return seen == inRange.end() ? nullptr : seen->second;
}

void BotAiAttackTargetState::CustomUpdate(float deltaTime)
{
    const ICharacter* target = _bot.AiModel().TargetCharacter();
    if (!IsFighting(target, _characters) || Distance(_bot.Position(), target->Position()) > AttackDistance)
        return GiveUp();
    if (!CanShoot(_bot))
        return;

    const bool isBlocked = LineHits(_engine, _bot, *target, AttackMask);
    _bot.AiModel().SetShotAvaialble(!isBlocked);
    if (!isBlocked)
        _blockedTimer.reset();
    else if (!_blockedTimer)
        _blockedTimer = ResetTimerDuration;
    else if ((*_blockedTimer -= deltaTime) <= 0)
        GiveUp();
}

void BotAiAttackTargetState::GiveUp()
{
    _blockedTimer.reset();
    _bot.AiModel().ChangeAim(EBotAiState::FindsTarget, nullptr);
}

} // namespace vexmoor
