#pragma once

#include "characters/avatar/IAvatarController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"

namespace vexmoor
{

/// Shows a player with its weapons and makes it solid, or the reverse.
inline void SetPlayerPresent(IPlayer& player, bool isPresent)
{
    player.WeaponsContainer().SetWeaponsVisibleState(isPresent);
    player.AvatarsContainer().AvatarController().SetVisible(isPresent);
    player.AvatarsContainer().AvatarController().SetCollisionState(isPresent);
}

} // namespace vexmoor
