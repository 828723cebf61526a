#include "network/rooms/RealtimeMatchmaking.h"

#include "engine/scene/Engine.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

std::string RandomRoomName(Random& random)
{
    return "Room" + std::to_string(random.Range(1000, 9999));
}

void RealtimeMatchmaking::JoinOrCreateRoom(std::string mapKey, int maxPlayers, EGameMode gameMode,
                                           std::string sqlFilter, int elo, int abTestTimeGroupId,
                                           Action<bool> resultCallback)
{
    if (!_joiner)
        throw std::logic_error("Error. Network room joiner - not setted");
    if (!_creator)
        throw std::logic_error("Erorr. Network room creator - not setted");

    const auto onJoinResult = [=, this](bool joined) {
        // When the link was lost during the join there is no lobby to create a room in, and the caller must be told.
        if (joined || GetEngine().Get<realtime::Client>().State() != realtime::EClientState::JoinedLobby)
            resultCallback(joined);
        else
            _creator->CreateJoinRoom(RandomRoomName(GetEngine().GetRandom()), mapKey, maxPlayers, gameMode, elo,
                                     abTestTimeGroupId, resultCallback);
    };
    _joiner->JoinToRandomRoom(gameMode, std::move(sqlFilter), {this, onJoinResult});
}

} // namespace vexmoor
