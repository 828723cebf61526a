#pragma once

#include "realtime/transport/Enet.h"

#include <thread>
#include <vector>

namespace vexmoor::realtime
{

/// A peer's id is its slot in the ENet host.
class UdpServer final : public IServer
{
public:
    UdpServer(const Address& address, const ServerLimits& limits);
    ~UdpServer() override { Stop(); }

    void Start(IServerHandler& handler) override;
    void Stop() override;
    Address LocalAddress() const override { return _address; }
    void Send(std::span<const PeerId> peers, Packet packet, EDelivery delivery) override;
    void Drop(PeerId peer, ECloseReason reason) override;

private:
    struct Slot
    {
        bool Open = false;              // The handler knows this peer.
        bool Overflowed = false;        // To be closed at the next tick; gets nothing more.
        std::size_t UncountedBytes = 0; // Sent since its queue was last measured.
    };

    void Run(const std::stop_token& stop);
    void Receive();
    void HandleCollected();
    void Handle(const ENetEvent& event);
    /// Tells whether anybody is connected or connecting.
    bool Tick();
    std::span<ENetPeer> Peers() const { return {_host->peers, _host->peerCount}; }

    ServerLimits _limits;
    Address _address;
    HostPointer _host;
    std::vector<Slot> _slots;
    std::vector<ENetEvent> _collected;
    IServerHandler* _handler = nullptr;
    Sleeper _sleeper;
    std::jthread _thread;
};

} // namespace vexmoor::realtime
