/*
 * Aims and fires a bot's weapon, with one readiness check shared by all who ask about shooting.
 */
#include "bots/ai/BotGunnery.h"

#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

namespace
{

constexpr float LookAtSpeed = 10;
constexpr float FarLookDistance = 100;

} // namespace

void TurnTowards(IBot& bot, Vector3 point, float deltaTime)
{
    // Covers a share of the remaining turn: a step of 0.02 s closes 0.2 of it.
    const Quaternion rotation =
        Lerp(FromEuler(bot.Model().Rotation()), LookRotation(point - bot.Position()), deltaTime * LookAtSpeed);
    // Only the yaw is kept, so the body stays upright when the point is higher or lower.
    bot.Avatar().SetRotation({0, ToEuler(rotation).y, 0});
    if (IWeapon* weapon = bot.WeaponsContainer().CurrentWeapon())
        weapon->SetRotationToPosition(point);
    bot.Model().SetLookPoint(point);
}

void TurnAlong(IBot& bot, Vector3 direction, float deltaTime)
{
    TurnTowards(bot, bot.Position() + Normalized(direction) * FarLookDistance, deltaTime);
}

bool CanShoot(const IBot& bot)
{
    const IWeapon* weapon = bot.WeaponsContainer().CurrentWeapon();
    return !bot.IsInvulnerability() && weapon && weapon->GetShootAvailable();
}

void ShootIfAble(IBot& bot)
{
    // CanShoot also rules out a null weapon, which the next line relies on.
    if (CanShoot(bot))
        bot.WeaponsContainer().CurrentWeapon()->ShotToWeaponDirection();
}

} // namespace vexmoor
