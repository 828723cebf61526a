/*
 * Turns a client's callbacks into short text lines and drives a group of such clients frame by
 * frame. The constructor subscribes the handlers, which run when the group dispatches or within
 * the client call that causes them. The helpers that enter a lobby or a room issue a request and
 * then run frames until the player's state shows that it was met. The raw peer stands outside this
 * loop and just sends protocol messages.
 */
#include "TestPlayer.h"

#include <fmt/format.h>

namespace vexmoor::realtime
{

TestPlayer::TestPlayer(ITransport& transport, const Address& nameServer) : Client(transport, nameServer)
{
    // The handlers outlive the constructor, so those that write lines hold a copy of this lambda,
    // and with it the pointer to the player. A format is checked only when its notice arrives, and
    // a mismatch throws then.
    const auto note = [this](std::string_view format, const auto&... values) {
        Heard.push_back(fmt::format(fmt::runtime(format), values...));
    };
    OnConnectionLost += {this, [=](ECloseReason reason) { note("lost {}", reason); }};
    OnRoomCreated += {this, [=] { note("created"); }};
    OnRoomJoined += {this, [=] { note("joined"); }};
    OnJoinFailed += {this, [=, this](EJoinRequest, EJoinFailure reason) { note("failed {} in {}", reason, State()); }};
    OnPlayerEntered += {this, [=](int actor) { note("entered {}", actor); }};
    OnPlayerLeft += {this, [=](int actor) { note("left {}", actor); }};
    OnMasterChanged += {this, [=, this](int actor) { note("master {}{}", actor, IsMaster() ? " (me)" : ""); }};
    OnRoomPropertiesChanged += {this, [=](const PropertyKeys& keys) { note("room {}", fmt::join(keys, ",")); }};
    OnPlayerPropertiesChanged +=
        {this, [=](int actor, const PropertyKeys& keys) { note("player {} {}", actor, fmt::join(keys, ",")); }};
    OnEvent += {this, [=, this](std::uint8_t code, const Value& content, int sender) {
                    note("event {} from {}", code, sender);
                    EventContents.push_back(content);
                }};
    OnObjectInstantiated +=
        {this, [=](const NetworkObject& object) { note("made {} of {}", object.Path, object.Owner()); }};
    OnObjectDestroying += {this, [=](const NetworkObject& object, bool local) {
                               note("destroyed of {}{}", object.Owner(), local ? " (me)" : "");
                           }};
    // A call of Shot with two arguments gives `call Shot/2 from 1`, where 1 is the owner of the
    // object and not necessarily the caller.
    OnCall += {this, [=](const NetworkObject& object, const std::string& name, const Values& arguments) {
                   note("call {}/{} from {}", name, arguments.size(), object.Owner());
               }};
    // The health is the only value of a state, and `OnState` reads it back at index 0.
    OnWriteState += {this, [this](const NetworkObject&, Values& values) { values.push_back(Health); }};
    OnState += {this, [this](const NetworkObject&, const Values& values, std::uint32_t sentAt) {
                    HealthsAndTimes.emplace_back(values.at(0).As<int>(), sentAt);
                }};
}

ObjectId TestPlayer::Spawn()
{
    return Instantiate("Player", {1, 2, 3}, {}).value().Id;
}

void PlayerGroup::RunFor(Duration time)
{
    for (; time > 0s; time -= FrameTime)
    {
        // All flush before time passes and all dispatch after it, so the players share one frame.
        // A time of 25ms runs three whole frames.
        for (const auto& player : _players)
            player->Flush();
        PassFrameTime();
        for (const auto& player : _players)
            player->Dispatch();
    }
}

void PlayerGroup::RunUntil(const std::function<bool()>& done, Duration limit)
{
    // The condition is tested first, so one that holds already costs no time, and it is tested
    // once more after the last frame before giving up.
    for (; !done(); limit -= FrameTime)
    {
        if (limit <= 0s)
            throw std::runtime_error("What the test waited for did not happen");
        RunFor(FrameTime);
    }
}

void PlayerGroup::EnterLobby(TestPlayer& player, const std::string& region, const std::string& lobby)
{
    player.ConnectToRegion(region);
    RunUntil([&] { return player.State() == EClientState::ConnectedToMaster; });
    player.JoinLobby(lobby);
    RunUntil([&] { return player.State() == EClientState::JoinedLobby; });
}

void PlayerGroup::Host(TestPlayer& player, const RoomOptions& options)
{
    EnterLobby(player);
    player.CreateRoom(options);
    RunUntil([&] { return player.State() == EClientState::Joined; });
    player.Heard.clear();
}

void PlayerGroup::Join(TestPlayer& player, const std::string& filter)
{
    EnterLobby(player);
    player.JoinRandomRoom(filter);
    // A refusal does not end the wait: the state does not become `Joined`, and the run throws at
    // its limit.
    RunUntil([&] { return player.State() == EClientState::Joined; });
    player.Heard.clear();
}

RawPeer::RawPeer(ITransport& transport, const Address& relay) : _link(transport.Connect(relay, 10s, *this)) {}

void RawPeer::JoinAnyRoom()
{
    // No reply is awaited between the three. Region and lobby equal the defaults of `EnterLobby`,
    // so the peer lands among the players there.
    Send(message::Hello{.Region = "eu"});
    Send(message::JoinLobby{"lobby"});
    Send(message::JoinRandomRoom{});
}

} // namespace vexmoor::realtime
