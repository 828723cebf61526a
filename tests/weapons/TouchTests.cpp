#include "characters/routing/OnFootInputBuilder.h"
#include "hud/HudTest.h"
#include "network/connection/INetworkConnector.h"
#include "weapons/selector/WeaponDefaultSelector.h"

namespace vexmoor
{

namespace
{

struct Offline final : INetworkConnector
{
    bool JoinedInLobby() const override { return false; }
    bool JoinedInRoom() const override { return false; }
    std::optional<std::string> RoomName() const override { return {}; }
    void Configure(std::string_view) override {}
    void SetNickname(std::string) override {}
    void ConnectToNameServer(Action<>, Action<>) override {}
    void ConnectToGameServer(RegionCode, Action<>, Action<>) override {}
    void ConnectAndJoinLobby(std::string, Action<>, Action<>) override {}
    void LeaveAndJoinLobby(std::string, Action<>, Action<>) override {}
    void SetMessageQueueRunningState(bool) override {}
    void Disconnect() override {}
    void SetOfflineMode(bool) override {}
};

struct NoSelectors final : IWeaponSelectorBuilder
{
    IWeaponSelector* CurrentWeaponSelector() const override { return nullptr; }
    void Build(IPlayer&, GameObject&) override {}
    void Dispose() override {}
};

/// The controls of a player on foot, with no buttons of a scene's own.
class OnFoot final : public OnFootInputBuilder
{
public:
    OnFoot(ICameraControllerSwitcher& cameras, IWeaponDefaultSelector& fists, IWeaponSelectorBuilder& selectors,
           INetworkConnector& connector, IInputController& input)
        : OnFootInputBuilder(cameras, fists, selectors, connector, input)
    {
    }

private:
    void SubscribeSceneButtons() override {}
};

/// The player, with the shipped HUD and the controls of a battle, faces +z; a local soldier stands 20 m ahead. The
/// weapons speak to the armory's screen, not to the HUD that is touched.
class TouchTest : public HudTest
{
protected:
    TouchTest()
    {
        fists.Initialize(player);
        fists.Select();
        onFoot.BuildLocalPlayerInput(player);
        elements.SetWeaponButtonsState(true);
    }

    IPlayer& target = AddPlayer({0, 0, 20});
    WeaponDefaultSelector fists{switcher};
    Offline connector;
    NoSelectors selectors;
    OnFoot onFoot{switcher, fists, selectors, connector, controls};
};

TEST_F(TouchTest, TheFistsStrikeWhoeverStandsWithinReachOrRaiseDustFromAWallJustAhead)
{
    elements.SetWeaponButtonsState(false);
    elements.SetElementState(EHudControllerElement::FistAttackButton, true);
    for (const auto& [distance, isDusty] : {std::pair(1.0f, true), {2.0f, false}})
    {
        GameObject& wall = AddWall(distance);
        fingers.Tap("FistAttackButton");
        EXPECT_EQ(engine.FindObject("GroundFX") != nullptr, isDusty) << distance;
        wall.Destroy();
        RunSeconds(2);
    }

    IPlayer& near = AddPlayer({0.2f, 0, 2});
    fingers.Tap("FistAttackButton");
    EXPECT_FALSE(engine.FindObject("GroundFX"));
    RunSeconds(1);
    EXPECT_EQ(near.Model().Hp(), 100 - player.WeaponsContainer().DefaultWeapon()->WeaponData().Damage);
    EXPECT_EQ(target.Model().Hp(), 100);
}

TEST_F(TouchTest, TheScopeComesUpAndDownByTheAimButtonAndItsRifleHits)
{
    IWeapon& rifle = Arm(player, "M82A1");
    fingers.Tap("AimButton");
    EXPECT_TRUE(rifle.AimBehavior().AimState());
    EXPECT_TRUE(hud.Shown[EHudControllerElement::SniperScope]);
    EXPECT_FLOAT_EQ(input.Sensitivity, 0.048f);
    EXPECT_EQ(switcher.Type, ECameraControllerType::FirstPerson);

    fingers.Tap("ShotButtonForSniper");
    RunSeconds(1);
    EXPECT_LT(target.Model().Hp(), 100);
    EXPECT_EQ(camera.Kicks, 1);

    fingers.Tap("AimButton");
    EXPECT_FALSE(rifle.AimBehavior().AimState());
    EXPECT_FALSE(hud.Shown[EHudControllerElement::SniperScope]);
    EXPECT_FLOAT_EQ(input.Sensitivity, 0.3f);
    EXPECT_EQ(switcher.Type, ECameraControllerType::ThirdPerson);
}

TEST_F(TouchTest, AGrenadeHurtsThoseNearTheWallItStrikesButNotItsThrower)
{
    IPlayer& nearWall = AddPlayer({1.5f, 0, 5});
    AddWall(6);
    IWeapon& launcher = Arm(player, "MGLMK1S");
    fingers.Tap("ShotButton");
    RunSeconds(2);
    EXPECT_LT(nearWall.Model().Hp(), 100);
    EXPECT_GT(nearWall.Model().Hp(), 100 - launcher.WeaponData().Damage);
    EXPECT_EQ(player.Model().Hp(), 100);
    EXPECT_EQ(target.Model().Hp(), 100);
}

} // namespace

} // namespace vexmoor
