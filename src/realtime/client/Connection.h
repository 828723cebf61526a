#pragma once

#include "realtime/client/ClockSync.h"
#include "realtime/client/Inbox.h"

#include <mutex>

namespace vexmoor::realtime
{

/// One link to one relay, and all that must go on while the main thread is busy: receiving, pinging, the background
/// time-out. It is where the transport's thread and the main thread meet, and the only part of the client with a lock.
class Connection final : private ILinkHandler
{
public:
    Connection(ITransport& transport, const Address& address, Duration timeout);
    ~Connection();

    ILink& Link() { return *_link; }

    std::uint64_t Mark() const;
    /// Gives nothing before the first ping is answered, so that whoever is told "connected" can read the clock.
    std::optional<Message> Pop(std::uint64_t mark);
    /// Why the link ended, once all that came before its end has been taken.
    std::optional<ECloseReason> Ending() const;

    std::optional<Duration> RoundTrip() const;
    std::optional<Duration> ClockOffset() const;

    /// The link ends at this time, if any.
    void SetBackgroundDeadline(std::optional<Duration> deadline);

private:
    void OnPacket(Packet packet) override;
    std::optional<ECloseReason> OnTick() override;
    void OnClosed(ECloseReason reason) override;

    const ITransport& _transport;
    mutable std::mutex _mutex;
    Inbox _inbox;
    ClockSync _clock;
    std::optional<Duration> _backgroundDeadline;
    std::optional<ECloseReason> _fault; // Found here; the next tick ends the link with it.
    std::optional<ECloseReason> _ending;
    std::unique_ptr<ILink> _link;
};

} // namespace vexmoor::realtime
