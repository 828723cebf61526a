/*
 * Mirrors backpacks between clients through two channels. When the mediator announces a batch, the
 * master writes every backpack as a text entry into numbered room properties, and the other
 * clients build those they lack. Single changes travel as event tables: OnReciveNetworkEvent
 * filters the code, TryApply checks the payload, and then the change is applied to the backpack
 * that the mediator finds. Backpacks carry no id, so take, add and remove events name them by
 * position. Dispose undoes the subscriptions that Initialize makes.
 */
#include "world/dropitems/DropItemSyncManager.h"

#include "contracts/weapons/Separators.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "network/properties/INetworkProperties.h"
#include "world/dropitems/DropItemContents.h"
#include "world/sync/WorldSync.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vexmoor
{

namespace
{

constexpr std::string_view DropItemsPropertyName = "dropItems";

// Field keys inside the event tables. Sender and receiver must agree on these numbers, so
// renumbering them breaks play between clients of different builds.
struct EDropItemSyncKeys
{
    static constexpr uint8_t ItemType = 0;
    static constexpr uint8_t Position = 1;
    static constexpr uint8_t Value = 2;
    static constexpr uint8_t InventoryItemData = 3;
};
using Key = EDropItemSyncKeys;

/// The coordinates read back to the very same floats, since events find a backpack by its exact position.
std::string EntryOf(const IDropItem& dropItem)
{
    const Vector3 at = dropItem.Position();
    // With F for the field separator and C for the coordinate separator, type 1 at (2, 0.5, 3)
    // with value v becomes 1F2C0.5C3Fv. The reader splits it back into three fields in this order.
    return fmt::format("{2}{0}{3}{1}{4}{1}{5}{0}{6}", Separators::EntryFields, Separators::Coordinates,
                       static_cast<int>(dropItem.ItemType()), at.x, at.y, at.z, dropItem.Value());
}

bool HoldsAll(const IDropItem& dropItem, std::span<const InventoryItemData> items)
{
    // Compares how often each item occurs, not just whether it does. For items A, A, B a backpack
    // holding A, B fails, since it has one A against two, while A, A, B, C passes because extras
    // do not matter. An empty list always passes.
    return std::ranges::all_of(items, [&](const InventoryItemData& item) {
        return std::ranges::count_if(dropItem.GetItems(), [&](const auto* held) { return AreAlike(*held, item); }) >=
               std::ranges::count_if(items, [&](const auto& other) { return AreAlike(other, item); });
    });
}

} // namespace

void DropItemSyncManager::Initialize()
{
    _mediator.OnItemsCreated += {this, &DropItemSyncManager::SendDropItemsToRoomProperties};
    _mediator.OnAddInnerItem +=
        {this, std::bind_front(&DropItemSyncManager::SendInnerItem, this, ENetworkEvents::AddInnerItem)};
    _mediator.OnRemoveInnerItem +=
        {this, std::bind_front(&DropItemSyncManager::SendInnerItem, this, ENetworkEvents::RemoveInnerItem)};
    _network.OnReciveDictionaryEvent += {this, &DropItemSyncManager::OnReciveNetworkEvent};
    for (int part = 0; part < RoomList::PartCount; ++part)
    {
        const std::string name = RoomList::PartName(DropItemsPropertyName, part);
        // The lambda copies the name, which ends with this loop pass. The reader is stored as
        // well, because Dispose has to pass it back to unsubscribe.
        const Action<> reader{this, [this, name] { ReceiveDropItemsFromRoomProperties(name); }};
        _partReaders.emplace_back(name, reader);
        _room.SubscribeChangeProperty(name, reader);
    }
}

void DropItemSyncManager::Dispose()
{
    _mediator.OnItemsCreated.RemoveAll(this);
    _mediator.OnAddInnerItem.RemoveAll(this);
    _mediator.OnRemoveInnerItem.RemoveAll(this);
    _network.OnReciveDictionaryEvent.RemoveAll(this);
    // The exchange leaves the member empty, so a second Dispose finds no readers to unsubscribe.
    for (const auto& [name, reader] : std::exchange(_partReaders, {}))
        _room.UnSubscribeChangeProperty(name, reader);
}

void DropItemSyncManager::SendCreateItem(const IDropItem& dropItem)
{
    _network.RaiseEvent(ENetworkEvents::CreateDropItem,
                        NetworkTable{{Key::ItemType, static_cast<int>(dropItem.ItemType())},
                                     {Key::Position, dropItem.Position()},
                                     {Key::Value, dropItem.Value()}},
                        ETargetGroup::Others);
}

void DropItemSyncManager::SendTakeItem(const IDropItem& dropItem)
{
    _network.RaiseEvent(ENetworkEvents::TakeDropItem, NetworkTable{{Key::Position, dropItem.Position()}},
                        ETargetGroup::Others);
}

void DropItemSyncManager::SendInnerItem(ENetworkEvents code, const IDropItem& dropItem,
                                        const IInventoryItemData& itemData)
{
    // The item travels as serialized text, and the position tells the receiver which backpack it
    // belongs to.
    _network.RaiseEvent(
        code, NetworkTable{{Key::Position, dropItem.Position()}, {Key::InventoryItemData, itemData.Serialize()}},
        ETargetGroup::Others);
}

void DropItemSyncManager::SendDropItemsToRoomProperties()
{
    if (!_room.LocalPlayerIsMaster())
        return;
    std::vector<std::string> entries;
    for (const IDropItem* dropItem : _mediator.GetDropItems())
        entries.push_back(EntryOf(*dropItem));
    int part = 0;
    // Parts are numbered from 0, the same numbering under which Initialize subscribed the readers.
    for (const std::string& text : RoomList::IntoParts(entries))
        _room.SetProperty(RoomList::PartName(DropItemsPropertyName, part++), text);
}

void DropItemSyncManager::ReceiveDropItemsFromRoomProperties(const std::string& propertyName)
{
    const auto* text = _room.GetProperty(propertyName).TryAs<std::string>();
    // The master wrote the list from its own backpacks and has nothing to read back. A property
    // that is missing or holds no string is passed over without a warning.
    if (_room.LocalPlayerIsMaster() || !text)
        return;
    // One bad entry does not stop the rest, and an entry whose position already has a backpack is
    // left alone, so reading a property again builds no twins.
    for (const std::string_view entry : RoomList::Entries(*text))
    {
        const auto fields = Split(entry, Separators::EntryFields);
        // With fewer than three fields the position stays empty, and the check below then stops
        // before it touches fields[0] or fields[2].
        const auto position = fields.size() < 3 ? std::nullopt : RoomList::ParsePosition(fields[1]);
        if (!position || !ParseInt(fields[0]) || !TryParseValueText(fields[2]))
            Log::Warning("Warning. Malformed entry in room property {} - skipped", propertyName);
        else if (!_mediator.GetDropItemByPosition(*position))
            _factory.CreateDropStartItem(*position, fields[2]).Build(_mediator, *this);
    }
}

void DropItemSyncManager::OnReciveNetworkEvent(ENetworkEvents code, const NetworkTable& payload, int senderId)
{
    // Relies on the order of the enum: codes outside this range are ignored silently, and TryApply
    // treats a code that is not take, create or add as a removal.
    if (code >= ENetworkEvents::TakeDropItem && code <= ENetworkEvents::RemoveInnerItem && !TryApply(code, payload))
        Log::Warning("Warning. Malformed loot event {} from player {} - skipped", static_cast<int>(code), senderId);
}

bool DropItemSyncManager::TryApply(ENetworkEvents code, const NetworkTable& payload)
{
    const auto* position = FindField<Vector3>(payload, Key::Position);
    if (!position || !IsFinite(*position))
        return false;
    if (code == ENetworkEvents::TakeDropItem)
    {
        // Destroyed without sync, since the taker has already told everyone. A backpack that is
        // gone by now still counts as handled, so it causes no warning.
        if (IDropItem* dropItem = _mediator.GetDropItemByPosition(*position))
            dropItem->DestroyWithoutSync();
        return true;
    }

    const bool isWholeBackpack = code == ENetworkEvents::CreateDropItem;
    const auto* text = FindField<std::string>(payload, isWholeBackpack ? Key::Value : Key::InventoryItemData);
    const auto items = text ? TryParseValueText(*text) : std::nullopt;
    // A new backpack must name its type and may hold several items, while an added or removed item
    // must come as exactly one, which items->front() below depends on.
    if (!items || (isWholeBackpack ? !payload.contains(Key::ItemType) : items->size() != 1))
        return false;

    if (isWholeBackpack)
        OnCreateDropItem(*position, *text, *items);
    else if (code == ENetworkEvents::AddInnerItem)
        OnAddInnerItem(*position, *text);
    else
        OnRemoveInnerItem(*position, items->front());
    return true;
}

void DropItemSyncManager::OnCreateDropItem(Vector3 position, std::string_view value,
                                           std::span<const InventoryItemData> items)
{
    // Everybody who lacked the backpack of an added item announces one, so the same may be announced many times.
    const auto isAnnounced = [&](const IDropItem* dropItem) {
        return SamePoint(dropItem->Position(), position) && HoldsAll(*dropItem, items);
    };
    if (std::ranges::none_of(_mediator.GetDropItems(), isAnnounced))
        _factory.CreateDropCharacterItem(position, value).Build(_mediator, *this);
}

void DropItemSyncManager::OnAddInnerItem(Vector3 position, std::string_view text)
{
    if (IDropItem* dropItem = _mediator.GetDropItemByPosition(position))
    {
        dropItem->AddInnerItem(_factory.CreateItemData(text));
        return;
    }
    // Without a backpack at this position the single item becomes a new one, which is announced in
    // turn so that others who lack it can build it too.
    IDropItem& created = _factory.CreateDropCharacterItem(position, text);
    created.Build(_mediator, *this);
    SendCreateItem(created);
}

void DropItemSyncManager::OnRemoveInnerItem(Vector3 position, const IInventoryItemData& item)
{
    IDropItem* dropItem = _mediator.GetDropItemByPosition(position);
    if (!dropItem)
        return;
    const auto held = dropItem->GetItems();
    // The item was parsed from the payload and is a different object from the one held, so it is
    // matched by likeness, and only the first match is removed.
    const auto found = std::ranges::find_if(held, [&](const auto* other) { return AreAlike(*other, item); });
    if (found != held.end())
        dropItem->RemoveInnerItem(**found);
}

} // namespace vexmoor
