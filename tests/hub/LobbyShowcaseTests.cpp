/*
 * Runs a game client in the lobby and plays the player by touch, checking the model that stands on
 * the showcase. Enter must come first, because it sets the client pointer that Shown reads to look
 * through the showcase's children. From the model found there, HeldWeapon goes on to the weapon
 * and Yaw reads the turn. One test works the figure and trigger; the other follows a purchase from
 * the wallet through the shop and the award window back to the showcase.
 */
#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/economy/ISkins.h"
#include "contracts/weapons/WeaponHandPoints.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

class LobbyShowcaseTest : public GameTest
{
protected:
    GameClient& Enter()
    {
        EmptyScene(ESceneType::Base);
        client = &AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby});
        RunSeconds(0.5f);
        return *client;
    }
    /// The one model that stands on the showcase.
    GameObject& Shown()
    {
        // Inactive children are passed over, so a showcase may keep several models as long as one
        // is active. With none active, the count check fails without stopping, and at(0) then
        // throws instead of giving a bad reference.
        std::vector<GameObject*> shown;
        for (GameObject* model : client->GetEngine().FindObject("Showcase")->Children())
            if (model->IsActiveSelf())
                shown.push_back(model);
        EXPECT_EQ(shown.size(), 1u);
        return *shown.at(0);
    }
    static GameObject* HeldWeapon(GameObject& model)
    {
        GameObject& pivot = model.RequireComponent<AvatarTransformPoints>().RequireTransform(
            ETransformPointKeys::ThirdPersonWeaponPivot);
        // Inactive objects are searched too, so a weapon that is hidden at this moment is still
        // found. Null means that nothing with hand points hangs on the pivot.
        auto* hands = pivot.GetComponentInChildren<WeaponHandPoints>(EInactive::Include);
        return hands ? &hands->Object() : nullptr;
    }
    // The angle is signed and taken from zero, so a stored 340 degrees reads as -20 and can be
    // compared with both sides of the rest pose.
    static float Yaw(GameObject& model) { return DeltaAngle(0, model.LocalEulerAngles().y); }

    GameClient* client = nullptr;
};

TEST_F(LobbyShowcaseTest, ThePlayersSkinStandsArmedAndTurnsHopsAndFiresByTouch)
{
    GameClient& anna = Enter();
    GameObject& model = Shown();
    EXPECT_EQ(model.Name(), anna.Get<SharedData>().SkinName);
    GameObject* weapon = HeldWeapon(model);
    ASSERT_NE(weapon, nullptr);
    anna.SaveScreenshot("Lobby/Showcase");

    // A drag of 120 pixels to the right must turn the figure past -20 degrees; left alone for
    // three seconds, it turns back to the front.
    anna.Touch().Drag("ShowcaseInput/Figure", anna.Touch().PositionOf("ShowcaseInput/Figure") + Vector2(120, 0));
    EXPECT_LT(Yaw(model), -20);
    RunSeconds(3);
    EXPECT_NEAR(Yaw(model), 0, 1.5f);

    // The height is noted before the tap. It is sampled 0.3 seconds into the hop, and again at 0.8
    // seconds, when the figure must be down again.
    const float standing = model.Position().y;
    anna.Touch().Tap("ShowcaseInput/Figure");
    RunSeconds(0.3f);
    EXPECT_GT(model.Position().y, standing + 0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(model.Position().y, standing, 0.01f);

    // Held, the trigger fires the weapon again and again: its muzzle flashes.
    const int finger = anna.Touch().Down("ShowcaseInput/Trigger");
    // Frames are counted, not flashes: the bool adds one for a frame in which the flash is active.
    // More than 2 of the 30 must show it.
    int flashingFrames = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        RunFrames(1);
        flashingFrames += weapon->Find("Sights/Model/Flash")->IsActiveSelf();
    }
    anna.Touch().Up(finger);
    EXPECT_GT(flashingFrames, 2);
}

TEST_F(LobbyShowcaseTest, ASkinBoughtInTheLobbyShopTakesTheShowcase)
{
    GameClient& anna = Enter();
    auto& wallet = anna.Get<ICurrencyStorage<ECurrencyType>>();
    // Adding the difference makes the balance exactly 1000 whatever the client began with: 250
    // coins would get 750 more. The price search and the zero balance below depend on it.
    wallet.AddCurrency(ECurrencyType::Soft, 1000 - wallet.GetCurrency(ECurrencyType::Soft));
    anna.Touch().Tap("TabShop");
    if (anna.Get<IWindowFSM<ELobbyWindowType>>().CurrentState() == ELobbyWindowType::ShopBank)
        anna.Touch().Tap("ShopBank/OpenSkins");
    ASSERT_EQ(anna.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::ShopSkins);

    // The rows' order follows the shop's tests; the ranger is the one for exactly the wallet's coins.
    GameObject* ranger = nullptr;
    for (GameObject* row : anna.Touch().Find("ShopSkins/Skins/Rows").Children())
        if (GameObject* price = row->Find("Buy/Label");
            price && price->RequireComponent<ui::Text>().GetText() == "1 000")
            ranger = row;
    ASSERT_NE(ranger, nullptr);
    anna.Touch().Tap(*ranger->Find("Buy"));
    EXPECT_EQ(wallet.GetCurrency(ECurrencyType::Soft), 0);
    EXPECT_TRUE(anna.Get<IShopSkinsStorage>().SkinThereIs("DesertRanger"));
    anna.SaveScreenshot("Lobby/SkinBought");
    anna.Touch().Tap("ItemAward/Select");
    EXPECT_EQ(anna.Get<SharedData>().SkinName, "DesertRanger");

    anna.Touch().Tap("TabMenu");
    // The model is looked up anew, since the one that stood there before the purchase need not be
    // the active one now.
    EXPECT_EQ(Shown().Name(), "DesertRanger");
    EXPECT_NE(HeldWeapon(Shown()), nullptr);
    anna.SaveScreenshot("Lobby/ShowcaseDesertRanger");
}

} // namespace
} // namespace vexmoor
