#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPools.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/HudTest.h"
#include "hud/nameplates/DecalController.h"
#include "hud/nameplates/DecalControllerView.h"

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
        ui::Rect::Of(view).AttachTo(*screen.Find("HUD/Nameplates"));
        Join<DecalControllerView>(nameplates);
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
        other.Model().SetViewPosition(position + Vector3(0, 1.7f, 0));
        other.Model().SetVisible(true);
        return other;
    }

    GameObject& view = Instantiate(R"({"extends": "Ui/Battle/Nameplates"})");
    DecalController nameplates{container.Resolve<ICharactersStorage>(), container.Resolve<IPoolWrapper>()};
    Camera& lens = *Camera::Main(engine);
};

TEST_F(NameplatesTest, OthersAreNamedInFrontOfTheLensAndWithinTheDrawDistance)
{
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
    EXPECT_EQ(Shown(), (std::vector{near, far, latecomer}));
}

TEST_F(NameplatesTest, TheHealthCountsTowardsWhatTheCharacterHas)
{
    nameplates.SetVisibleNickname(false);
    IPlayer& other = Other({0, 0, 10});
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
    const std::string between = hpText();
    EXPECT_NE(between, "100/100");
    EXPECT_NE(between, "40/100");
    for (int frame = 0; frame < 60; ++frame)
        hpText();
    EXPECT_EQ(hpText(), "40/100");
    EXPECT_FALSE(view.Children().back()->Find("Nickname")->IsActiveSelf());
}

} // namespace

} // namespace vexmoor
