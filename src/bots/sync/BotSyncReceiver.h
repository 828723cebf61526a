#pragma once

#include "bots/sync/IBotSync.h"
#include "engine/core/Handle.h"
#include "frame/common/GameEnums.h"
#include "network/bots/BotRecords.h"
#include "network/events/ENetworkEvents.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class IBot;
class IBotManager;
class ICharactersStorage;
class IInventoryItemFactory;
class INetworkEventSystem;
class IWeaponDataProvider;
template <class Mode> class INetworkRoomDataProvider;
struct WeaponData;

/// Any peer can raise any event with any content, so only the master is heard, and a record that holds a value which
/// makes no sense is dropped whole.
class BotSyncReceiver final : public IBotSyncReceiver, public Tracked
{
public:
    BotSyncReceiver(IBotManager& bots, ICharactersStorage& characters, INetworkEventSystem& network,
                    INetworkRoomDataProvider<EGameMode>& room, IInventoryItemFactory& items,
                    IWeaponDataProvider& weapons)
        : _bots(bots), _characters(characters), _network(network), _room(room), _items(items), _weapons(weapons)
    {
    }

    void BindReceiveEvents() override;
    void Dispose() override;

private:
    void OnReciveEvent(ENetworkEvents code, const NetworkValue& content, int sender);
    template <class Record> void Receive(const NetworkValue& content);
    template <class Record> void ReceiveEach(const NetworkValue& content);

    /// Null when the id cannot be a new bot's, or the room's mode has no such bots.
    IBot* CreateCopy(int id);
    const WeaponData* FindFirearm(int weaponId) const;
    void Arm(IBot& bot, const WeaponData& weapon);

    void Apply(const RealtimeStartBotData& record);
    template <class Record> void Apply(const Record& record);
    static void Apply(IBot& bot, const RealtimeSpawnBotData& record);
    static void Apply(IBot& bot, const RealtimeDieBotData& record);
    static void Apply(IBot& bot, const RealtimeStatBotData& record);
    static void Apply(IBot& bot, const RealtimeUpdateBotData& record);
    static void Apply(IBot& bot, const RealtimeAiMoveBotData& record);
    static void Apply(IBot& bot, const RealtimeAirdropBotData& record);
    static void Apply(IBot& bot, const RealtimeBoolBotData& record);
    void Apply(IBot& bot, const RealtimeAiAimBotData& record);
    void Apply(IBot& bot, const RealtimeWeaponBotData& record);

    IBotManager& _bots;
    ICharactersStorage& _characters;
    INetworkEventSystem& _network;
    INetworkRoomDataProvider<EGameMode>& _room;
    IInventoryItemFactory& _items;
    IWeaponDataProvider& _weapons;
};

} // namespace vexmoor
