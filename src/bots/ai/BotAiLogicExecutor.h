#pragma once

#include "bots/ai/IBotAiLogic.h"
#include "characters/aimlock/LockTarget.h"
#include "contracts/bots/EBotAiState.h"
#include "engine/core/Handle.h"

#include <optional>

namespace vexmoor
{

class IBot;

/// Walks, turns and fires a bot as its AI model announces. It runs on every client: a copy hears of no moves, but it
/// aims and fires real bullets, because a hit counts only on the victim's own client.
class BotAiLogicExecutor final : public IBotAiExecutor, public Tracked
{
public:
    static constexpr float SecondsToOpenParachute = 1;

    BotAiLogicExecutor(IBot& bot, Random& random);

    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void OnChangeAimAiState(EBotAiState state, ICharacter* target);
    void OnChangeMoveAiState(EBotAiState state, std::optional<Vector3> point);
    void OnAirdrop(Vector3 start, Vector3 finish);
    void OnTouchGround();
    void Turn(float deltaTime);

    IBot& _bot;
    Random& _random;
    std::optional<LockTarget> _lock;
    bool _isFalling = false;
    Vector3 _lastHorizontalVelocity{1, 0, 1};
};

} // namespace vexmoor
