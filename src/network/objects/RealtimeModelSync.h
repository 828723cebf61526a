#pragma once

#include "network/objects/INetworkObjects.h"
#include "network/objects/NetworkView.h"

namespace vexmoor
{

/// Streams a player's changing values, in the order of its handlers. Add it to the view's observed components.
class RealtimeModelSync final : public Component, public INetworkModelSync, public INetworkObservable
{
public:
    void AddHandler(SyncHandler handler) override;
    void RemoveHanlder(const SyncHandler& handler) override { std::erase(_handlers, handler); }
    void Dispose() override { _handlers.clear(); }

    void WriteState(NetworkValues& stream) override;
    void ReadState(std::span<const NetworkValue>& stream, double sendTime) override;

private:
    std::vector<SyncHandler> _handlers;
};

} // namespace vexmoor
