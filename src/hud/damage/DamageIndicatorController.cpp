/*
 * Turns damage taken by the player into an event for the indicator's view. Initialize hooks the
 * player's model, and each hit then goes through ShowHit, which grades the damage and, if the
 * attacker can still be found, works out a sector. The lambda keeps a reference to the player, who
 * must outlive the subscription.
 */
#include "hud/damage/DamageIndicatorController.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hud/IHudController.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

namespace
{

struct DamageRange
{
    int Below;
    float Intensity;
};

// Sorted by rising limit, because IntensityOf takes the first row whose limit is above the damage:
// 5 skips the first row and gives 0.13, and 100 or more gives 1.
constexpr DamageRange DamageRanges[] = {{5, 0.06f}, {25, 0.13f}, {65, 0.25f}, {100, 0.5f}};
constexpr float SectorAngle = 45;

} // namespace

float DamageIndicatorController::IntensityOf(int damage)
{
    for (const DamageRange& range : DamageRanges)
        if (damage < range.Below)
            return range.Intensity;
    return 1;
}

int DamageIndicatorController::DirectionOf(Vector3 offset, float yaw)
{
    const float angle = Angle(Axis::Forward, offset);
    // Angle has no sign, so an offset to the left is mirrored: 90 degrees to the left becomes 270.
    // With a yaw of 90 that gives 180 / 45 = sector 4, behind the player.
    const float bearing = offset.x < 0 ? 360 - angle : angle;
    return RoundToInt((bearing - yaw) / SectorAngle);
}

void DamageIndicatorController::Initialize(IPlayer& player)
{
    const auto onDamage = [this, &player](EHitType, EDamageType, EWeaponType, int damageOwnerId, int damage) {
        ShowHit(player, damageOwnerId, damage);
    };
    player.Model().OnTakeDamage += {this, onDamage};
    _hud.SetElementState(EHudControllerElement::DamageIndicator, true);
}

void DamageIndicatorController::ShowHit(const IPlayer& player, int damageOwnerId, int damage)
{
    DamageIndicatorData hit{.Intensity = IntensityOf(damage)};
    if (const ICharacter* attacker = _characters.GetCharacterById(damageOwnerId))
    {
        const GameObject& avatar = player.AvatarTransformPoints().Object();
        const Vector3 offset = attacker->AvatarTransformPoints().Object().Position() - avatar.Position();
        hit.Direction = DirectionOf(offset, avatar.EulerAngles().y);
    }
    _binder.InvokeEvent(EDamageIndicatorLogicUnit::ShowHit, hit);
}

} // namespace vexmoor
