#pragma once

namespace vexmoor
{

class IEngineResourceProvider;
class IInventoryItemFactory;
class IPlayer;

/// What a player is given on entering a battle.
class IGameStartItems
{
public:
    virtual ~IGameStartItems() = default;

    virtual void Award(IPlayer& player) = 0;
};

/// Every calibre without end, and the weapons of Jsons/DeathmatchStartWeapons as far as the slots take them.
class DeathmatchStartItems final : public IGameStartItems
{
public:
    DeathmatchStartItems(IInventoryItemFactory& items, IEngineResourceProvider& resources)
        : _items(items), _resources(resources)
    {
    }

    void Award(IPlayer& player) override;

private:
    static constexpr int AmmoQuantity = 9999999;

    IInventoryItemFactory& _items;
    IEngineResourceProvider& _resources;
};

} // namespace vexmoor
