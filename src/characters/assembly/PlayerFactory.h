/*
 * Makes players inside an arena, so callers receive a reference to an object that is not theirs to
 * delete.
 */
#pragma once

#include "characters/assembly/IPlayerBuilder.h"

namespace vexmoor
{

class Arena;
class IInventoryFactory;

class PlayerFactory final : public IPlayerFactory
{
public:
    PlayerFactory(Arena& arena, IInventoryFactory& inventoryFactory)
        : _arena(arena), _inventoryFactory(inventoryFactory)
    {
    }

    IPlayer& CreatePlayer(std::string nickname, bool isLocal) override;

private:
    Arena& _arena;
    IInventoryFactory& _inventoryFactory;
};

} // namespace vexmoor
