/*
 * Runs three per-frame behaviours: one only turns its bot, one kills its bot at the end of a walk,
 * and one wanders, picks a target and fires. The way logic gets its end point from the model's
 * move announcements, while the area logic draws its own points. A bot faces along its velocity
 * only while it is running, and an area bot that holds a lock faces its target instead. Event
 * handlers are registered under this, and Dispose removes them by the same key.
 */
#include "bots/ai/BotPolygonAiLogics.h"

#include "bots/ai/BotGunnery.h"
#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "contracts/characters/ICharactersStorage.h"
#include "engine/core/Random.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

namespace vexmoor
{

namespace
{

constexpr float RunningSpeed = 4;
constexpr Vector3 StandBotFacing{-1, 0, 0};
constexpr Vector3 AreaBotFacing{1, 0, 1};

bool IsRunning(const IBot& bot)
{
    // The vertical part of the velocity counts too. (3, 0, 3) has length 4.24 and passes, (2, 0,
    // 2) has 2.83 and does not.
    return Length(bot.Model().Velocity()) >= RunningSpeed;
}

void FaceAheadOr(IBot& bot, Vector3 restingDirection, float deltaTime)
{
    TurnAlong(bot, IsRunning(bot) ? Horizontal(bot.Model().Velocity()) : restingDirection, deltaTime);
}

} // namespace

void BotPolygonStandAiLogic::CustomUpdate(float deltaTime)
{
    FaceAheadOr(_bot, StandBotFacing, deltaTime);
}

BotPolygonWayAiLogic::BotPolygonWayAiLogic(IBot& bot) : _bot(bot)
{
    // The state is ignored and only the point matters: an announcement without one clears the end
    // point, which is what OnDie's announcement does.
    bot.AiModel().OnChangeMoveAiState +=
        {this, [this](EBotAiState, std::optional<Vector3> point) { _endPoint = point; }};
    bot.OnDie += {this, &BotPolygonWayAiLogic::OnDie};
}

void BotPolygonWayAiLogic::CustomUpdate(float deltaTime)
{
    ICharacterModel& model = _bot.Model();
    // The damage equals whatever Hp is left, so a bot with 70 takes 70.
    if (_endPoint && Distance(_bot.Position(), *_endPoint) <= MinDistanceToRespawn)
        model.TakeDamage(model.Hp(), EHitType::Normal, EDamageType::Weapon, EWeaponType::Default, 0, _bot.Id());
    // Asked after the damage, because the bot may have died just above.
    if (model.IsLive() && IsRunning(_bot))
        TurnAlong(_bot, model.Velocity(), deltaTime);
}

void BotPolygonWayAiLogic::OnDie()
{
    _bot.Avatar().SetMoveState(false);
    _bot.AiModel().RaiseCurrentAiMoveState(EBotAiState::Nothing, std::nullopt);
}

void BotPolygonWayAiLogic::Dispose()
{
    _bot.AiModel().OnChangeMoveAiState.RemoveAll(this);
    _bot.OnDie.RemoveAll(this);
    _endPoint.reset();
}

BotPolygonAreaAiLogic::BotPolygonAreaAiLogic(IBot& bot, ICharactersStorage& characters,
                                             ISpawnPointProviderPolygon& points, Random& random)
    : _bot(bot), _characters(characters), _random(random)
{
    for (const SpawnPointInfo& point : points.GetAllAreaPoints())
        _areaPoints.push_back(point.Position);
    bot.OnDie += {this, &BotPolygonAreaAiLogic::OnDie};
}

void BotPolygonAreaAiLogic::CustomUpdate(float deltaTime)
{
    if (!_bot.Model().IsLive())
        return;
    Walk();
    ChooseTarget();
    if (!_lock)
        return FaceAheadOr(_bot, AreaBotFacing, deltaTime);
    _lock->CustomUpdate(deltaTime);
    TurnTowards(_bot, _lock->Position(), deltaTime);
    ShootIfAble(_bot);
}

void BotPolygonAreaAiLogic::Walk()
{
    // A range without area points leaves it where it was placed.
    if (_areaPoints.empty() || (_walkingPoint && Distance(_bot.Position(), *_walkingPoint) > ArrivalDistance))
        return;
    // The draw can give the point the bot is standing at. It is then still within ArrivalDistance,
    // and the next frame draws again.
    _walkingPoint = _random.Pick(_areaPoints);
    _bot.Avatar().SetMoveState(true);
    _bot.Avatar().SetTargetPosition(*_walkingPoint);
}

void BotPolygonAreaAiLogic::ChooseTarget()
{
    // A target in range is kept even when somebody else comes nearer.
    if (_lock && Distance(_bot.Position(), _lock->Position()) <= TargetRange)
        return;
    // Takes the first character in the storage's order that is within range, not the nearest.
    for (const ICharacter* character : _characters.GetCharacters())
        if (character != &_bot && Distance(_bot.Position(), character->Position()) <= TargetRange)
        {
            _lock.emplace(_bot, *character, LockDispersion, _random);
            return;
        }
}

void BotPolygonAreaAiLogic::OnDie()
{
    _bot.Avatar().SetMoveState(false);
    // Without a lock or a walking point, a bot that lives again draws both afresh.
    _lock.reset();
    _walkingPoint.reset();
}

void BotPolygonAreaAiLogic::Dispose()
{
    _bot.OnDie.RemoveAll(this);
}

} // namespace vexmoor
