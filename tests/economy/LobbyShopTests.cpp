/*
 * Checks how a player's A/B group changes the order of the skins shop, the pilot's price and the
 * window that opens first. StartWithGroup writes the saved groups, starts the shop tests, waits
 * for the remote list to fail and opens the shop. Order and PriceOf then read the outcome from the
 * rows on screen, so the checks cover what the player sees and not only the data.
 */
#include "contracts/economy/ISkins.h"
#include "economy/EconomyWindowsTest.h"
#include "economy/abtests/ABTestLobbyShop.h"
#include "economy/abtests/LobbyABTests.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "frame/container/Container.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/abtests/ABTestLobbyShopFirstTab.h"
#include "services/abtests/ABTestsGroupsStorage.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;

// The shop tests as the lobby starts them: after the remote list has failed, from the list that ships with the game,
// for a player whose groups were drawn earlier.
class ShopGroupsTest : public EconomyWindowsTest
{
protected:
    void StartWithGroup(int group)
    {
        Enter();
        auto& prefs = client->Get<IPlayerPrefsSecure>();
        // fmt turns doubled braces into single ones and puts the group in at each {0}: group 1
        // gives {"Id":3,"GroupValue":1} and the same for 4 and 5.
        prefs.SetString(
            ABTestsGroupsStorage::PrefsKey,
            fmt::format(R"([{{"Id":3,"GroupValue":{0}}},{{"Id":4,"GroupValue":{0}}},{{"Id":5,"GroupValue":{0}}}])",
                        group));
        // Reads the groups again, because the string was written after the client had started.
        client->Get<IABTestsGroupsStorage>().Load();
        Container& container = client->Get<Container>();
        container.Bind<IABTestLobbyShopFirstTab, ABTestLobbyShopFirstTab>();
        BindLobbyShopABTests(container);
        // Only starts the remote load. Its failure is waited for further down, after the built-in
        // list is loaded and the tests are initialised.
        container.Resolve<IABTestsExternalDataProvider>().LoadData();
        container.Resolve<IABTestsInternalDataProvider>().LoadData("Jsons/ABTests");
        container.Resolve<IABTestLobbyShopFirstTab>().Initialize();
        container.Resolve<IABTestLobbyShopFirstLots>().Initialize();
        container.Resolve<IABTestLandingAreaTime>().Initialize();
        container.Resolve<IABTestLobbyShopOneAdLot>().Initialize();
        ASSERT_TRUE(RunUntil([&] { return client->Get<IABTestsExternalDataProvider>().IsLoadFail(); }));
        // Opened last, so that the rows are read with the groups already applied.
        Open(EBaseWindowType::ShopSkins);
    }
    std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        for (GameObject* row : client->Touch().Find("ShopSkins/Skins/Rows").Children())
            names.push_back(row->Find("Name")->GetComponent<ui::Text>()->GetText());
        return names;
    }
    std::string PriceOf(size_t row)
    {
        return client->Touch()
            .Find("ShopSkins/Skins/Rows")
            .Children()[row]
            ->Find("Buy/Label")
            ->GetComponent<ui::Text>()
            ->GetText();
    }
};

TEST_F(ShopGroupsTest, GroupOneSeesSoftSkinsFirstTheSkinsTabAndThePilotForOneVideo)
{
    StartWithGroup(1);
    EXPECT_EQ(client->Get<IABTestLobbyShopFirstTab>().WindowToOpen(), ELobbyWindowType::ShopSkins);
    // The pilot costs videos and still leads the Soft skins, while Sheriff, the other video skin,
    // comes last.
    EXPECT_THAT(Order(), ElementsAre("Pilot", "Recruit", "Desert Ranger", "Medic", "Arctic Scout", "Commando", "SWAT",
                                     "Hazmat", "Sheriff"));
    // The label reads videos watched out of videos needed. Group 1 lowers the need from 3 to 1,
    // and the next check makes sure that the skin's data changed along with the label.
    EXPECT_EQ(PriceOf(0), "0/1");
    EXPECT_EQ(client->Get<IShopSkinsDataProvider>().GetShopSkinDataByName("Pilot").CurrencyValue, 1);

    // The remembered first skin stays in front through a later sort.
    client->Get<IShopSkinsController>().SortByCurrencyType(ECurrencyType::Ad);
    // Sheriff moves from ninth place to second, and the Soft skins keep their order among
    // themselves.
    EXPECT_THAT(Order(), ElementsAre("Pilot", "Sheriff", "Recruit", "Desert Ranger", "Medic", "Arctic Scout",
                                     "Commando", "SWAT", "Hazmat"));
}

TEST_F(ShopGroupsTest, GroupZeroSeesVideoSkinsFirstAndKeepsThePrices)
{
    StartWithGroup(0);
    EXPECT_EQ(client->Get<IABTestLobbyShopFirstTab>().WindowToOpen(), ELobbyWindowType::ShopBank);
    // The same order that group 1 gets after sorting by Ad, here straight from opening the shop.
    EXPECT_THAT(Order(), ElementsAre("Pilot", "Sheriff", "Recruit", "Desert Ranger", "Medic", "Arctic Scout",
                                     "Commando", "SWAT", "Hazmat"));
    EXPECT_EQ(PriceOf(0), "0/3");
}

} // namespace
} // namespace vexmoor
