#pragma once

#include "contracts/characters/HitInfo.h"
#include "contracts/weapons/EWeaponType.h"

#include <span>

namespace vexmoor
{

class IPlayer;

/// Tells the room of the local player's death, if there is a room. The values come in the order of the model's event.
void AnnounceDeath(IPlayer& player, EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                   int weaponId, std::span<const int> assists);

/// Takes the local player out of play until its next spawn: unseen, without collisions, its weapons hidden.
void HidePlayer(IPlayer& player);

} // namespace vexmoor
