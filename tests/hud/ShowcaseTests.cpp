/*
 * Plays short Deathmatch rounds to their results and checks the soldier figure shown there: which
 * weapon it holds, and which animation a tap on it starts. PlayToResults drives the battle and
 * returns the weapon last held, and ExpectFigureHolds compares the figure with that name. The
 * figure is found as the last entry of the character registry, so a test must reach the results
 * before looking for it. One test chooses a gun and goes on to show and close the screen again;
 * the other stays with bare hands.
 */
#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "hud/showcase/IBattleResultsPerson.h"
#include "support/Fingers.h"
#include "support/game/BattleTest.h"

#include <algorithm>

namespace vexmoor
{

namespace
{

constexpr const char* Tap = "ResultsFigure/TapCanvas/Tap";
/// The soldier's animator plays the punch on its upper layer.
constexpr std::size_t PunchLayer = 1;

class ShowcaseTest : public BattleTest
{
protected:
    ShowcaseTest()
    {
        // Room for two characters and a 30 second round keep the wait for the results short;
        // PlayToResults allows 60 seconds for it.
        SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 2);
        SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, 30);
    }

    /// Plays a Deathmatch round to its results with the weapon that the selector's button takes up; returns what
    /// the player held then.
    std::string PlayToResults(GameClient& client, const char* weaponButton)
    {
        // The name is read while the round still runs, half a second after the tap, so that the
        // weapon change has taken effect. After the round ends, another second passes for the
        // results to appear.
        client.Touch().Tap(weaponButton);
        RunSeconds(0.5f);
        const std::string held = PlayerOf(client).WeaponsContainer().CurrentWeapon()->Name();
        const auto& round = client.Get<IGameRoundController>();
        EXPECT_TRUE(RunUntil([&] { return !round.RoundInProgress(); }, 60));
        RunSeconds(1);
        return held;
    }

    static GameObject& WeaponModelOf(const IPlayer& figure)
    {
        // The weapon model is the first child of the third-person pivot, so the pivot must already
        // have a child when this is called.
        GameObject& pivot =
            figure.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ThirdPersonWeaponPivot);
        return *pivot.Children().front();
    }

    /// The figure is there, a local player of the registry, on its anchor, seen by its camera, holding `weapon`.
    static void ExpectFigureHolds(GameClient& client, const IPlayer& own, const IPlayer& figure,
                                  std::string_view weapon)
    {
        // The figure is a second character beside the player's own, yet it counts as local and is
        // listed in the registry.
        EXPECT_NE(&figure, &own);
        EXPECT_TRUE(figure.IsLocalPlayer());
        const auto players = client.Get<ICharactersStorage>().GetPlayers();
        EXPECT_NE(std::ranges::find(players, &figure), players.end());

        Fingers& touch = client.Touch();
        EXPECT_TRUE(touch.Find("ResultsFigure/Camera").RequireComponent<Camera>().IsEnabled());
        EXPECT_TRUE(touch.IsShown(Tap));
        EXPECT_NEAR(Distance(figure.Position(), touch.Find("ResultsFigure/Anchor").Position()), 0, 0.01f);

        // The weapon in the figure's hands is the last of its inventory, hence back(). An empty
        // list stops the check here, because back() needs an element.
        const auto weapons = figure.Inventory().Weapons().GetContainsItems();
        ASSERT_FALSE(weapons.empty());
        EXPECT_EQ(weapons.back()->Name(), weapon);
        GameObject& model = WeaponModelOf(figure);
        // A zero local position means that the model sits exactly on the pivot, with no offset
        // left over.
        EXPECT_EQ(model.LocalPosition(), Vector3());
        EXPECT_TRUE(model.IsActiveInHierarchy());
    }
};

TEST_F(ShowcaseTest, TheFigureHoldsTheLastWeaponChosenAndATapFiresIt)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    IPlayer& own = PlayerOf(anna);
    // Starting from the fists makes the later tap on Slot1 a real change of weapon, so the figure
    // has to follow the last choice and not the first.
    anna.Touch().Tap("Fists");
    RunSeconds(0.5f);
    const std::string weapon = PlayToResults(anna, "Slot1");
    // Bare hands would make the Fire check below meaningless, since a punch plays on the soldier's
    // animator and not on the weapon's.
    ASSERT_NE(weapon, "Fistattack");

    auto& person = anna.Get<IBattleResultsPerson>();
    // The figure joined the registry last, after the players of the battle.
    IPlayer* figure = anna.Get<ICharactersStorage>().GetPlayers().back();
    ASSERT_TRUE(figure);
    ExpectFigureHolds(anna, own, *figure, weapon);
    anna.SaveScreenshot("results-figure-en");

    anna.Touch().Tap(Tap);
    RunFrames(2);
    const auto* animator = WeaponModelOf(*figure).GetComponentInChildren<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->CurrentState(), "Fire");

    // Shown once a battle: a second show builds no second figure, and after the close none comes back.
    const int characters = anna.Get<ICharactersStorage>().CharactersCount();
    person.Show();
    EXPECT_EQ(anna.Get<ICharactersStorage>().CharactersCount(), characters);
    person.Close();
    RunFrames(2);
    EXPECT_FALSE(anna.Touch().Find("ResultsFigure/Camera").RequireComponent<Camera>().IsEnabled());
    EXPECT_FALSE(anna.Touch().IsShown(Tap));
    person.Show();
    RunFrames(2);
    EXPECT_FALSE(anna.Touch().IsShown(Tap));
}

TEST_F(ShowcaseTest, BareHandsAreShownBareAndATapPunches)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch, {.ScreenSize = {960, 720}, .Language = ELanguage::Russian});
    IPlayer& own = PlayerOf(anna);
    ASSERT_EQ(PlayToResults(anna, "Fists"), "Fistattack");

    IPlayer* figure = anna.Get<ICharactersStorage>().GetPlayers().back();
    ASSERT_TRUE(figure);
    ExpectFigureHolds(anna, own, *figure, "Fistattack");
    anna.SaveScreenshot("results-figure-ru-4x3");

    anna.Touch().Tap(Tap);
    RunFrames(2);
    // The punch belongs to the soldier's body, so the animator is looked up under the avatar and
    // not under the weapon model as for a gun.
    GameObject& body = figure->AvatarTransformPoints().Object();
    const auto* soldier = body.GetComponentInChildren<Animator>();
    ASSERT_TRUE(soldier);
    EXPECT_EQ(soldier->CurrentState(PunchLayer), "Punch");
}

} // namespace

} // namespace vexmoor
