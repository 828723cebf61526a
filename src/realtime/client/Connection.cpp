/*
 * Runs one relay link across two threads: the transport calls OnPacket, OnTick and OnClosed, while
 * the main thread polls the other methods. Pongs go straight to the clock and other messages into
 * the inbox, from which Pop takes them up to a mark. A fault found on either side is stored in
 * `_fault` and ends the link when the next OnTick returns it. The mutex guards the state they
 * share.
 */
#include "realtime/client/Connection.h"

#include "realtime/protocol/Codec.h"

namespace vexmoor::realtime
{

namespace
{

// Far more than a load's worth: only a queue that is never started again gets here.
constexpr std::size_t MaxInboxBytes = 128 * 1024 * 1024;

} // namespace

Connection::Connection(ITransport& transport, const Address& address, Duration timeout) : _transport(transport)
{
    // A handler that the transport's thread calls before Connect has returned waits here until
    // `_link` is set.
    const std::scoped_lock lock(_mutex);
    _link = transport.Connect(address, timeout, *this);
}

Connection::~Connection()
{
    // Destroying the link waits for a running handler, which needs the lock.
    std::unique_lock lock(_mutex);
    const std::unique_ptr<ILink> link = std::move(_link);
    lock.unlock();
}

std::uint64_t Connection::Mark() const
{
    const std::scoped_lock lock(_mutex);
    return _inbox.Mark();
}

std::optional<Message> Connection::Pop(std::uint64_t mark)
{
    const std::scoped_lock lock(_mutex);
    return _clock.IsReady() ? _inbox.Pop(mark) : std::nullopt;
}

std::optional<ECloseReason> Connection::Ending() const
{
    const std::scoped_lock lock(_mutex);
    // Pop gives nothing until the clock is ready, so a link that ends earlier must report it even
    // with messages waiting, or the end would never be seen.
    return _inbox.IsEmpty() || !_clock.IsReady() ? _ending : std::nullopt;
}

std::optional<Duration> Connection::RoundTrip() const
{
    const std::scoped_lock lock(_mutex);
    return _clock.IsReady() ? std::optional(_clock.RoundTrip()) : std::nullopt;
}

std::optional<Duration> Connection::ClockOffset() const
{
    const std::scoped_lock lock(_mutex);
    return _clock.IsReady() ? std::optional(_clock.Offset()) : std::nullopt;
}

void Connection::SetBackgroundDeadline(std::optional<Duration> deadline)
{
    const std::scoped_lock lock(_mutex);
    // A suspended process gets no ticks, so the deadline may have passed unseen.
    if (_backgroundDeadline && _transport.Now() >= *_backgroundDeadline)
        _fault = ECloseReason::Background;
    _backgroundDeadline = deadline;
}

void Connection::OnPacket(Packet packet)
{
    // Read before decoding and locking, so that neither adds to the measured round trip.
    const Duration now = _transport.Now();
    std::optional<Message> message = Decode(packet);

    const std::scoped_lock lock(_mutex);
    if (_fault)
        return;
    if (!message)
        _fault = ECloseReason::Malformed;
    else if (const auto* pong = std::get_if<message::Pong>(&*message))
        _clock.AddPong(Duration(pong->ClientMicroseconds), Duration(pong->RelayMicroseconds), now);
    else if (_inbox.ByteCount() > MaxInboxBytes)
        _fault = ECloseReason::OverLimit;
    else
        _inbox.Push(std::move(*message), packet.size());
}

std::optional<ECloseReason> Connection::OnTick()
{
    const std::scoped_lock lock(_mutex);
    const Duration now = _transport.Now();
    if (_backgroundDeadline && now >= *_backgroundDeadline)
        return ECloseReason::Background;
    // `_link` is null once the destructor has taken it, and a tick may still come while the link
    // is being destroyed.
    if (_link && _clock.PingIsDue(now))
        _link->Send(Encode(message::Ping{now.count()}), EDelivery::Unordered);
    return _fault;
}

void Connection::OnClosed(ECloseReason reason)
{
    const std::scoped_lock lock(_mutex);
    _ending = reason;
}

} // namespace vexmoor::realtime
