#pragma once

#include "bots/ai/IBotAiLogic.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IBot;
class IDeathAreaController;
class IDropItem;
class IDropItemMediator;
class ISpawnPointProvider;
class Random;

/// A bot this near to its target has arrived, and a new target has to be farther off.
inline constexpr float CompleteDistanceToTargetPoint = 5;

/// Chooses where to stroll to, among the points that a provider had when this was made.
class BotFindMoveTargetBehavior
{
public:
    BotFindMoveTargetBehavior(const ISpawnPointProvider& provider, Random& random);

    /// None when as many draws as there are points found nothing beyond that distance.
    std::optional<Vector3> FindMoveTargetPosition(const IBot& bot, float minDistance);

private:
    std::vector<Vector3> _points;
    Random& _random;
};

/// Interrupts a walk now and then.
class BotStopTimer
{
public:
    static constexpr float MinStopDelay = 3;
    static constexpr float MaxStopDelay = 15;

    explicit BotStopTimer(Random& random);

    /// True when it has just told the bot to stop.
    bool StopIfDue(const IBot& bot, float deltaTime);

private:
    Random& _random;
    float _secondsLeft;
};

/// Walks from point to point.
class BotAiMoveState final : public IBotAiState
{
public:
    BotAiMoveState(IBot& bot, BotFindMoveTargetBehavior& targets, Random& random)
        : _bot(bot), _targets(targets), _stopTimer(random)
    {
    }

    void CustomUpdate(float deltaTime) override;

private:
    IBot& _bot;
    BotFindMoveTargetBehavior& _targets;
    BotStopTimer _stopTimer;
};

/// Stands for a moment, then sets out for a new point.
class BotAiStopState final : public IBotAiState
{
public:
    static constexpr float MinStopDuration = 1;
    static constexpr float MaxStopDuration = 1.5f;

    BotAiStopState(IBot& bot, BotFindMoveTargetBehavior& targets, Random& random)
        : _bot(bot), _targets(targets), _random(random)
    {
    }

    void CustomUpdate(float deltaTime) override;

private:
    IBot& _bot;
    BotFindMoveTargetBehavior& _targets;
    Random& _random;
    std::optional<float> _stopTimer;
};

/// Walks to a point inside the safe circle, and waits there.
class BotAiMoveInDeathAreaState final : public IBotAiState
{
public:
    static constexpr float CheckPointTimerValue = 1;

    BotAiMoveInDeathAreaState(IBot& bot, const ISpawnPointProvider& points, const IDeathAreaController& deathArea,
                              Random& random)
        : _bot(bot), _points(points), _deathArea(deathArea), _random(random), _stopTimer(random)
    {
    }

    void CustomUpdate(float deltaTime) override;

private:
    void FindPoint();

    IBot& _bot;
    const ISpawnPointProvider& _points;
    const IDeathAreaController& _deathArea;
    Random& _random;
    BotStopTimer _stopTimer;
    float _checkTimer = CheckPointTimerValue;
};

/// Heads for the nearest backpack, preferring those inside the safe circle.
class BotAiFindWeaponState final : public IBotAiState, public Tracked
{
public:
    BotAiFindWeaponState(IBot& bot, const IDropItemMediator& dropItems, const IDeathAreaController& deathArea)
        : _bot(bot), _dropItems(dropItems), _deathArea(deathArea)
    {
    }

    void CustomUpdate(float deltaTime) override;

private:
    void SetTarget(IDropItem* item);

    IBot& _bot;
    const IDropItemMediator& _dropItems;
    const IDeathAreaController& _deathArea;
    IDropItem* _target = nullptr;
};

} // namespace vexmoor
