#include "characters/spawning/PlayerDeath.h"

#include "characters/player/PlayerPresence.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "network/objects/INetworkObjects.h"

namespace vexmoor
{

void AnnounceDeath(IPlayer& player, EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                   int weaponId, std::span<const int> assists)
{
    if (INetworkRPCController* calls = player.NetworkContainer().NetworkRpcController())
        calls->RPC(RemoteCalls::OnPlayerDie, ERPCTargets::All,
                   {static_cast<int>(weaponType), static_cast<int>(hitType), static_cast<int>(damageType),
                    damageOwnerId, weaponId, std::vector<int>(assists.begin(), assists.end())});
}

void HidePlayer(IPlayer& player)
{
    SetPlayerPresent(player, false);
}

} // namespace vexmoor
