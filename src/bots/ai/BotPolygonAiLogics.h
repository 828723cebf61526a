#pragma once

#include "bots/ai/IBotAiLogic.h"
#include "characters/aimlock/LockTarget.h"
#include "engine/core/Handle.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IBot;
class ICharactersStorage;
class ISpawnPointProviderPolygon;

// The training range's bots have neither machines nor an executor: each logic moves, turns and fires by itself.

/// Stands and faces the firing line.
class BotPolygonStandAiLogic final : public IBotAiLogic, public Tracked
{
public:
    explicit BotPolygonStandAiLogic(IBot& bot) : _bot(bot) {}

    void CustomUpdate(float deltaTime) override;
    void Dispose() override {}

private:
    IBot& _bot;
};

/// Walks to the end that its spawner gave it, and drops dead there so that its group can start again.
class BotPolygonWayAiLogic final : public IBotAiLogic, public Tracked
{
public:
    static constexpr float MinDistanceToRespawn = 2;

    explicit BotPolygonWayAiLogic(IBot& bot);

    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void OnDie();

    IBot& _bot;
    std::optional<Vector3> _endPoint;
};

/// Wanders between the area points and shoots at whoever has come near, cover or no cover.
class BotPolygonAreaAiLogic final : public IBotAiLogic, public Tracked
{
public:
    static constexpr float ArrivalDistance = 3;
    static constexpr float TargetRange = 30;
    static constexpr float LockDispersion = 0.3f;

    BotPolygonAreaAiLogic(IBot& bot, ICharactersStorage& characters, ISpawnPointProviderPolygon& points,
                          Random& random);

    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void Walk();
    void ChooseTarget();
    void OnDie();

    IBot& _bot;
    ICharactersStorage& _characters;
    /// Taken once: the range's points do not move.
    std::vector<Vector3> _areaPoints;
    Random& _random;
    std::optional<LockTarget> _lock;
    std::optional<Vector3> _walkingPoint;
};

} // namespace vexmoor
