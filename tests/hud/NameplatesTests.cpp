/*
 * Places characters around a fixed camera and reads back which nameplates show, what health they
 * print and how opaque they are. Reading through Shown also moves the controller and the engine on
 * by one frame, so a check and the passing of time go together. Counting and fading need many such
 * frames, which Settle supplies. Plates are told apart by their health text, so a test that looks
 * for one gives its characters different values.
 */
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPools.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/HudTest.h"
#include "hud/nameplates/DecalController.h"
#include "hud/nameplates/DecalControllerView.h"

#include <fmt/format.h>

namespace vexmoor
{

namespace
{

class NameplatesTest : public HudTest
{
protected:
    NameplatesTest()
    {
        const std::string pools[] = {"Ui/Battle/PlayerDecal"};
        engine.Pools().Declare(pools);
        // The plates are laid out within the HUD's own layer, so the view is attached there before
        // the controller is joined to it.
        ui::Rect::Of(view).AttachTo(*screen.Find("HUD/Nameplates"));
        Join<DecalControllerView>(nameplates);
        // With no rotation the lens looks along positive z, so a test's z coordinate is the
        // distance in front of it and a negative z lies behind it.
        lens.Object().SetPosition({0, 1.5f, 0});
        lens.Object().SetEulerAngles({});
    }

    // As in a scene, the view goes before its logic, and tells it so.
    ~NameplatesTest() override
    {
        view.Destroy();
        RunFrames(1);
    }

    /// The nameplates on screen, by the names they show.
    std::vector<std::string> Shown()
    {
        nameplates.CustomUpdate(0.02f);
        RunFrames(1);
        std::vector<std::string> names;
        for (const GameObject* plate : view.Children())
            if (plate->IsActiveInHierarchy())
                names.push_back(plate->Find("Nickname")->RequireComponent<ui::Text>().GetText());
        return names;
    }
    IPlayer& Other(Vector3 position)
    {
        IPlayer& other = AddPlayer(position, false);
        // The view position is set apart from the body's, 1.7 above the feet.
        other.Model().SetViewPosition(position + Vector3(0, 1.7f, 0));
        other.Model().SetVisible(true);
        return other;
    }

    /// Long enough for the health read-outs to count to the end and the covered plates to fade.
    void Settle()
    {
        // Sixty frames of 0.02 come to 1.2 seconds of nameplate time.
        for (int frame = 0; frame < 60; ++frame)
            Shown();
    }
    /// Every character here is called the same, so a plate is told by the health it shows.
    GameObject& PlateShowing(int hp)
    {
        for (GameObject* plate : view.Children())
            if (plate->Find("Hp/Label")->RequireComponent<ui::Text>().GetText() == fmt::format("{}/100", hp))
                return *plate;
        // Throwing ends the test with the missing value in the message, where a null result would
        // have to be checked by each caller.
        throw std::logic_error(fmt::format("no plate shows {}", hp));
    }
    float AlphaOf(int hp) { return ui::GroupState::Of(PlateShowing(hp)).Alpha; }

    GameObject& view = Instantiate(R"({"extends": "Ui/Battle/Nameplates"})");
    DecalController nameplates{container.Resolve<ICharactersStorage>(), container.Resolve<IPoolWrapper>()};
    Camera& lens = *Camera::Main(engine);
};

TEST_F(NameplatesTest, OthersAreNamedInFrontOfTheLensAndWithinTheDrawDistance)
{
    // 49.9 is within the normal draw distance and 80 is beyond it, until the narrower field of
    // view below brings it within reach.
    const std::string near = Other({0, 0, 49.9f}).Nickname();
    const std::string far = Other({0, 0, 80}).Nickname();
    Other({0, 0, -10});
    EXPECT_EQ(Shown(), std::vector{near}) << "not the player himself, nor one behind the lens";

    lens.SetFieldOfView(30);
    EXPECT_EQ(Shown(), (std::vector{near, far})) << "a scope reaches farther";

    nameplates.SetVisible(false);
    EXPECT_TRUE(Shown().empty());
    const std::string latecomer = Other({0, 0, 20}).Nickname();
    EXPECT_TRUE(Shown().empty()) << "one who comes while they are off waits, rather than standing where he was made";
    nameplates.SetVisible(true);
    // The latecomer was added while the plates were off and needs no second call to appear once
    // they are on.
    EXPECT_EQ(Shown(), (std::vector{near, far, latecomer}));
}

TEST_F(NameplatesTest, TheHealthCountsTowardsWhatTheCharacterHas)
{
    // Set before the character exists, so a plate made later must take over the setting too; the
    // last line of the test checks that.
    nameplates.SetVisibleNickname(false);
    IPlayer& other = Other({0, 0, 10});
    // Runs a frame before it reads, so two calls in a row may give different texts.
    const auto hpText = [&] {
        Shown();
        return view.Children().back()->Find("Hp/Label")->RequireComponent<ui::Text>().GetText();
    };
    const std::string first = hpText();
    EXPECT_NE(first, "100/100") << "a new plate counts up";
    for (int frame = 0; frame < 60; ++frame)
        hpText();
    EXPECT_EQ(hpText(), "100/100");

    other.Model().SetHp(40);
    // One frame after the change the number has left 100 but not yet reached 40.
    const std::string between = hpText();
    EXPECT_NE(between, "100/100");
    EXPECT_NE(between, "40/100");
    for (int frame = 0; frame < 60; ++frame)
        hpText();
    EXPECT_EQ(hpText(), "40/100");
    EXPECT_FALSE(view.Children().back()->Find("Nickname")->IsActiveSelf());
}

TEST_F(NameplatesTest, WhereTwoPlatesWouldOverlapTheNearerOneIsRead)
{
    // These are health values that double as labels for finding the plates, so they must differ.
    constexpr int Near = 90, Behind = 80, Aside = 70;
    IPlayer& near = Other({0, 0, 20});
    near.Model().SetHp(Near);
    // Seen from the lens, 0.2 / 24 is about 0.008 sideways, almost in line with the near plate at
    // 0, while 6 / 24 = 0.25 stands well clear at the same depth.
    Other({0.2f, 0, 24}).Model().SetHp(Behind);
    Other({6, 0, 24}).Model().SetHp(Aside);
    Settle();
    EXPECT_EQ(AlphaOf(Near), 1);
    EXPECT_EQ(AlphaOf(Behind), 0);
    EXPECT_EQ(AlphaOf(Aside), 1);
    EXPECT_GT(PlateShowing(Near).SiblingIndex(), PlateShowing(Behind).SiblingIndex()) << "the nearer is drawn on top";

    near.Model().SetVisible(false);
    // The covered plate fades back in over several frames, so its opacity is read after settling
    // again.
    Settle();
    EXPECT_EQ(AlphaOf(Behind), 1) << "once it stands clear";
}

TEST_F(NameplatesTest, TheHealthOfTheFarthestTargetOnTheRangeStillReads)
{
    nameplates.SetVisibleNickname(false);
    // The distance is raised past the target's 590, as otherwise no plate would be drawn to
    // measure.
    nameplates.SetMaxDistanceForDraw(600);
    Other({0, 0, 590});
    Settle();
    const auto& hp = PlateShowing(100).Find("Hp/Label")->RequireComponent<ui::Text>();
    // The label may shrink to fit its plate, but by no more than a quarter of its set size.
    EXPECT_GE(hp.FittedFontSize(), 0.75f * hp.FontSize());
}

} // namespace

} // namespace vexmoor
