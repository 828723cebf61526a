#include "bots/ai/BotFighterAiLogic.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"

namespace vexmoor
{

using enum EBotAiState;

BotFighterAiLogic::BotFighterAiLogic(IBot& bot, ICharactersStorage& characters, const ISpawnPointProvider& strollPoints,
                                     IEngineAPI& engine, Random& random)
    : _bot(bot), _moveTargets(strollPoints, random), _findTargetState(bot, characters, engine, random),
      _attackTargetState(bot, characters, engine), _moveState(bot, _moveTargets, random),
      _stopState(bot, _moveTargets, random)
{
    _moveMachine.AddState(Nothing, nullptr);
    _moveMachine.AddState(Moving, {this, [this](float deltaTime) { _walkingState->CustomUpdate(deltaTime); }});
    _moveMachine.AddState(Stopping, {this, [this](float deltaTime) { _stopState.CustomUpdate(deltaTime); }});

    _aimMachine.AddState(Nothing, nullptr);
    _aimMachine.AddState(FindsTarget, {this, [this](float deltaTime) { _findTargetState.CustomUpdate(deltaTime); }});
    _aimMachine.AddState(AttacksTarget,
                         {this, [this](float deltaTime) { _attackTargetState.CustomUpdate(deltaTime); }});

    bot.OnDie += {this, &BotFighterAiLogic::Halt};
    bot.OnChangeLocal += {this, &BotFighterAiLogic::CarryOn};
    bot.AiModel().OnChangeMoveAiState += {this, &BotFighterAiLogic::OnChangeMoveAiState};
    bot.AiModel().OnChangeAimAiState += {this, &BotFighterAiLogic::OnChangeAimAiState};
}

void BotFighterAiLogic::CustomUpdate(float deltaTime)
{
    if (!_bot.IsLocal() || !_bot.Model().IsLive())
        return;
    _moveMachine.CustomUpdate(deltaTime);
    _aimMachine.CustomUpdate(deltaTime);
}

void BotFighterAiLogic::Advance(EBotAiState moveState, EBotAiState aimState)
{
    _moveMachine.Advance(moveState);
    _aimMachine.Advance(aimState);
}

// A copy's machines halt too, so that one which is taken over in mid-fall does not start to stroll.
void BotFighterAiLogic::Halt()
{
    if (!_bot.IsLocal() && !_bot.Model().IsLive())
        return;
    Advance(Nothing, Nothing);
    if (!_bot.IsLocal())
        return;
    _bot.AiModel().RaiseCurrentAiMoveState(Nothing, std::nullopt);
    _bot.AiModel().ChangeAim(Nothing, nullptr);
}

void BotFighterAiLogic::OnChangeMoveAiState(EBotAiState state, std::optional<Vector3> /*target*/)
{
    // The search for a weapon announces `Moving` only to steer.
    if (_bot.IsLocal() && _moveMachine.CurrentState() != FindWeapon)
        _moveMachine.Advance(state);
}

void BotFighterAiLogic::OnChangeAimAiState(EBotAiState state, ICharacter* /*target*/)
{
    if (_bot.IsLocal())
        _aimMachine.Advance(state);
}

// A copy knows the old master's last decisions, but its agent and its machines never heard of them. Left so, it would
// stand until its next stop was due, and fire at its last target even when that was long dead.
void BotFighterAiLogic::CarryOn()
{
    if (!_bot.IsLocal() || !_bot.Model().IsLive())
        return;
    IBotAiModel& ai = _bot.AiModel();
    if (_moveMachine.CurrentState() == Moving)
    {
        if (ai.CurrentAiMoveState() == Moving)
            ai.RaiseCurrentAiMoveState(Moving, ai.TargetPosition());
        else
            ai.RaiseCurrentAiMoveState(Stopping, std::nullopt);
    }
    if (ai.TargetCharacter())
        ai.ChangeAim(AttacksTarget, ai.TargetCharacter());
}

void BotFighterAiLogic::Dispose()
{
    _bot.OnSpawn.RemoveAll(this);
    _bot.OnDie.RemoveAll(this);
    _bot.OnChangeLocal.RemoveAll(this);
    _bot.AiModel().OnChangeMoveAiState.RemoveAll(this);
    _bot.AiModel().OnChangeAimAiState.RemoveAll(this);
}

} // namespace vexmoor
