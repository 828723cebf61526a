#pragma once

#include "realtime/relay/Room.h"
#include "realtime/relay/RoomFilter.h"

#include <list>

namespace vexmoor::realtime
{

/// The rooms of one application, version, region and lobby name, and the peers who are looking at their list.
class Lobby
{
public:
    explicit Lobby(IPeers& peers) : _peers(peers) {}

    bool IsDeserted() const { return _rooms.empty() && _visitors.empty(); }

    /// Sends the visitor the room list.
    void AddVisitor(PeerId peer);
    void RemoveVisitor(PeerId peer) { std::erase(_visitors, peer); }

    Room& AddRoom(std::string name, RoomOptions options, const RelayLimits& limits);
    void RemoveRoom(const Room& room);
    Room* FindByName(std::string_view name);
    /// The oldest room with a seat, so that rooms fill up one by one.
    Room* FindMatch(const RoomFilter& filter);

    void MarkListChanged() { _listChanged = true; }
    void PublishListIfChanged();

private:
    Bytes EncodeList() const;

    IPeers& _peers;
    std::list<Room> _rooms; // Oldest first.
    std::vector<PeerId> _visitors;
    bool _listChanged = false;
};

} // namespace vexmoor::realtime
