/*
 * Turns arbitrary bytes into checks on the message codec, the room filter and the relay. Each
 * target does its work and calls Require, whose exception reports a broken promise; input that
 * merely fails to parse is passed over. Relay runs server, client and peers on a network in memory
 * whose clock moves when told to, so that a finding can be replayed.
 */
#include "Targets.h"

#include "realtime/client/Client.h"
#include "realtime/protocol/Codec.h"
#include "realtime/relay/Relay.h"
#include "realtime/relay/RoomFilter.h"
#include "realtime/transport/MemoryTransport.h"

namespace vexmoor::fuzz
{

namespace
{

using namespace realtime;
using namespace std::chrono_literals;

void Require(bool promise, const char* complaint)
{
    if (!promise)
        throw std::logic_error(complaint);
}

// Reacts to nothing, but checks that whatever the relay sends a peer can be decoded. It holds no
// state, so all peers share one.
class DeafHandler final : public ILinkHandler
{
    void OnPacket(Packet packet) override { Require(Decode(packet).has_value(), "The relay sent garbage"); }
    std::optional<ECloseReason> OnTick() override { return std::nullopt; }
    void OnClosed(ECloseReason) override {}
};

// Small enough for a short input to reach them.
RelayOptions TightOptions()
{
    RelayOptions options;
    options.Limits.MaxRooms = 2;
    options.Limits.MaxRoomPropertyBytes = 512;
    options.Limits.MaxPlayerPropertyBytes = 256;
    options.Limits.MaxObjectsPerPlayer = 2;
    options.Limits.MessagesPerSecond = 500;
    return options;
}

} // namespace

void Decoder(Input input)
{
    if (const std::optional<Message> message = Decode(input))
    {
        const Bytes encoded = Encode(*message);
        Require(encoded.size() <= input.size(), "A message grew on its way through");
        // The comparison is with the first re-encoding and not with the input, since different
        // bytes may decode to the same message.
        Require(Encode(Decode(encoded).value()) == encoded, "A message changed on its way through");
    }
}

void Filter(Input input)
{
    const Properties room({{"C2", "Survival"}, {"C4", "FALSE"}, {"C5", 1000}, {"C7", 0.f}});
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    // Fails for a filter that accepts a room without properties yet refuses this one.
    if (const std::optional<RoomFilter> filter = RoomFilter::Parse(text))
        Require(filter->Matches(room) || !filter->Matches({}), "A missing key matched");
}

// A step is a byte for peer and action, a length byte, and that many bytes to send.
void Relay(Input input)
{
    MemoryNetwork network;
    MemoryTransport machine(network);
    const realtime::Relay relay(machine, TightOptions());
    Client client(machine, relay.LocalAddress());
    // Time passes here alone. Even a pass of no time lets the client dispatch.
    const auto pass = [&](Duration time) {
        network.Advance(time);
        client.Dispatch();
    };
    client.ConnectToRegion("eu");
    pass(TickInterval);
    pass(TickInterval);
    client.JoinLobby("");
    pass(0s);
    client.CreateRoom({4, {}, {"a"}});
    pass(0s);
    const ObjectId object = client.Instantiate("Player", {}, {}).value().Id;

    // A peer connects anew and takes this many steps towards the room.
    const std::array<Message, 3> way{message::Hello{.Region = "eu"}, message::JoinLobby{}, message::JoinRandomRoom{}};
    DeafHandler handler;
    std::array<std::unique_ptr<ILink>, 4> peers;
    const auto connect = [&](std::unique_ptr<ILink>& peer, std::size_t steps) {
        peer = machine.Connect(relay.LocalAddress(), 10s, handler);
        for (const Message& step : std::span(way).first(steps))
            peer->Send(Encode(step), EDelivery::Reliable);
    };
    // Two peers start inside the room and two stop in the lobby, one step short of it.
    for (std::size_t index = 0; index < peers.size(); ++index)
        connect(peers[index], index < 2 ? 3 : 2);

    while (input.size() >= 2)
    {
        // The first byte modulo 4 picks the peer and the rest is the action: 13 is peer 1 with
        // action 3.
        std::unique_ptr<ILink>& peer = peers[input[0] % peers.size()];
        const std::size_t action = input[0] / peers.size();
        // A length beyond the end is cut to what is left. Every step uses up at least two bytes,
        // so the loop ends, and a single byte left over is ignored.
        const Input bytes = input.subspan(2, std::min<std::size_t>(input[1], input.size() - 2));
        input = input.subspan(2 + bytes.size());
        // Actions 1 to 4 reconnect with 0 to 3 steps of the way and ignore the step's bytes.
        // Action 0 and those from 5 up send them, and 5 also lets 250 ms pass.
        if (action >= 1 && action <= way.size() + 1)
            connect(peer, action - 1);
        else
            peer->Send(bytes, EDelivery::Reliable);
        pass(action == way.size() + 2 ? 250ms : 0ms);
    }
    // The client made the room, so it must still be its master and its object must still be there.
    Require(client.IsMaster() && client.CurrentRoom()->FindObject(object), "The honest client was harmed");
    // The client set no properties of its own, so any found here came from a peer.
    Require(client.CurrentRoom()->FindPlayer(1)->PlayerProperties.size() == 0, "Its properties were written");
}

} // namespace vexmoor::fuzz
