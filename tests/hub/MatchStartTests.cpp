/*
 * Starts battles from the hub with game clients and checks where they end up: in which scene, room
 * and map, or back at the login. A start only begins the work, so the tests run frames until a
 * condition holds or its time is over. StartWithPingLimit fixes the ping limit before it starts,
 * because the limit decides between a shared room and a closed one. Map choice is steered by
 * overriding the map list before a client is added.
 */
#include "contracts/battle/IGameSceneLogic.h"
#include "frame/config/IConfigsProvider.h"
#include "hub/start/IStartModeGameController.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "support/game/BattleTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

class MatchStartTest : public BattleTest
{
protected:
    /// Starts a Deathmatch from the hub with this ping limit, relative to the client's own ping, and runs until the
    /// battle is installed.
    void StartWithPingLimit(GameClient& client, int overOwnPing)
    {
        auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
        // The limit is built from the measured ping, so the outcome does not hang on the speed of
        // the run. With a ping of 50, an offset of 0 gives a limit of 50, which still meets
        // others, and -1 gives 49, which the ping exceeds.
        const int ping = client.Get<INetworkPingProvider<RegionCode>>().GetPing();
        config.SetValue(EConfigProperty::MaxPingForOnlinePlay, static_cast<float>(ping + overOwnPing));
        client.Get<IStartModeGameController>().StartGame(EGameMode::Deathmatch);
        // A failed assertion here leaves this helper but not the test that called it, which goes
        // on with its own checks.
        ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Game); }, 30));
    }

    static std::string RoomOf(const GameClient& client)
    {
        // A client that is in no room gives an empty name.
        return client.Get<INetworkConnector>().RoomName().value_or("");
    }
};

TEST_F(MatchStartTest, ASecondStartWhileTheFirstIsUnderWayLoadsTheBattleOnce)
{
    GameClient& anna = AddClientIn(ESceneType::Base);
    auto& starter = anna.Get<IStartModeGameController>();
    starter.StartGame(EGameMode::Deathmatch);
    starter.StartGame(EGameMode::Deathmatch);

    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));
    // The wait is meant to run out: for three more seconds the client must not leave the battle
    // scene, as it would if the second start loaded it again.
    EXPECT_FALSE(RunUntil([&] { return !anna.IsIn(ESceneType::Game); }, 3)) << "The battle was loaded again.";
}

// The hub reconnects after a battle; a start in the very frame that the lobby is joined must not be cut off by the
// connection step that is still deciding.
TEST_F(MatchStartTest, AStartTheMomentTheHubIsBackInTheLobbyReachesABattle)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    anna.Get<IGameSceneLogic>().ExitGame();
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Base); }, 40));
    // Being in the hub scene is not enough, since the connection joins the lobby later. The start
    // follows as soon as this wait ends, with no frame run in between.
    ASSERT_TRUE(RunUntil([&] { return anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));

    anna.Get<IStartModeGameController>().StartGame(EGameMode::Deathmatch);
    EXPECT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));
}

TEST_F(MatchStartTest, AStartOutsideTheLobbyDoesNothing)
{
    GameClient& anna = AddClientIn(ESceneType::Base);
    // The connection is dropped before the start, so the client is in the hub but not in the
    // lobby. The start must neither throw nor take it out of the hub within three seconds.
    anna.Get<INetworkConnector>().Disconnect();

    EXPECT_NO_THROW(anna.Get<IStartModeGameController>().StartGame(EGameMode::Deathmatch));
    RunSeconds(3);
    EXPECT_TRUE(anna.IsIn(ESceneType::Base));
}

TEST_F(MatchStartTest, APingAtTheLimitMeetsOthersAndOneAboveItPlaysInARoomOfItsOwn)
{
    GameClient& anna = AddClientIn(ESceneType::Base);
    // Anna goes first and stays in her battle, so there is a room for the later clients to meet
    // her in.
    StartWithPingLimit(anna, 0);

    struct Case
    {
        int overOwnPing;
        bool meetsAnna;
    };
    for (const auto [overOwnPing, meetsAnna] : {Case{0, true}, Case{-1, false}})
    {
        GameClient& boris = AddClientIn(ESceneType::Base);
        StartWithPingLimit(boris, overOwnPing);
        EXPECT_EQ(RoomOf(boris) == RoomOf(anna), meetsAnna) << "limit " << overOwnPing << " over the ping";
        const std::string name = boris.Get<INetworkRoomDataProvider<EGameMode>>().GetRoomName();
        // The length is asserted first because the number is cut from the fifth character on:
        // "Room1234" gives 1234. A shorter name could make substr or stoi throw instead of showing
        // the bad name.
        ASSERT_EQ(name.size(), 8) << name;
        const int number = std::stoi(name.substr(4));
        EXPECT_TRUE(name.starts_with("Room") && number >= 1000 && number <= 9998) << name;
        // The client is removed before the next case, so that Anna's is again the one other client
        // there.
        boris.Kill();
    }
    // The slow client's room is closed to everybody else once its battle starts.
    EXPECT_EQ(log.Take("High ping! The game is in a closed room. Disable by ping - disabled."), 1);
}

TEST_F(MatchStartTest, TheTrainingRangeHasASceneOfItsOwnAndTheOtherModesShareTheBattleScene)
{
    // A new client is added for each mode and removed afterwards, so both starts are made from the
    // hub.
    for (const auto [mode, scene] :
         {std::pair{EGameMode::Polygon, ESceneType::Polygon}, std::pair{EGameMode::Survival, ESceneType::Game}})
    {
        GameClient& anna = AddClientIn(ESceneType::Base);
        anna.Get<IStartModeGameController>().StartGame(mode);
        EXPECT_TRUE(RunUntil([&] { return anna.IsIn(scene); }, 30)) << EnumName(mode);
        anna.Kill();
    }
}

TEST_F(MatchStartTest, OnlyAnEnabledMapIsChosen)
{
    resources.Override("Jsons/MapsInfo.json", R"([
        {"Key": "Map01", "Name": "", "Description": "", "IconName": "", "SkyboxName": "Day", "Enabled": false},
        {"Key": "Map02", "Name": "", "Description": "", "IconName": "", "SkyboxName": "Day", "Enabled": true},
        {"Key": "Map03", "Name": "", "Description": "", "IconName": "", "SkyboxName": "Day", "Enabled": false}])");
    // The start is repeated because a single lucky pick would prove little: an even choice among
    // all three maps would hit Map02 three times in a row just once in 27 runs.
    for (int start = 0; start < 3; ++start)
    {
        GameClient& anna = AddClientIn(ESceneType::Base);
        StartWithPingLimit(anna, 0);
        EXPECT_EQ(anna.Get<INetworkRoomDataProvider<EGameMode>>().GetMapKey(), "Map02");
        anna.Kill();
    }
}

TEST_F(MatchStartTest, WithNoMapEnabledAStartSaysSoAndTheHubStays)
{
    resources.Override("Jsons/MapsInfo.json", R"([
        {"Key": "Map01", "Name": "", "Description": "", "IconName": "", "SkyboxName": "Day", "Enabled": false}])");
    GameClient& anna = AddClientIn(ESceneType::Base);
    ASSERT_TRUE(RunUntil([&] { return anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));
    // The second attempt must fail with the same message. This shows that the first one did not
    // leave the starter believing that a start is under way, which would make it ignore the next
    // request.
    for (int start = 0; start < 2; ++start)
        EXPECT_THAT([&] { anna.Get<IStartModeGameController>().StartGame(EGameMode::Survival); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No map is enabled")));
    RunSeconds(1);
    EXPECT_TRUE(anna.IsIn(ESceneType::Base));
    EXPECT_FALSE(anna.Get<INetworkConnector>().JoinedInRoom());
}

TEST_F(MatchStartTest, AFailedJoinSaysSoAndReturnsToLogin)
{
    GameClient& anna = AddClientIn(ESceneType::Base);
    anna.Get<IStartModeGameController>().StartGame(EGameMode::Deathmatch);
    // The link is cut after the start was requested, so it is the join that fails and not the
    // request. The player must get a message, and no battle.
    anna.Link().Cut = true;
    ASSERT_TRUE(RunUntil([&] { return anna.Touch().IsShown("MessageWindow"); }, 60));
    EXPECT_FALSE(anna.IsIn(ESceneType::Game));

    // The link is restored before the message is dismissed, so the way back to the login runs over
    // a working connection.
    anna.Link().Cut = false;
    anna.Touch().Tap("MessageWindow/Cancel");
    EXPECT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Login); }));
    // Whether the hub has its button sound loaded is not what this is about.
    log.Take("Warning. Audio clip click - not found");
}

} // namespace

} // namespace vexmoor
