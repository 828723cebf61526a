/*
 * Keeps the rooms of one lobby in order of creation and tells its visitors about them. A newcomer
 * gets the list at once, while later changes only set a flag until the next publishing call sends
 * one list to all visitors.
 */
#include "realtime/relay/Lobby.h"

#include "realtime/protocol/Codec.h"

#include <algorithm>

namespace vexmoor::realtime
{

namespace
{

// The list ends after this much, about a hundred of the game's rooms. Random joins still see them all.
constexpr std::size_t MaxListBytes = 64 * 1024;

} // namespace

void Lobby::AddVisitor(PeerId peer)
{
    _visitors.push_back(peer);
    _peers.Send({&peer, 1}, EncodeList(), EDelivery::Reliable);
}

Room& Lobby::AddRoom(std::string name, RoomOptions options, const RelayLimits& limits)
{
    return _rooms.emplace_back(std::move(name), std::move(options), _peers, limits);
}

void Lobby::RemoveRoom(const Room& room)
{
    // Compared by address. List nodes do not move, so references to the other rooms stay valid.
    _rooms.remove_if([&](const Room& other) { return &other == &room; });
}

Room* Lobby::FindByName(std::string_view name)
{
    const auto found = std::ranges::find(_rooms, name, &Room::Name);
    return found == _rooms.end() ? nullptr : &*found;
}

Room* Lobby::FindMatch(const RoomFilter& filter)
{
    const auto found = std::ranges::find_if(
        _rooms, [&](const Room& room) { return room.HasSeat() && filter.Matches(room.RoomProperties()); });
    return found == _rooms.end() ? nullptr : &*found;
}

void Lobby::PublishListIfChanged()
{
    // The flag is cleared even when nobody is looking. Nothing is lost, because `AddVisitor`
    // encodes a new list.
    if (std::exchange(_listChanged, false) && !_visitors.empty())
        _peers.Send(_visitors, EncodeList(), EDelivery::Reliable);
}

Bytes Lobby::EncodeList() const
{
    message::RoomList list;
    std::size_t size = 0;
    // Checked before adding, so the last entry may overshoot the cap.
    for (auto room = _rooms.begin(); room != _rooms.end() && size < MaxListBytes; ++room)
    {
        const message::RoomEntry& entry = list.Rooms.emplace_back(room->Entry());
        size += sizeof(entry);
        for (const auto& [key, value] : entry.Properties)
            size += key.size() + value.Footprint();
    }
    return Encode(std::move(list));
}

} // namespace vexmoor::realtime
