#pragma once

#include "network/events/INetworkEventSystem.h"
#include "world/barrels/IBarrels.h"
#include "world/sync/WorldSync.h"

#include <array>

namespace vexmoor
{

class ICharacter;
class ICharactersStorage;
class INetworkProperties;

/// The master lists its barrels in the room, after placing them and whenever somebody joins, and the others make theirs
/// match that list. Each explosion travels as an event.
class BarrelsSyncManager final : public IBarrelsSyncManager, public Tracked
{
public:
    BarrelsSyncManager(IBarrelsFactory& factory, IBarrelsStorage& barrels, INetworkProperties& room,
                       ICharactersStorage& characters, INetworkEventSystem& network)
        : _factory(factory), _barrels(barrels), _room(room), _characters(characters), _network(network)
    {
    }

    void Initialize() override;
    void SendEventExplosion(IBarrel& barrel, int bulletOwnerId) override;
    void Dispose() override;

private:
    struct BarrelSyncData
    {
        Vector3 Position;
        int Hp = 0;
    };

    void OnAddCharacter(const ICharacter& character);
    void OnReceiveNetworkEvent(ENetworkEvents code, const NetworkTable& payload, int senderId);
    IBarrel* FindBarrelNear(Vector3 position) const;
    void SendBarrelsToRoomProperties();
    void ReceiveBarrelsFromRoomProperties(int part);
    void SyncBarrels();

    IBarrelsFactory& _factory;
    IBarrelsStorage& _barrels;
    INetworkProperties& _room;
    ICharactersStorage& _characters;
    INetworkEventSystem& _network;
    /// What each part listed when it was last read.
    std::array<std::vector<BarrelSyncData>, RoomList::PartCount> _propertyParts;
};

} // namespace vexmoor
