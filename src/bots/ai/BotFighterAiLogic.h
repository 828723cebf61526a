#pragma once

#include "bots/ai/BotAimStates.h"
#include "bots/ai/BotMoveStates.h"
#include "contracts/bots/EBotAiState.h"
#include "frame/fsm/SimpleFsm.h"

namespace vexmoor
{

/// What the Deathmatch and Survival logics share: one machine for the legs and one for the gun, which follow the
/// announcements of their own states. Both run only while the bot is alive and is this client's.
class BotFighterAiLogic : public IBotAiLogic, public Tracked
{
public:
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

protected:
    /// Strolls between the provider's points.
    BotFighterAiLogic(IBot& bot, ICharactersStorage& characters, const ISpawnPointProvider& strollPoints,
                      IEngineAPI& engine, Random& random);

    void Advance(EBotAiState moveState, EBotAiState aimState);
    /// Neither walks nor aims from now on.
    void Halt();

    IBot& _bot;
    BotFindMoveTargetBehavior _moveTargets;
    SimpleFsm<EBotAiState> _moveMachine{EBotAiState::Moving};
    SimpleFsm<EBotAiState> _aimMachine{EBotAiState::FindsTarget};
    /// What `Moving` runs.
    IBotAiState* _walkingState = &_moveState;

private:
    void OnChangeMoveAiState(EBotAiState state, std::optional<Vector3> target);
    void OnChangeAimAiState(EBotAiState state, ICharacter* target);
    void CarryOn();

    BotAiFindTargetState _findTargetState;
    BotAiAttackTargetState _attackTargetState;
    BotAiMoveState _moveState;
    BotAiStopState _stopState;
};

} // namespace vexmoor
