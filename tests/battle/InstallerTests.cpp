/*
 * Smoke tests for the battle scene: it must start and stay up, and its HUD must show no layout or
 * thumb faults in either layout.
 */
#include "hud/HudTest.h"
#include "hud/layout/IUiLayoutDataProvider.h"
#include "support/game/BattleTest.h"

namespace vexmoor
{

namespace
{

using InstallerTest = BattleTest;

TEST_F(InstallerTest, TheBattleSceneStarts)
{
    GameClient& client = JoinBattle(EGameMode::Deathmatch);
    RunSeconds(3);
    EXPECT_TRUE(client.IsIn(ESceneType::Game));
}

TEST_F(InstallerTest, TheBattleHudTakesEitherLayout)
{
    GameClient& client = JoinBattle(EGameMode::Deathmatch);
    // Walks the enum itself, so a newly added layout is checked too. One frame passes before the
    // faults are collected.
    for (const auto& [mode, name] : EnumMembers<EGameUiLayoutMode>)
    {
        EXPECT_NO_THROW(client.Get<IUiLayoutDataProvider>().SelectMode(mode)) << name;
        RunFrames(1);
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        EXPECT_THAT(ThumbFaults(client.GetEngine()), testing::IsEmpty()) << name;
    }
}

} // namespace

} // namespace vexmoor
