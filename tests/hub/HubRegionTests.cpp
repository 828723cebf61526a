#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "support/game/HubTest.h"

namespace vexmoor
{
namespace
{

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

} // namespace
} // namespace vexmoor
