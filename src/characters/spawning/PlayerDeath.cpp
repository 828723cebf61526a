/*
 * Handles the local player's death in two separately called steps. TakeOutDeadLocalPlayer runs the
 * player's own death first, then sends the death to the room, then turns off the HUD, locks input
 * and hides the figure. ShowKillCamera is left to the caller, because it needs to know whether a
 * respawn follows. Nothing is stored here: the services are resolved from the container at each
 * call.
 */
#include "characters/spawning/PlayerDeath.h"

#include "characters/input/IInputController.h"
#include "characters/player/PlayerPresence.h"
#include "characters/scenecameras/IKillCameraController.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/WeaponData.h"
#include "frame/container/Container.h"
#include "network/objects/INetworkObjects.h"

namespace vexmoor
{

void AnnounceDeath(IPlayer& player, EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                   int weaponId, std::span<const int> assists)
{
    // Without an RPC controller nothing is sent, and the death stays local. The weapon type goes
    // first in the argument list, ahead of the hit and damage types, unlike in this function's
    // parameters.
    if (INetworkRPCController* calls = player.NetworkContainer().NetworkRpcController())
        calls->RPC(RemoteCalls::OnPlayerDie, ERPCTargets::All,
                   {static_cast<int>(weaponType), static_cast<int>(hitType), static_cast<int>(damageType),
                    damageOwnerId, weaponId, std::vector<int>(assists.begin(), assists.end())});
}

void HidePlayer(IPlayer& player)
{
    SetPlayerPresent(player, false);
}

void TakeOutDeadLocalPlayer(Container& container, IPlayer& player, EHitType hitType, EDamageType damageType,
                            EWeaponType weaponType, int damageOwnerId, int weaponId, std::span<const int> assists)
{
    player.Die();
    AnnounceDeath(player, hitType, damageType, weaponType, damageOwnerId, weaponId, assists);
    container.Resolve<IHudController>().DeactivateHudRoot();
    container.Resolve<IInputController>().SetInputLockState(true);
    HidePlayer(player);
}

void ShowKillCamera(Container& container, int damageOwnerId, EDamageType damageType, int weaponId, bool willRespawn,
                    Action<> onComplete)
{
    // The id is looked up only for weapon damage. A death by Barrel or DeathArea passes null,
    // whatever weaponId holds.
    const WeaponData* weapon = damageType == EDamageType::Weapon
                                   ? container.Resolve<IWeaponDataProvider>().FindWeaponDataById(weaponId)
                                   : nullptr;
    container.Resolve<IKillCameraController>().OnDie(damageOwnerId, damageType, weapon, willRespawn,
                                                     std::move(onComplete));
}

} // namespace vexmoor
