/*
 * Decides where a bot walks, when it pauses and how it looks for a weapon. The states mostly do
 * not move the bot themselves: they announce a destination or a stop through the AI model, and
 * read the current destination back from it on later updates. Random stop timers break up the
 * walking, and the death area decides which points and items are preferred.
 */
#include "bots/ai/BotMoveStates.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"
#include "contracts/battle/IDeathAreaController.h"
#include "engine/core/Random.h"
#include "world/dropitems/IDropItems.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <algorithm>

namespace vexmoor
{

namespace
{

bool HasReached(const IBot& bot, Vector3 point)
{
    return Distance(bot.Position(), point) <= CompleteDistanceToTargetPoint;
}

void WalkTo(const IBot& bot, Vector3 point)
{
    bot.AiModel().RaiseCurrentAiMoveState(EBotAiState::Moving, point);
}

} // namespace

BotFindMoveTargetBehavior::BotFindMoveTargetBehavior(const ISpawnPointProvider& provider, Random& random)
    : _random(random)
{
    // Positions are copied once, so later changes to the provider's points are not seen here.
    for (const SpawnPointInfo& point : provider.GetAllSpawnPoints())
        _points.push_back(point.Position);
}

std::optional<Vector3> BotFindMoveTargetBehavior::FindMoveTargetPosition(const IBot& bot, float minDistance)
{
    // Picks can repeat, so this may find nothing even though a far enough point exists. Callers
    // must cope with an empty result. The bound also keeps Pick away from an empty list.
    for (size_t attempt = 0; attempt < _points.size(); ++attempt)
        if (const Vector3 point = _random.Pick(_points); Distance(bot.Position(), point) > minDistance)
            return point;
    return std::nullopt;
}

BotStopTimer::BotStopTimer(Random& random) : _random(random), _secondsLeft(random.Range(MinStopDelay, MaxStopDelay)) {}

bool BotStopTimer::StopIfDue(const IBot& bot, float deltaTime)
{
    _secondsLeft -= deltaTime;
    if (_secondsLeft > 0)
        return false;
    // The next stop is drawn before the announcement, so a handler finds the timer already
    // restarted.
    _secondsLeft = _random.Range(MinStopDelay, MaxStopDelay);
    bot.AiModel().RaiseCurrentAiMoveState(EBotAiState::Stopping, std::nullopt);
    return true;
}

void BotAiMoveState::CustomUpdate(float deltaTime)
{
    // Going on after a stop could announce a new walk at once and cancel it.
    if (_stopTimer.StopIfDue(_bot, deltaTime))
        return;
    if (const auto target = _bot.AiModel().TargetPosition(); target && !HasReached(_bot, *target))
        return;
    if (const auto point = _targets.FindMoveTargetPosition(_bot, CompleteDistanceToTargetPoint))
        WalkTo(_bot, *point);
}

void BotAiStopState::CustomUpdate(float deltaTime)
{
    // The length is drawn on the first update of each stop.
    if (!_stopTimer)
        _stopTimer = _random.Range(MinStopDuration, MaxStopDuration);
    *_stopTimer -= deltaTime;
    if (*_stopTimer > 0)
        return;
    // If no point is found the timer stays expired, so the next update tries again.
    if (const auto point = _targets.FindMoveTargetPosition(_bot, CompleteDistanceToTargetPoint))
    {
        WalkTo(_bot, *point);
        _stopTimer.reset();
    }
}

void BotAiMoveInDeathAreaState::CustomUpdate(float deltaTime)
{
    if (_stopTimer.StopIfDue(_bot, deltaTime))
        return;
    const auto target = _bot.AiModel().TargetPosition();
    const bool isUnsafe = target && !_deathArea.CheckPointInRadius(*target);
    // A bot that has reached a point inside the radius stays there until the area leaves that
    // point outside.
    if (!target || (isUnsafe && HasReached(_bot, *target)))
        FindPoint();

    _checkTimer -= deltaTime;
    if (_checkTimer > 0)
        return;
    // A destination that falls outside during the walk is replaced only on this slower check, not
    // every frame.
    _checkTimer = CheckPointTimerValue;
    if (isUnsafe)
        FindPoint();
}

void BotAiMoveInDeathAreaState::FindPoint()
{
    std::vector<Vector3> safePoints;
    for (const SpawnPointInfo& point : _points.GetAllSpawnPoints())
        if (!HasReached(_bot, point.Position) && _deathArea.CheckPointInRadius(point.Position))
            safePoints.push_back(point.Position);
    // With no candidate, the bot keeps its present destination.
    if (!safePoints.empty())
        WalkTo(_bot, _random.Pick(safePoints));
}

void BotAiFindWeaponState::CustomUpdate(float /*deltaTime*/)
{
    if (_target && _deathArea.CheckPointInRadius(_target->Position()))
        return;
    const auto items = _dropItems.GetDropItems();
    const auto best = std::ranges::min_element(items, {}, [this](const IDropItem* item) {
        // False sorts before true, so an item inside at squared distance 400 beats one outside at
        // 25.
        return std::pair(!_deathArea.CheckPointInRadius(item->Position()),
                         SqrLength(item->Position() - _bot.Position()));
    });
    if (best == items.end())
        return;
    SetTarget(*best);
    WalkTo(_bot, _target->Position());
}

void BotAiFindWeaponState::SetTarget(IDropItem* item)
{
    if (item == _target)
        return;
    // Otherwise the destruction of the old item would clear the newer target.
    if (_target)
        _target->OnItemDestroy.RemoveAll(this);
    _target = item;
    // Clears the pointer before it can dangle, and the next update searches again.
    if (_target)
        _target->OnItemDestroy += {this, [this] { SetTarget(nullptr); }};
}

} // namespace vexmoor
