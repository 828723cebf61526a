/*
 * Connects a crowd of ENet clients to a server, lets them send time-stamped messages at a steady
 * pace and records how long each delivery took. The constructor seats the members one after
 * another, and Play then hands out turns. SendNext adds to what is due, while Service adds what
 * arrived to the same _tally. Nothing is locked, because a Crowd works on its caller's thread
 * alone.
 */
#include "Crowd.h"

#include "realtime/protocol/Codec.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <numeric>
#include <random>
#include <thread>

namespace vexmoor::realtime
{

namespace
{

using namespace std::chrono_literals;

constexpr Duration SendInterval = 50ms;
constexpr int MessagesPerEvent = 4;
constexpr Duration Patience = 30s;
constexpr Duration NapTime = 250us;
constexpr Duration DrainTime = 1s;

void Send(ENetPeer* peer, const Message& message, EDelivery delivery = EDelivery::Reliable)
{
    if (peer->state != ENET_PEER_STATE_CONNECTED)
        throw std::runtime_error("A client lost its connection");
    // ENet owns a packet once it is queued, hence the release. Nothing leaves the socket until the
    // host is next serviced.
    enet_peer_send(peer, 0, MakePacket(Encode(message), delivery).release());
}

} // namespace

Crowd::Crowd(const Address& server, bool isRelay, int firstRoom, int rooms)
    : _members(static_cast<std::size_t>(rooms * RoomSize)), _readiness(epoll_create1(EPOLL_CLOEXEC))
{
    const ENetAddress address = Resolve(server).value();
    // Index 17 gets room firstRoom + 1 and joins; index 16 created that room just before, so
    // joiners find it open.
    for (int index = 0; Member & member : _members)
    {
        Seat(member, address, isRelay, firstRoom + index / RoomSize, index % RoomSize == 0);
        ++index;
    }
}

Crowd::~Crowd()
{
    close(_readiness);
}

void Crowd::Seat(Member& member, const ENetAddress& server, bool isRelay, int room, bool creates)
{
    member.Host.reset(enet_host_create(nullptr, 1, ChannelCount, 0, 0));
    if (!member.Host)
        throw std::runtime_error("Cannot open a socket for each client");
    // The room number travels as connect data, which is all the bare forwarder needs to seat a
    // client.
    member.Peer = enet_host_connect(member.Host.get(), &server, ChannelCount, static_cast<enet_uint32>(room));
    // Epoll hands this pointer back in ServiceReady, so _members must not reallocate after
    // seating.
    epoll_event watch{EPOLLIN, {.ptr = &member}};
    epoll_ctl(_readiness, EPOLL_CTL_ADD, member.Host->socket, &watch);

    // The deadline is set once, when the lambda is made, so connecting and joining share one 30 s
    // allowance. The member is serviced even when its socket is silent, since ENet sends its
    // connection request and its resends from there. ServiceReady meanwhile looks after those
    // already seated.
    const auto await = [&, deadline = SteadyNow() + Patience](const auto& done) {
        for (Service(member); !done(); Service(member))
        {
            if (SteadyNow() > deadline)
                throw std::runtime_error("A client found no seat");
            ServiceReady();
        }
    };
    await([&] { return member.Peer->state == ENET_PEER_STATE_CONNECTED; });
    ConfigurePeer(*member.Peer, Patience);
    if (!isRelay)
        return;

    Send(member.Peer, message::Hello{.Region = "eu"});
    Send(member.Peer, message::JoinLobby{"lobby"});
    // The creator tags the room with its number and the others filter by it, so matchmaking cannot
    // mix the rooms.
    if (creates)
        Send(member.Peer, message::CreateRoom{"Player", {RoomSize, {{"C5", room}}, {"C5"}}});
    else
        Send(member.Peer, message::JoinRandomRoom{"Player", "C5 = " + std::to_string(room)});
    // Service sets Actor when RoomJoined arrives. The object id below is built from it, and
    // SendNext addresses its states to that same id.
    await([&] { return member.Actor != 0; });
    Send(member.Peer, message::Instantiate{{MakeObjectId(member.Actor, 1), "Player"}});
}

Crowd::Tally Crowd::Play(Duration start, Duration end)
{
    // The clients take turns, evenly spread and in an order that has nothing to do with their rooms.
    std::vector<std::size_t> order(_members.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::mt19937());
    // For 10 s and 256 clients this is 201 * 256 * 16 = 823,296 entries, so the vector does not
    // grow while latencies are being taken.
    _tally.Latencies.reserve(static_cast<std::size_t>((end - start) / SendInterval + 1) * order.size() * RoomSize);

    std::int64_t turn = 0;
    // Reliable events are awaited for up to 30 s past the end. States may be lost, so once the
    // events are in, 1 s has to do for them.
    const auto drainTime = [this] { return _tally.EventsReceived < _tally.EventsDue ? Patience : DrainTime; };
    for (Duration now = SteadyNow(); now < end + drainTime(); now = SteadyNow())
    {
        // With 256 clients a turn falls due about every 195 us, and each client's comes round
        // every 50 ms. A late loop catches up on all overdue turns. After the end the turns go on
        // without sending, so that ENet still acknowledges and resends.
        for (Duration due; (due = start + SendInterval * turn / std::ssize(order)) <= now; ++turn)
        {
            Member& member = _members[order[static_cast<std::size_t>(turn) % order.size()]];
            if (due < end)
                SendNext(member);
            TuneResending(*member.Peer);
            Service(member);
        }
        ServiceReady();
    }
    return std::move(_tally);
}

// As large as the game's own: health, velocity, direction, position, look point and facing.
void Crowd::SendNext(Member& member)
{
    const auto now = static_cast<double>(SteadyNow().count());
    // The socket number staggers the clients. On socket 10 the first two messages are states, the
    // third is an event (12 % 4 == 0), and then every fourth.
    if ((member.Sent++ + member.Host->socket) % MessagesPerEvent == 0)
    {
        Send(member.Peer, message::RaiseEvent{.Code = 1, .Content = Table{{0, now}, {1, Vector3()}, {2, Vector3()}}});
        _tally.EventsDue += RoomSize - 1;
        return;
    }
    // The time goes first, because Service reads the stamp at index 0 of states and events alike.
    // Sender and receiver share one clock, so the difference is the latency.
    const Values values{now, 100, Vector3(), Vector2(), Vector3(), Vector3(), Quaternion()};
    Send(member.Peer, message::State{MakeObjectId(member.Actor, 1), 0, values}, EDelivery::Sequenced);
    _tally.StatesDue += RoomSize - 1;
}

void Crowd::Service(Member& member)
{
    const auto arrived = [&](const Value& stamp) {
        _tally.Latencies.push_back(SteadyNow() - Duration(static_cast<Duration::rep>(stamp.As<double>())));
    };
    ENetEvent event;
    // The first call does the socket work; the later ones just take events already queued.
    for (int more = enet_host_service(member.Host.get(), &event, 0); more > 0;
         more = enet_host_check_events(member.Host.get(), &event))
    {
        const PacketPointer packet(event.packet);
        // Connects and disconnects carry no packet. Send notices a lost connection by the peer's
        // state.
        if (!packet)
            continue;
        const Message received = Decode({packet->data, packet->dataLength}).value();
        if (const auto* state = std::get_if<message::State>(&received))
        {
            arrived(state->Content.at(0));
        }
        else if (const auto* raised = std::get_if<message::RaiseEvent>(&received))
        {
            arrived(raised->Content.As<Table>().at(0));
            ++_tally.EventsReceived;
        }
        else if (const auto* joined = std::get_if<message::RoomJoined>(&received))
        {
            member.Actor = joined->Actor;
        }
    }
}

// Naps instead of waiting on the sockets: on loopback the sender pays for waking the receiver, which no server pays
// for a client on another machine. The nap does count towards the latency.
void Crowd::ServiceReady()
{
    std::this_thread::sleep_for(NapTime);
    std::array<epoll_event, 256> ready;
    // Sockets beyond the 256 that fit stay ready and are reported by the next call.
    const int count = epoll_wait(_readiness, ready.data(), ready.size(), 0);
    for (int index = 0; index < count; ++index)
        Service(*static_cast<Member*>(ready[index].data.ptr));
}

} // namespace vexmoor::realtime
