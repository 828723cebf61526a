#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "network/events/ENetworkEvents.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

/// (code, content, the sender's actor number)
using NetworkDictionaryEventDelegate = Event<ENetworkEvents, const NetworkTable&, int>;
using NetworkEventDelegate = Event<ENetworkEvents, const NetworkValue&, int>;

/// Reliable messages to the room, and notices of who is in it.
class INetworkEventSystem : public virtual IDisposable
{
public:
    // Each with an actor number.
    Event<int> OnPlayerConnected;
    Event<int> OnPlayerDisconnected;
    Event<int> OnChangeMaster;
    /// An event whose content is a table.
    NetworkDictionaryEventDelegate OnReciveDictionaryEvent;
    /// Any other event.
    NetworkEventDelegate OnReciveEvent;

    virtual bool LocalPlayerIsMaster() const = 0;
    /// For checking who sent an event that only the master may send.
    virtual bool IsMaster(int actorNumber) const = 0;
    /// Packs the bot records into contents and unpacks them.
    virtual const realtime::CustomTypes& Records() const = 0;

    virtual void RaiseEvent(ENetworkEvents eventId, NetworkValue content, ETargetGroup targetGroup) = 0;
    /// Does nothing unless this client is the master.
    virtual void MasterRaiseEvent(ENetworkEvents eventId, NetworkValue content, ETargetGroup targetGroup) = 0;
};

} // namespace vexmoor
