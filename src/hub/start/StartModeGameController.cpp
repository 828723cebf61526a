/*
 * Takes the player from the lobby into a battle: it picks a random enabled map, asks the network
 * for a room and waits for the callback. OnRoomResult then loads the scene or reports the failure.
 * _isStarting goes up just before the request and comes down only on failure, which keeps a second
 * start out meanwhile.
 */
#include "hub/start/StartModeGameController.h"

#include "engine/core/Random.h"
#include "frame/config/RoomSize.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/navigation/ISceneNavigation.h"
#include "frame/profile/SharedData.h"
#include "hub/start/MapInfoDataProvider.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "services/abtests/IABTests.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

void StartModeGameController::StartGame(EGameMode mode)
{
    const auto& config = Get<IConfigsProvider<EConfigProperty>>();
    const int roomSize = RoomSize(config, mode);
    if (_isStarting || !Get<INetworkConnector>().JoinedInLobby())
        return;

    // Throws when no map is enabled. The flag is still down here, so a later start can try again.
    const std::string mapKey = ChooseMapKey();
    const int rating = Get<SharedData>().PlayerDangerInternal;
    const int group = Get<IABTestLandingAreaTime>().GroupId();
    const ESceneType scene = mode == EGameMode::Polygon ? ESceneType::Polygon : ESceneType::Game;
    const Action<bool> onResult{this, [this, scene](bool joined) { OnRoomResult(joined, scene); }};

    // Raised before the request, so a failure reported from within the call can lower it again.
    _isStarting = true;
    // Only a ping above the limit skips matchmaking for a randomly named room. With a limit of
    // 100, 100 still goes to matchmaking and 101 doesn't.
    if (Get<INetworkPingProvider<RegionCode>>().GetPing() >
        config.GetIntegerValue(EConfigProperty::MaxPingForOnlinePlay))
        Get<INetworkRoomCreator<EGameMode>>().CreateJoinRoom(RandomRoomName(Get<Random>()), mapKey, roomSize, mode,
                                                             rating, group, onResult);
    else
        Get<INetworkMatchmaking<EGameMode>>().JoinOrCreateRoom(
            mapKey, roomSize, mode, Get<IMatchmakingRules>().GetSqlFilter(mode, roomSize), rating, group, onResult);
}

std::string StartModeGameController::ChooseMapKey() const
{
    std::vector<const MapInfoData*> maps = Get<IMapInfoDataProvider>().GetAllMapsInfo();
    std::erase_if(maps, [](const MapInfoData* map) { return !map->Enabled; });
    if (maps.empty())
        throw std::runtime_error("Error. No map is enabled.");
    return Get<Random>().Pick(maps)->Key;
}

void StartModeGameController::OnRoomResult(bool joined, ESceneType scene)
{
    auto& navigation = Get<ISceneNavigation<ESceneType>>();
    // The flag stays up, so further starts are ignored while the scene loads.
    if (joined)
        return navigation.LoadSceneAsync(scene);

    _isStarting = false;
    const auto& translator = Get<ITranslator>();
    Get<IMessageBox>().ShowMessage(translator.Get("ERROR"), translator.Get("CONNECTION_FAILED"),
                                   {this, [&navigation] { navigation.LoadScene(ESceneType::Login); }},
                                   translator.Get("OK"));
}

} // namespace vexmoor
