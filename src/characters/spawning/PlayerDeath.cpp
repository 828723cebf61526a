#include "characters/spawning/PlayerDeath.h"

#include "characters/avatar/IAvatarController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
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
    IAvatarController& avatar = player.AvatarsContainer().AvatarController();
    avatar.SetVisible(false);
    avatar.SetCollisionState(false);
    player.WeaponsContainer().SetWeaponsVisibleState(false);
}

} // namespace vexmoor
