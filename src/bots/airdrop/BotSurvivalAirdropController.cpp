/*
 * Keeps one list of bots aboard and one of bots falling, and steers the falling ones every frame.
 * In the jump area a countdown lets local bots out singly, and leaving the area drops the
 * remaining local ones together. A jump is only raised through the bot's AI model; the handler
 * here records the fall, so jumps of other clients' bots take the same path. Touching the ground
 * or being disposed takes a bot off the lists.
 */
#include "bots/airdrop/BotSurvivalAirdropController.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IAirplaneController.h"
#include "frame/access/IEngineAPI.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vexmoor
{

BotSurvivalAirdropController::BotSurvivalAirdropController(IAirplaneController& airplane,
                                                           ISpawnPointProviderPlayer& spawnPointProvider,
                                                           std::span<IBot* const> bots, IEngineAPI& engine)
    : _airplane(airplane), _engine(engine), _botsAirdrop(bots.begin(), bots.end())
{
    // Copied, because a point is struck off once a bot has been sent to it.
    for (const SpawnPointInfo& point : spawnPointProvider.GetAllSpawnPoints())
        _pointsForAirdrop.push_back(point.Position);
    for (IBot* bot : bots)
    {
        bot->AiModel().OnAirdrop +=
            {this, [this, bot](Vector3 start, Vector3 finish) { OnAirdrop(*bot, start, finish); }};
        // The lists hold plain pointers, so a bot disposed of aboard or in mid-fall has to leave
        // them.
        bot->OnDispose += {this, [this, bot] { Forget(*bot); }};
    }
}

void BotSurvivalAirdropController::SetAirplaneCanJumpState(bool inAreaJump)
{
    _canJump = inAreaJump;
    if (inAreaJump)
        CheckLocalBots();
    else
        DropTheRest();
}

void BotSurvivalAirdropController::CheckLocalBots()
{
    // TryDropOne clears this flag when it finds no local bot, and only this method looks again, so
    // it has to be called when a bot aboard changes owner.
    _botDropExists = std::ranges::any_of(_botsAirdrop, &IBot::IsLocal);
    _counterTime = AirdropTimerSucess;
}

bool BotSurvivalAirdropController::IsAloft(const IBot& bot) const
{
    return std::ranges::count(_botsAirdrop, &bot) > 0 ||
           std::ranges::count(_airdropList, &bot, &BotSurvivalAirdropData::Bot) > 0;
}

void BotSurvivalAirdropController::CustomUpdate(float deltaTime)
{
    if (_canJump && _botDropExists)
    {
        _counterTime -= deltaTime;
        // The counter is set afresh, so overshoot is not carried over: with frames of 0.1 s the
        // wait of 0.75 ends on the eighth frame, after 0.8 s.
        if (_counterTime < 0)
            _counterTime = TryDropOne() ? AirdropTimerSucess : AirdropTimerFail;
    }
    // Runs outside the jump area too, since falls go on after the airplane has left it.
    std::ranges::for_each(_airdropList, &Steer);
}

bool BotSurvivalAirdropController::TryDropOne()
{
    const auto bot = std::ranges::find_if(_botsAirdrop, &IBot::IsLocal);
    _botDropExists = bot != _botsAirdrop.end();
    if (!_botDropExists)
        return false;
    const auto point = FarthestVisiblePoint();
    if (point == _pointsForAirdrop.end())
        return false;
    (*bot)->AiModel().RaiseOnAirdrop(_airplane.GetJumpPoint().Position, *point);
    // Only the client that drops the bot strikes the point off. The handler may have erased the
    // bot from _botsAirdrop by now, so its iterator must not be used again.
    _pointsForAirdrop.erase(point);
    return true;
}

std::vector<Vector3>::iterator BotSurvivalAirdropController::FarthestVisiblePoint()
{
    const Vector3 airplane = _airplane.Position();
    auto farthest = _pointsForAirdrop.end();
    // Below zero, so that a point straight under the airplane, at distance 0, can still be chosen.
    float farthestSqrDistance = -1;
    for (auto point = _pointsForAirdrop.begin(); point != _pointsForAirdrop.end(); ++point)
    {
        const Vector3 way = *point - airplane;
        // Range is measured on the ground plane. Of points 20, 35 and 50 away, 50 is out of range,
        // 35 wins if the ray to it is free, and otherwise 20 is tried. The ray comes last, so it
        // is cast only for points that would win.
        const float sqrDistance = SqrLength(Horizontal(way));
        if (sqrDistance > SqrDistanceToPointForAirdrop || sqrDistance <= farthestSqrDistance ||
            _engine.PhysicsRaycast({airplane, Normalized(way)}, Length(way)))
            continue;
        farthest = point;
        farthestSqrDistance = sqrDistance;
    }
    return farthest;
}

void BotSurvivalAirdropController::DropTheRest()
{
    // Emptied before anything is raised, because the handler erases from _botsAirdrop. Other
    // clients' bots leave it too, and count as falling once their jump is announced.
    std::vector<IBot*> rest = std::exchange(_botsAirdrop, {});
    std::erase_if(rest, [](const IBot* bot) { return !bot->IsLocal(); });
    if (rest.empty())
        return;
    const Vector3 start = _airplane.GetJumpPoint().Position;
    // The rest share one start and the ground right below it, so they fall straight down.
    const auto ground = _engine.PhysicsRaycast({start, -Axis::Up}, std::numeric_limits<float>::infinity());
    if (!ground)
        throw std::runtime_error("Error. There is no collider below airplane.");
    for (IBot* bot : rest)
        bot->AiModel().RaiseOnAirdrop(start, ground->Point);
}

void BotSurvivalAirdropController::OnAirdrop(IBot& bot, Vector3 start, Vector3 finish)
{
    // A repeated announcement replaces the earlier fall instead of adding a second entry and a
    // second ground handler.
    Forget(bot);
    // Here rather than while steering, where it would come again every frame and hold up everybody else's fall.
    if (start.y == finish.y)
        throw std::runtime_error("Error. Division by zero height.");
    bot.Avatar().SetWalkAudioState(false);
    bot.AvatarHittingController().OnTouchGround += {this, [this, &bot] { OnTouchGround(bot); }};
    _airdropList.push_back({&bot, start, finish});
}

void BotSurvivalAirdropController::OnTouchGround(IBot& bot)
{
    bot.Avatar().SetWalkAudioState(true);
    Forget(bot);
}

void BotSurvivalAirdropController::Forget(IBot& bot)
{
    std::erase(_botsAirdrop, &bot);
    std::erase_if(_airdropList, [&](const BotSurvivalAirdropData& fall) { return fall.Bot == &bot; });
    bot.AvatarHittingController().OnTouchGround.RemoveAll(this);
}

void BotSurvivalAirdropController::Steer(const BotSurvivalAirdropData& fall)
{
    // Scales the whole way so that its vertical part becomes VelocityDown. From (0, 100, 0) to
    // (30, 5, 0) the way is (30, -95, 0), the factor 0.1 and the velocity (3, -9.5, 0), which
    // arrives after 10 s.
    const Vector3 way = fall.Finish - fall.Start;
    fall.Bot->Avatar().SetVelocity(way * (VelocityDown / way.y));
}

void BotSurvivalAirdropController::Dispose()
{
    // Forget removes the entry it is given, which is what ends this loop.
    while (!_airdropList.empty())
        Forget(*_airdropList.back().Bot);
}

} // namespace vexmoor
