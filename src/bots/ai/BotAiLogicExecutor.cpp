/*
 * Turns the AI model's announcements into actions of the bot's avatar and weapon. Aim
 * announcements create or drop a target lock, move announcements steer the navigation agent, and
 * an airdrop suspends steering until the ground is touched. Each update then turns the bot and
 * fires if the model allows it.
 */
#include "bots/ai/BotAiLogicExecutor.h"

#include "bots/ai/BotGunnery.h"
#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IParachuteController.h"

namespace vexmoor
{

BotAiLogicExecutor::BotAiLogicExecutor(IBot& bot, Random& random) : _bot(bot), _random(random)
{
    bot.AiModel().OnChangeAimAiState += {this, &BotAiLogicExecutor::OnChangeAimAiState};
    bot.AiModel().OnChangeMoveAiState += {this, &BotAiLogicExecutor::OnChangeMoveAiState};
    bot.AiModel().OnAirdrop += {this, &BotAiLogicExecutor::OnAirdrop};
}

void BotAiLogicExecutor::OnChangeAimAiState(EBotAiState /*state*/, ICharacter* target)
{
    // Each announcement with a target builds a new lock, even for the same character, using the
    // dispersion the model holds at that moment.
    if (target)
        _lock.emplace(_bot, *target, _bot.AiModel().TargetDipersion(), _random);
    else
        _lock.reset();
}

void BotAiLogicExecutor::OnChangeMoveAiState(EBotAiState /*state*/, std::optional<Vector3> point)
{
    // A move accepted here would switch the navigation agent on in mid-air.
    if (_isFalling)
        return;
    IBotAvatarController& avatar = _bot.Avatar();
    if (point)
    {
        avatar.SetNavMeshAgentState(true);
        avatar.SetTargetPosition(*point);
        avatar.SetMoveState(true);
    }
    else if (avatar.NavMeshAgentState())
        avatar.SetMoveState(false);
}

void BotAiLogicExecutor::OnAirdrop(Vector3 start, Vector3 /*finish*/)
{
    // Set before Spawn, so that a move announced by a spawn handler is already ignored.
    _isFalling = true;
    _bot.ControllersContainer().ParachuteController().InitializeAirdrop(SecondsToOpenParachute);
    _bot.Avatar().SetPosition(start);
    _bot.Spawn();
    _bot.Avatar().SetNavMeshAgentState(false);
    _bot.AvatarHittingController().OnTouchGround += {this, &BotAiLogicExecutor::OnTouchGround};
}

void BotAiLogicExecutor::OnTouchGround()
{
    _isFalling = false;
    // Subscribed afresh by each airdrop, so it has to go here or handlers would pile up.
    _bot.AvatarHittingController().OnTouchGround.RemoveAll(this);
    _bot.Avatar().SetNavMeshAgentState(true);
}

void BotAiLogicExecutor::CustomUpdate(float deltaTime)
{
    if (!_bot.Model().IsLive())
        return;
    // Turning comes first, so that a shot leaves along this frame's aim.
    Turn(deltaTime);
    if (_bot.AiModel().TargetCharacter() && _bot.AiModel().ShotAvaialble())
        ShootIfAble(_bot);
}

void BotAiLogicExecutor::Turn(float deltaTime)
{
    if (_lock)
    {
        _lock->CustomUpdate(deltaTime);
        TurnTowards(_bot, _lock->Position(), deltaTime);
        return;
    }
    // A standing bot has no direction to face, so it keeps the last one it walked in.
    if (const Vector3 velocity = Horizontal(_bot.Model().Velocity()); !SamePoint(velocity, {}))
        _lastHorizontalVelocity = velocity;
    TurnAlong(_bot, _lastHorizontalVelocity, deltaTime);
}

void BotAiLogicExecutor::Dispose()
{
    _bot.AiModel().OnAirdrop.RemoveAll(this);
}

} // namespace vexmoor
