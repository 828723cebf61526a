/*
 * Buys and wears skins by tapping the shop's rows, then compares the labels with the wallet, the
 * owned skins and the worn skin in the profile. Soft skins are paid for from the wallet, video
 * skins by a count of finished videos. Both ways lead to the award window, where Select wears the
 * new skin and Close merely keeps it. Rows are addressed by number, so the tests depend on the
 * order of the catalogue.
 */
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/ISkins.h"
#include "economy/EconomyWindowsTest.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

namespace vexmoor
{
namespace
{

class SkinsShopTest : public EconomyWindowsTest
{
protected:
    /// The shop's rows in catalogue order: TrainingSoldier, DesertRanger, Pilot, Medic...
    GameObject& Skin(size_t index) { return *client->Touch().Find("ShopSkins/Skins/Rows").Children()[index]; }
    std::string Text(size_t index, std::string_view path)
    {
        return Skin(index).Find(path)->GetComponent<ui::Text>()->GetText();
    }
    Fingers& Touch() { return client->Touch(); }
};

TEST_F(SkinsShopTest, ASoftSkinIsBoughtWithExactlyItsPriceAndWornFromTheAwardWindow)
{
    Enter();
    auto& wallet = client->Get<ICurrencyStorage<ECurrencyType>>();
    // Adds the difference to reach exactly 1000 whatever the player starts with; the amount is
    // negative if that is more.
    wallet.AddCurrency(ECurrencyType::Soft, 1000 - wallet.GetCurrency(ECurrencyType::Soft));
    Open(EBaseWindowType::ShopSkins);
    EXPECT_EQ(client->Get<SharedData>().SkinName, "TrainingSoldier");
    EXPECT_EQ(Text(0, "Select/Label"), "Worn");
    EXPECT_FALSE(Touch().CanPress(*Skin(0).Find("Select")));
    EXPECT_EQ(Text(1, "Buy/Label"), "1 000");

    // Too dear: nothing is spent, and the shop leads to the bank.
    Touch().Tap(*Skin(3).Find("Buy"));
    EXPECT_EQ(wallet.GetCurrency(ECurrencyType::Soft), 1000);
    EXPECT_EQ(client->Get<IBaseWindowFSM>().CurrentState(), EBaseWindowType::ShopBank);

    // The refused purchase left the bank open, so the shop must be opened again before its rows
    // can be tapped.
    Open(EBaseWindowType::ShopSkins);
    Touch().Tap(*Skin(1).Find("Buy"));
    // A balance equal to the price is enough: 1000 - 1000 = 0.
    EXPECT_EQ(wallet.GetCurrency(ECurrencyType::Soft), 0);
    EXPECT_TRUE(client->Get<IShopSkinsStorage>().SkinThereIs("DesertRanger"));
    EXPECT_EQ(Touch().Find("ItemAward/Title").GetComponent<ui::Text>()->GetText(), "Desert Ranger");
    Touch().Tap("ItemAward/Select");
    EXPECT_EQ(client->Get<SharedData>().SkinName, "DesertRanger");
    EXPECT_EQ(Text(1, "Select/Label"), "Worn");
    EXPECT_EQ(Text(0, "Select/Label"), "Wear");

    Touch().Tap(*Skin(0).Find("Select"));
    EXPECT_EQ(client->Get<SharedData>().SkinName, "TrainingSoldier");
}

TEST_F(SkinsShopTest, AVideoSkinCountsFinishedVideosAndIsGrantedOnceTheCountReachesThePrice)
{
    Enter();
    auto& owned = client->Get<IShopSkinsStorage>();
    auto& statistics = client->Get<IGameStatisticStorage>();
    Open(EBaseWindowType::ShopSkins);
    EXPECT_EQ(Text(2, "Buy/Label"), "0/3");

    Touch().Tap(*Skin(2).Find("Buy"));
    // A video broken off counts neither towards the skin nor in the statistics.
    WatchVideo(false);
    EXPECT_EQ(Text(2, "Buy/Label"), "0/3");
    EXPECT_EQ(statistics.Get(EStatisticType::AdsWatch), 0);

    Touch().Tap(*Skin(2).Find("Buy"));
    WatchVideo();
    EXPECT_EQ(Text(2, "Buy/Label"), "1/3");
    EXPECT_EQ(statistics.Get(EStatisticType::AdsWatch), 1);
    EXPECT_FALSE(owned.SkinThereIs("Pilot"));

    // The price was cut after more videos than it now asks for: the next one still grants the skin.
    owned.AddGetProgress("Pilot", 3);
    Touch().Tap(*Skin(2).Find("Buy"));
    WatchVideo();
    EXPECT_TRUE(owned.SkinThereIs("Pilot"));
    // 1 + 3 + 1 = 5 against a price of 3: the grant needs at least the price, not an exact match,
    // and the count is not cut back afterwards.
    EXPECT_EQ(owned.GetGetProgress("Pilot"), 5);
    Touch().Tap("ItemAward/Close");
    EXPECT_FALSE(Touch().IsShown("ItemAward/Select"));
    EXPECT_EQ(client->Get<SharedData>().SkinName, "TrainingSoldier");
    EXPECT_TRUE(Touch().CanPress(*Skin(2).Find("Select")));
}

TEST_F(SkinsShopTest, ASavedSkinThatLeftTheCatalogueFallsBackToTheFirstDefaultOne)
{
    Enter();
    client->Get<SharedData>().SkinName = "Astronaut";
    client->Get<SharedData>().Save();
    // The unknown name is replaced on entering, before the shop is opened.
    ReEnter();
    EXPECT_EQ(client->Get<SharedData>().SkinName, "TrainingSoldier");
}

} // namespace
} // namespace vexmoor
