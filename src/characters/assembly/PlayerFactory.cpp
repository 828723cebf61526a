/*
 * Makes a bare player and its parts in the arena, with an inventory that starts empty.
 */
#include "characters/assembly/PlayerFactory.h"

#include "characters/armament/WeaponsContainer.h"
#include "characters/model/CharacterModel.h"
#include "characters/player/AvatarsContainer.h"
#include "characters/player/NetworkContainer.h"
#include "characters/player/Player.h"
#include "contracts/weapons/IInventory.h"
#include "engine/core/Arena.h"

namespace vexmoor
{

IPlayer& PlayerFactory::CreatePlayer(std::string nickname, bool isLocal)
{
    // The parts are made first because the player's constructor takes them. Local players and
    // mirrors start with the same standard limits.
    auto& model = _arena.Make<CharacterModel>(std::move(nickname), CharacterModel::StandardMaxHp,
                                              CharacterModel::StandardMaxArmor);
    auto& network = _arena.Make<NetworkContainer>(isLocal);
    auto& avatars = _arena.Make<AvatarsContainer>();
    auto& weapons = _arena.Make<WeaponsContainer>();
    IInventory& inventory = _inventoryFactory.CreateEmptyInventory();
    // The weapons container still holds no weapon at this point; PlayerBuilderBase::Arm gives it
    // the fists.
    return _arena.Make<Player>(isLocal, model, network, avatars, weapons, inventory);
}

} // namespace vexmoor
