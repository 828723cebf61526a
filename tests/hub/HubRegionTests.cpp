#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/navigation/ISceneNavigation.h"
#include "frame/profile/SharedData.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "hub/settings/SettingsServerController.h"
#include "hub/settings/SettingsServerView.h"
#include "network/connection/INetworkConnector.h"
#include "support/game/HubTest.h"

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;
using HubRegionTest = HubTest;

TEST_F(HubRegionTest, AConfirmedRegionIsKeptAndTheHubIsBuiltAgainOnIt)
{
    GameClient& anna = Arrive();
    const RegionCode first = anna.Get<SharedData>().PreferredRegion;
    anna.Touch().Tap("SettingsButton");
    anna.Touch().Tap("OpenServer");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::SettingsServer);
    ASSERT_TRUE(RunUntil([&] { return ChoosableRegionRow(anna) != nullptr; }, 10)) << "The pings come in.";
    anna.SaveScreenshot("hub-regions");

    // A cancel opens the page again and changes nothing.
    anna.Touch().Tap(*ChoosableRegionRow(anna));
    anna.Touch().Tap("MessageWindow/Cancel");
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::SettingsServer);
    EXPECT_EQ(anna.Get<SharedData>().PreferredRegion, first);

    SelectRegionRowView& row = *ChoosableRegionRow(anna);
    const RegionCode chosen = row.Region();
    anna.Touch().Tap(row);
    anna.Touch().Tap("MessageWindow/Action");
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Login); }, 5));
    EXPECT_EQ(anna.Get<SharedData>().PreferredRegion, chosen);

    // The new hub measures again; the old one's pings and lost links reach nobody.
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Base) && HasControl(anna); }, 40));
    EXPECT_TRUE(anna.Get<INetworkConnector>().JoinedInLobby());
    // Having seen the other game on the first visit, the player is asked for a rating on the second.
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::RateMeWindow);
    anna.Touch().Tap("RateMe/Frame/Close");
    RunSeconds(7);
    EXPECT_EQ(WindowsOf(anna).CurrentState(), EBaseWindowType::MainMenu);
}

TEST_F(HubRegionTest, ARowReadsItsPingAndIsColouredByItsBand)
{
    GameClient& anna = Arrive();
    SelectRegionRowView& row = *RegionRows(anna).front();
    row.SetRegion(RegionCode::asia);
    const auto& label = *row.Object().GetComponentInChildren<ui::Text>();
    const auto& button = row.Object().RequireComponent<ui::Image>();
    constexpr Color Green{0, 0.7f, 0, 0.7f};
    constexpr Color Yellow{0.7f, 0.92156863f * 0.7f, 0.015686275f * 0.7f, 0.7f};
    constexpr Color Red{0.7f, 0, 0, 0.7f};

    // A text without a figure keeps the colour of the last ping; a negative figure other than -1 changes nothing.
    const struct
    {
        int Ping;
        std::string_view Text;
        Color Colour;
    } cases[] = {
        {75, "ASIA: 75 ms.", Green},    {0, "ASIA: wait..", Green},   {76, "ASIA: 76 ms.", Yellow},
        {150, "ASIA: 150 ms.", Yellow}, {-1, "ASIA: unknow", Yellow}, {151, "ASIA: 151 ms.", Red},
        {-5, "ASIA: 151 ms.", Red},
    };
    for (const auto& [ping, text, colour] : cases)
    {
        row.SetPing(ping);
        EXPECT_EQ(label.GetText(), text) << ping;
        const Color shown = button.GetColor();
        EXPECT_NEAR(shown.R, colour.R, 1e-5f) << ping;
        EXPECT_NEAR(shown.G, colour.G, 1e-5f) << ping;
        EXPECT_NEAR(shown.B, colour.B, 1e-5f) << ping;
        EXPECT_NEAR(shown.A, colour.A, 1e-5f) << ping;
    }
}

/// The texts of the region rows, which the pings write.
std::vector<std::string> RegionTexts(GameClient& client)
{
    std::vector<std::string> texts;
    for (const ui::Text* text : client.GetEngine().FindObject("Regions")->GetComponentsInChildren<ui::Text>())
        texts.push_back(text->GetText());
    return texts;
}

/// The navigator disposes a scene of menus as soon as it starts to leave it, while the scene is still up: a ping that
/// was under way and a lost link must then reach nothing of it. A stopped load leaves it up for as long as the test
/// needs.
class DisposedMenusTest : public HubTest
{
protected:
    /// From the region page, which `isOnIt` tells.
    void ExpectQuietOnceDisposed(GameClient& client, const std::function<bool()>& isOnIt)
    {
        client.Touch().Tap("SettingsButton");
        client.Touch().Tap("OpenServer");
        ASSERT_TRUE(RunUntil([&] { return ChoosableRegionRow(client) != nullptr; }, 10));
        ASSERT_TRUE(isOnIt());
        const auto shown = RegionTexts(client);

        // A slower link gives the next measurement other figures, and time to be still under way.
        client.Link().Delay = 300ms;
        client.Get<ISettingsServerController>().CustomUpdate(SettingsServerController::UpdatePingTimeout);
        client.Get<ISceneNavigation<ESceneType>>().StopLoadScene();
        RunSeconds(2 * SettingsServerController::UpdatePingTimeout);
        EXPECT_EQ(RegionTexts(client), shown) << "The late pings were shown.";

        client.Link().Cut = true;
        RunSeconds(20);
        EXPECT_FALSE(client.Get<INetworkConnector>().JoinedInLobby());
        EXPECT_TRUE(isOnIt()) << "The menu came back for a reconnection.";
    }
};

TEST_F(DisposedMenusTest, ADisposedHubNeitherShowsAPingUnderWayNorReconnectsOnALostLink)
{
    GameClient& anna = Arrive();
    ExpectQuietOnceDisposed(anna, [&] { return WindowsOf(anna).CurrentState() == EBaseWindowType::SettingsServer; });
}

TEST_F(DisposedMenusTest, ADisposedLobbyNeitherShowsAPingUnderWayNorReconnectsOnALostLink)
{
    EmptyScene(ESceneType::Base);
    GameClient& anna = AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby});
    ASSERT_TRUE(RunUntil([&] { return anna.Get<INetworkConnector>().JoinedInLobby(); }, 30));
    ExpectQuietOnceDisposed(anna, [&] {
        return anna.Get<IWindowFSM<ELobbyWindowType>>().CurrentState() == ELobbyWindowType::SettingsServer;
    });
}

} // namespace
} // namespace vexmoor
