/*
 * Takes a parachute through its whole life on a single player: packed, falling with the canopy
 * still closed, open, and back in its pool. Both the delay and the touch-downs are driven by hand,
 * because only a touch-down after the opening may end it.
 */
#include "battle/parachute/ParachuteController.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IParachuteFactory.h"
#include "contracts/characters/IPlayer.h"
#include "engine/scene/GameObject.h"
#include "support/game/BattleTest.h"

namespace vexmoor
{

namespace
{

using ParachuteTest = BattleTest;

TEST_F(ParachuteTest, TheCanopyOpensAfterTheDelayAndGoesAtTheFirstTouchDownAfterThat)
{
    // A room for one leaves no bots to disturb the player.
    SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 1);
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    IPlayer& player = PlayerOf(anna);
    IParachuteController& parachute = anna.Get<IParachuteFactory>().CreateParachute(player);
    GameObject& point = player.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ParachuteParent);
    auto* view = point.GetComponentInChildren<ParachuteControllerView>(EInactive::Include);
    ASSERT_NE(view, nullptr);
    // The view is active from the start of the fall, its first child only once the canopy opens.
    GameObject& canopy = *view->Object().Children().front();
    int opened = 0;
    parachute.OnAirDrop += {this, [&opened] { ++opened; }};
    EXPECT_FALSE(view->Object().IsActiveSelf()) << "Packed until the fall starts.";

    parachute.InitializeAirdrop(1);
    EXPECT_TRUE(view->Object().IsActiveSelf());
    EXPECT_FALSE(canopy.IsActiveSelf());
    RunSeconds(0.5f);
    player.AvatarHittingController().OnTouchGround();
    EXPECT_TRUE(view->Object().IsActiveSelf()) << "A touch-down before it opened does not count.";

    // 0.5 + 0.6 = 1.1 s, just past the delay of 1.
    RunSeconds(0.6f);
    EXPECT_TRUE(canopy.IsActiveSelf());
    EXPECT_EQ(opened, 1);
    player.AvatarHittingController().OnTouchGround();
    EXPECT_FALSE(view->Object().IsActiveInHierarchy()) << "Back in its pool.";
}

} // namespace

} // namespace vexmoor
