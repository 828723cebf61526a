#pragma once

#include "contracts/weapons/InventoryItemData.h"
#include "network/events/INetworkEventSystem.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

class INetworkProperties;

/// The master lists each batch of start backpacks in the room; every later change is an event from whoever made it.
/// Nobody arbitrates: two players who take one item at the same moment both get it.
class DropItemSyncManager final : public IDropItemSyncManager, public Tracked
{
public:
    DropItemSyncManager(IDropItemFactory& factory, IDropItemMediator& mediator, INetworkProperties& room,
                        INetworkEventSystem& network)
        : _factory(factory), _mediator(mediator), _room(room), _network(network)
    {
    }

    void Initialize() override;
    void SendCreateItem(const IDropItem& dropItem) override;
    void SendTakeItem(const IDropItem& dropItem) override;
    void Dispose() override;

private:
    void SendInnerItem(ENetworkEvents code, const IDropItem& dropItem, const IInventoryItemData& itemData);
    void SendDropItemsToRoomProperties();
    void ReceiveDropItemsFromRoomProperties(const std::string& propertyName);

    void OnReciveNetworkEvent(ENetworkEvents code, const NetworkTable& payload, int senderId);
    /// False, with nothing changed, when the payload is malformed.
    bool TryApply(ENetworkEvents code, const NetworkTable& payload);
    void OnCreateDropItem(Vector3 position, std::string_view value, std::span<const InventoryItemData> items);
    void OnAddInnerItem(Vector3 position, std::string_view text);
    void OnRemoveInnerItem(Vector3 position, const IInventoryItemData& item);

    IDropItemFactory& _factory;
    IDropItemMediator& _mediator;
    INetworkProperties& _room;
    INetworkEventSystem& _network;
    std::vector<std::pair<std::string, Action<>>> _partReaders;
};

} // namespace vexmoor
