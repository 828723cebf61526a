#pragma once

#include "contracts/characters/HitInfo.h"
#include "contracts/weapons/EWeaponType.h"
#include "engine/core/Callback.h"

#include <span>

namespace vexmoor
{

class Container;
class IPlayer;

/// Tells the room of the local player's death, if there is a room. The values come in the order of the model's event.
void AnnounceDeath(IPlayer& player, EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                   int weaponId, std::span<const int> assists);

/// Takes the local player out of play until its next spawn: unseen, without collisions, its weapons hidden.
void HidePlayer(IPlayer& player);

/// How every mode meets the local player's death: the figure falls, the room is told, and the HUD, the controls and
/// the figure are out of play until the next spawn. What follows (a kill camera, a fade) is the mode's own.
void TakeOutDeadLocalPlayer(Container& container, IPlayer& player, EHitType hitType, EDamageType damageType,
                            EWeaponType weaponType, int damageOwnerId, int weaponId, std::span<const int> assists);

/// Shows who killed the local player, with the weapon when a weapon did it, and calls back once the fade covers it.
void ShowKillCamera(Container& container, int damageOwnerId, EDamageType damageType, int weaponId, bool willRespawn,
                    Action<> onComplete);

} // namespace vexmoor
