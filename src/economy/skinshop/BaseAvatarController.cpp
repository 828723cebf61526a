/*
 * Puts a named skin on the local player, on both the avatar and the hands.
 */
#include "economy/skinshop/BaseAvatarController.h"

#include "characters/avatar/IAvatarSkinController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

void BaseAvatarController::SelectModel(const std::string& name)
{
    const auto found = _skins.find(name);
    if (found == _skins.end())
        throw std::invalid_argument("Error. There is no skin for name " + name + ".");
    // Fetched before the player is checked, so missing skin data is reported even when there is no
    // player to dress.
    const SkinData& look = _looks.GetSkinData(found->second.Name);
    if (!_localPlayer)
        return;
    _localPlayer->AvatarsContainer().AvatarSkinController().SetSkin(look);
    // Without a default weapon only the avatar changes.
    if (IWeapon* fists = _localPlayer->WeaponsContainer().DefaultWeapon())
        fists->SetHandsMaterial(look.HandsMaterial);
}

} // namespace vexmoor
