#include "support/game/HostilePeer.h"
#include "engine/core/Enum.h"
#include "hud/results/IBattleResultsController.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "support/game/BattleTest.h"

#include <filesystem>
#include <fstream>

namespace vexmoor
{
namespace
{

class HostilePeerTest : public BattleTest
{
protected:
    HostilePeerTest()
    {
        SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 4);
        SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, 90);
        SetConfig(EConfigProperty::RoomTimeToCloseDeatmatch, 5);
        SetConfig(EConfigProperty::MaxCharactersCountInSurvival, 4);
        SetConfig(EConfigProperty::RoomLandingAreaDuration, 5);
        SetConfig(EConfigProperty::RoomRoundDurationSurvival, 90);
        SetConfig(EConfigProperty::RoomTimeToCloseSurvival, 5);
    }
};

// The scripts in fixtures/Fuzz/Game are what the fuzzers kept: each reaches a handler of its own, and some once
// brought a client down. A Survival has handlers of its own: the route, the zone, the loot and the barrels.
TEST_F(HostilePeerTest, TheOthersFinishTheBattleWhateverAPeerInTheRoomSends)
{
    const auto corpus = std::filesystem::read_symlink("/proc/self/exe").replace_filename("fixtures/Fuzz/Game");
    for (const EGameMode mode : {EGameMode::Deathmatch, EGameMode::Survival})
    {
        SCOPED_TRACE(EnumName(mode));
        GameClient& anna = AddPlayer(mode);
        GameClient& boris = AddPlayer(mode);
        HostilePeer hostile(*this, anna);
        for (const auto& entry : std::filesystem::directory_iterator(corpus))
        {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> script(std::istreambuf_iterator<char>(file), {});
            hostile.Play(script);
            ASSERT_TRUE(anna.IsIn(ESceneType::Game) && boris.IsIn(ESceneType::Game)) << entry.path();
        }
        hostile.Leave();

        for (GameClient* client : {&anna, &boris})
            ASSERT_TRUE(RunUntil([&] { return client->Get<IBattleResultsController>().IsOpen(); }, 100));
        anna.Kill();
        boris.Kill();
    }
    // The handlers refuse what they cannot use and say so; nothing else is asked of the log here.
    log.Take("");
}

// Any member may write the room's properties, the mode among them; the battle goes by the mode that the room was made
// with, also for a client that the write reaches between its join and its set-up.
TEST_F(HostilePeerTest, AModeOverwrittenInTheRoomChangesNobodysBattle)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    HostilePeer hostile(*this, anna);
    GameClient& boris = AddClient({.Start = EStartTarget::Deathmatch});
    ASSERT_TRUE(RunUntil([&] { return boris.Get<INetworkConnector>().JoinedInRoom(); }, 30));
    hostile.Peer().SetRoomProperties({{"C2", "Nonsense"}});
    hostile.Peer().Flush();

    ASSERT_TRUE(RunUntil([&] { return boris.IsIn(ESceneType::Game); }, 30));
    ASSERT_NO_THROW(RunUntilSpawned(boris));
    for (const GameClient* client : {&anna, &boris})
    {
        EXPECT_TRUE(client->IsIn(ESceneType::Game));
        EXPECT_EQ(client->Get<INetworkRoomDataProvider<EGameMode>>().GetGameMode(), EGameMode::Deathmatch);
    }
}

} // namespace
} // namespace vexmoor
