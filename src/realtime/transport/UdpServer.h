#pragma once

#include "realtime/transport/Enet.h"

#include <mutex>
#include <thread>
#include <vector>

namespace vexmoor::realtime
{

/// One port served by a few threads, each with an ENet host of its own on that port: the kernel spreads the peers
/// among them, so that sending, which costs most, is shared out between cores. The handler still sees one server,
/// and is called by one thread at a time.
///
/// A peer's id is its host's first id plus its slot in that host. Whatever the handler sends goes through the
/// outbox of the receiver's host, in the handler's order, so that two senders on two threads cannot reorder a room.
class UdpServer final : public IServer
{
public:
    UdpServer(const Address& address, const ServerLimits& limits);
    ~UdpServer() override;

    void Start(IServerHandler& handler) override;
    void Stop() override;
    Address LocalAddress() const override { return _address; }
    void Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery) override;
    void Drop(PeerId peer, ECloseReason reason) override;

private:
    class Shard;

    Shard& ShardOf(PeerId peer) const;

    ServerLimits _limits;
    Address _address;
    std::vector<std::unique_ptr<Shard>> _shards;
    std::size_t _slotsPerShard = 0;
    IServerHandler* _handler = nullptr;
    /// Held for every call of the handler, and so also for every `Send` and `Drop`.
    std::mutex _handlerMutex;
};

} // namespace vexmoor::realtime
