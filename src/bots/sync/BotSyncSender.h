/*
 * Declares the sender that reports bot changes as they happen, and health and position in batches.
 * It expects BindSendEvents before bots appear, then regular updates, and Dispose at the end.
 */
#pragma once

#include "bots/sync/IBotSync.h"
#include "engine/core/Handle.h"
#include "network/events/ENetworkEvents.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class IBot;
class IBotManager;
class ICharacter;
class ICharactersStorage;
class INetworkEventSystem;

class BotSyncSender final : public IBotSyncSender, public Tracked
{
public:
    // Seconds between batches. It is shorter than the half second by which positions are sent
    // ahead, so a new batch is normally due before a copy reaches the last point.
    static constexpr float SyncBotDataDelay = 0.15f;

    BotSyncSender(IBotManager& bots, ICharactersStorage& characters, INetworkEventSystem& network)
        : _bots(bots), _characters(characters), _network(network)
    {
    }

    void BindSendEvents() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void OnAddCharacter(ICharacter& character);
    void OnRemoveCharacter(ICharacter& character);
    void OnChangeMaster();
    void FollowLife(IBot& bot);
    void FollowAi(IBot& bot);

    void SendWeapon(const IBot& bot);
    void SendBotList();
    void SendBotsData();
    /// Only for a bot that is this client's.
    template <class Record>
    void Send(const IBot& bot, ENetworkEvents code, const Record& record, ETargetGroup group = ETargetGroup::Others);

    IBotManager& _bots;
    ICharactersStorage& _characters;
    INetworkEventSystem& _network;
    // Seconds left until the next batch; starting at zero lets the first update that finds bots on
    // the master send at once.
    float _batchTimer = 0;
};

} // namespace vexmoor
