/*
 * Checks how scenes are loaded, refused, abandoned and reported as failed, and which calls the
 * current installer gets on the way. Installers defined here take the place of those of the hub
 * and the battle. NotingHub writes each call into a Journal that outlasts the scenes, so a test
 * can compare a client's whole history as one string.
 */
#include "app/startup/SharedContainer.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneManager.h"
#include "frame/profile/SharedRestartGameData.h"
#include "hub/start/IStartModeGameController.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using Navigation = ISceneNavigation<ESceneType>;

/// What the installers below have been through; the engine keeps it across scenes.
struct Journal
{
    // Takes the engine because Get<Journal>() on the engine is what creates it.
    explicit Journal(Engine& /*engine*/) {}
    std::string Text;
};

class NotingHub final : public InfrastructureTemplate, public IStartModeGameController
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override
    {
        // The hub offers itself as the controller that starts a mode, so a start target ends up in
        // StartGame below.
        _container.BindInstance<IStartModeGameController>(*this);
        Note("install");
    }
    void StartGame(EGameMode mode) override { Note(EnumName(mode)); }
    void OnAppPause(bool /*paused*/) override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }

private:
    void DisposeServices() override { Note("dispose"); }
    void Note(const std::string& event) { _engine.Get<Journal>().Text += event + " "; }
};

/// Gives up as a battle does whose set-up fails.
class FailingBattle final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override
    {
        // The load under way has to be stopped first, since a second one is refused while the
        // first still runs.
        Get<Navigation>().StopLoadScene();
        Get<Navigation>().LoadSceneAsync(ESceneType::Login);
        Dispose();
    }
};

class DamagedHub final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    // The exception leaves the installer in the middle of a load, and the scene manager has to
    // turn it into a failed load.
    void Initialization() override { throw DataError("Jsons/Leagues.json is damaged"); }
};

class NavigationTest : public GameTest
{
protected:
    NavigationTest()
    {
        EmptyScene(ESceneType::Base);
        EmptyScene(ESceneType::Game);
        // Only the hub takes notes, so an "install" or "dispose" in the journal is always the
        // hub's.
        ReplaceInstaller(SceneRow::Of<NotingHub>(ESceneType::Base));
    }

    static const std::string& JournalOf(GameClient& client) { return client.GetEngine().Get<Journal>().Text; }
};

TEST_F(NavigationTest, AnAsynchronousLoadGoesThroughTheLoadingScreenAndRefusesAnother)
{
    GameClient& client = AddClientIn(ESceneType::Base);
    auto& navigation = client.Get<Navigation>();
    // Loading the scene that is already active does nothing: the journal still holds a single
    // "install".
    navigation.LoadScene(ESceneType::Base);
    EXPECT_EQ(JournalOf(client), "install ");

    navigation.LoadSceneAsync(ESceneType::Game);
    // The old hub is disposed within the call itself, before any frame runs.
    EXPECT_EQ(JournalOf(client), "install dispose ");
    EXPECT_THAT([&] { navigation.LoadScene(ESceneType::Login); },
                testing::ThrowsMessage<std::logic_error>("Error. Current loading scene: Game. Skip this load"));
    RunFrames(2);
    EXPECT_EQ(client.GetEngine().Scenes().ActiveName(), "Loading");
    EXPECT_EQ(navigation.SceneLoadingProgress(), 0);
    EXPECT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Game); }));
    // The progress ends above 1, so 1 is not its upper bound.
    EXPECT_GT(navigation.SceneLoadingProgress(), 1);
}

TEST_F(NavigationTest, AFailedBattleLeadsBackToTheHubWithoutDisposingTheOldOneAgain)
{
    ReplaceInstaller(SceneRow::Of<FailingBattle>(ESceneType::Game));
    GameClient& client = AddClientIn(ESceneType::Base);
    client.Get<Navigation>().LoadSceneAsync(ESceneType::Game);
    ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Login); }));
    ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Base); }));
    // The battle gives up after the old hub was disposed. A second "dispose" before the last
    // "install" would mean that the old hub was disposed twice.
    EXPECT_EQ(JournalOf(client), "install dispose install ");
}

TEST_F(NavigationTest, ADamagedSceneFileOrTableIsReportedAsAFailedLoad)
{
    // Both brackets stay open, so the parser must fail.
    constexpr const char* Broken = R"({"children": [)";
    struct Damage
    {
        const char* Fault;
        std::function<void()> Apply;
        bool StartsABattle;
    };
    // The rows build on each other, because overrides stay in place. The second one therefore
    // mends Base.json before it breaks Loading.json, and it needs a battle because the way from
    // login to the hub does not pass the loading scene. That is also why the third row can leave
    // Loading.json broken.
    const Damage damages[] = {
        {"Scenes/Base.json", [&] { resources.Override("Scenes/Base.json", Broken); }, false},
        {"Scenes/Loading.json",
         [&] {
             resources.Override("Scenes/Base.json", "{}");
             resources.Override("Scenes/Loading.json", Broken);
         },
         true},
        {"Leagues.json is damaged", [&] { ReplaceInstaller(SceneRow::Of<DamagedHub>(ESceneType::Base)); }, false}};
    for (const auto& [fault, apply, startsABattle] : damages)
    {
        apply();
        GameClient& client = AddClient();
        bool failed = false;
        // Subscribed before the first frame runs, so that an early failure is not missed.
        client.GetEngine().Scenes().OnLoadFailed += {this, [&] { failed = true; }};
        if (startsABattle)
        {
            ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Base); }));
            client.Get<Navigation>().LoadSceneAsync(ESceneType::Game);
        }
        EXPECT_TRUE(RunUntil([&] { return failed; })) << fault;
        // Exactly one message may name the fault; a repeated report fails as well.
        EXPECT_EQ(log.Take(fault), 1) << fault;
    }
}

TEST_F(NavigationTest, TheCurrentInstallerGetsTheStartTargetOnceAndThenPauseAndQuit)
{
    GameClient& client = AddClientIn(ESceneType::Base, {.Start = EStartTarget::Training});
    RunFrames(3);
    client.GetEngine().SetPaused(true);
    client.GetEngine().Quit();
    // Three frames have passed, yet the target was handed over once. Training arrives as the mode
    // Polygon.
    EXPECT_EQ(JournalOf(client), "install Polygon pause quit ");
}

TEST_F(NavigationTest, TwoWhoPlayAgainMeetInARoomOfTheSameModeAndMap)
{
    std::vector<std::string> rooms;
    for (int player = 0; player < 2; ++player)
    {
        GameClient& client = AddClientIn(ESceneType::Base);
        client.Get<INetworkConnector>().Disconnect();
        client.Get<ISharedRestartGameDataController>().SetData({"Map02", EGameMode::Deathmatch});
        // With restart data set, the loading scene leads on into a battle instead of the hub, so
        // the data must be there first.
        client.Get<Navigation>().LoadSceneAsync(ESceneType::Loading);
        ASSERT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Game); }));

        const auto& room = client.Get<INetworkRoomDataProvider<EGameMode>>();
        EXPECT_EQ(room.GetGameMode(), EGameMode::Deathmatch);
        EXPECT_EQ(room.GetMapKey(), "Map02");
        // The data is used up by the trip, so the next load does not repeat it.
        EXPECT_FALSE(client.Get<ISharedRestartGameDataController>().HasData());
        rooms.push_back(room.GetRoomName());
    }
    // The first client is still in its room when the second one looks for a match.
    EXPECT_EQ(rooms[0], rooms[1]);
}

} // namespace
} // namespace vexmoor
