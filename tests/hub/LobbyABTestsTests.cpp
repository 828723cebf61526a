#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/deployment/DeploymentSettings.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "services/abtests/ABTestsGroupsStorage.h"
#include "services/abtests/IABTests.h"
#include "services/cipher/EncryptController.h"
#include "support/Fingers.h"
#include "support/LocalHttpServer.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

// The file host offers a list of its own: the shop tests are on, and the landing-area test is off with its default
// group 1, which the list that ships with the game would draw instead.
constexpr std::string_view RemoteList = R"([
    {"Id": 0, "Name": "AllTests", "Enabled": true, "DefaultGroup": 0},
    {"Id": 2, "Name": "LandingAreaTimeTest", "Enabled": false, "DefaultGroup": 1},
    {"Id": 3, "Name": "LobbyShopFirstTabTest", "Enabled": true, "DefaultGroup": 0},
    {"Id": 4, "Name": "LobbyShopFirstLotsTest", "Enabled": true, "DefaultGroup": 0},
    {"Id": 5, "Name": "LobbyShopOneAdLotTest", "Enabled": true, "DefaultGroup": 0}
])";

/// The seed draws the groups: 1 draws 1 for each test, 2 draws 0, 1 and 0.
class LobbyABTestsTest : public GameTest, public testing::WithParamInterface<uint32_t>
{
protected:
    LobbyABTestsTest() : GameTest(GetParam())
    {
        Json deployment = Json::Parse(resources.ReadFile("Jsons/Deployment.json").value());
        deployment.Set("FileHostUrl", server.Url());
        resources.Override("Jsons/Deployment.json", deployment.Dump());
        const auto settings = DeploymentSettings::Read(resources);
        const EncryptController cipher(settings);
        const std::string plain(RemoteList);
        server.Serve(
            "/uc?id=" + settings.ABTestsFileId + "&export=download",
            {Json(Json::Object{{"hash", cipher.GetSaltMD5(plain)}, {"data", cipher.EncryptString(plain)}}).Dump()});
        EmptyScene(ESceneType::Base);
    }

    /// Into the lobby, until the file host has answered in real time.
    void EnterLobby()
    {
        ASSERT_TRUE(RunUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                return client->IsIn(ESceneType::Lobby) && client->Get<IABTestsExternalDataProvider>().IsLoaded();
            },
            60));
        RunSeconds(0.5f);
    }

    /// Each test's stored group by its id.
    std::map<int, int> StoredGroups()
    {
        std::map<int, int> groups;
        const Json stored = Json::Parse(client->Get<IPlayerPrefsSecure>().GetString(ABTestsGroupsStorage::PrefsKey));
        for (const Json& group : stored.AsArray())
            groups[group.Find("Id")->AsInteger()] = group.Find("GroupValue")->AsInteger();
        return groups;
    }

    std::vector<std::string> TestsStarted()
    {
        std::vector<std::string> names;
        const std::string lines = ReadFile(client->ProfilePath() / "analytics.jsonl").value_or("");
        for (const std::string_view line : Split(lines, '\n'))
            if (!line.empty())
                if (const Json record = Json::Parse(line); record.Find("event")->AsString() == "ab_test_start")
                    names.push_back(record.Find("parameters")->Find("ab_test_name")->AsString());
        return names;
    }

    /// What the player sees of the groups: the window of the shop's tab, and the first skin with its price.
    void ExpectShopAsDrawn(const std::map<int, int>& groups)
    {
        const auto& windows = client->Get<IWindowFSM<ELobbyWindowType>>();
        client->Touch().Tap("TabShop");
        RunSeconds(0.5f);
        ASSERT_EQ(windows.CurrentState(), groups.at(3) == 1 ? ELobbyWindowType::ShopSkins : ELobbyWindowType::ShopBank);
        if (windows.CurrentState() == ELobbyWindowType::ShopBank)
            client->Touch().Tap("ShopBank/OpenSkins");
        ASSERT_EQ(windows.CurrentState(), ELobbyWindowType::ShopSkins);

        const auto rows = client->Touch().Find("ShopSkins/Skins/Rows").Children();
        const auto text = [&](size_t row, const char* path) {
            return rows[row]->Find(path)->GetComponent<ui::Text>()->GetText();
        };
        // The skins for coins come first, or those for videos, of which the pilot and the sheriff are; the one-video
        // test puts the pilot before all of them, for one video instead of three.
        const bool softFirst = groups.at(4) == 1;
        const bool pilotForOne = groups.at(5) == 1;
        const std::vector<std::string> firstTwo =
            pilotForOne ? std::vector<std::string>{"Pilot", softFirst ? "Recruit" : "Sheriff"}
            : softFirst ? std::vector<std::string>{"Recruit", "Desert Ranger"}
                        : std::vector<std::string>{"Pilot", "Sheriff"};
        EXPECT_EQ((std::vector{text(0, "Name"), text(1, "Name")}), firstTwo);
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_TRUE(text(row, "Name") != "Pilot" || text(row, "Buy/Label") == (pilotForOne ? "0/1" : "0/3"))
                << text(row, "Buy/Label");
        client->Touch().Tap("TabMenu");
    }

    LocalHttpServer server;
    GameClient* client = nullptr;
};

TEST_P(LobbyABTestsTest, TheFileHostsListDrawsTheGroupsOnceWhichTheShopShowsAndARestartKeeps)
{
    client = &AddClient({.Start = EStartTarget::Lobby});
    EnterLobby();
    const std::map<int, int> groups = StoredGroups();
    ASSERT_THAT(groups, UnorderedElementsAre(testing::Key(3), testing::Key(4), testing::Key(5)))
        << "The landing-area test is off on the host, so it draws nothing.";
    for (const auto& [test, group] : groups)
        EXPECT_THAT(group, testing::AnyOf(0, 1)) << test;
    EXPECT_THAT(TestsStarted(), UnorderedElementsAre("lobby_shop_first_tab_test", "lobby_shop_first_lots_test",
                                                     "lobby_shop_one_ad_lot_test"));
    EXPECT_EQ(client->Get<IABTestLandingAreaTime>().GroupId(), 1);
    EXPECT_EQ(client->Get<IConfigsProvider<EConfigProperty>>().GetFloatValue(EConfigProperty::RoomLandingAreaDuration),
              30);
    ExpectShopAsDrawn(groups);

    client->Restart();
    EnterLobby();
    EXPECT_EQ(StoredGroups(), groups);
    EXPECT_EQ(TestsStarted().size(), 3u) << "A group was drawn again.";
    ExpectShopAsDrawn(groups);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LobbyABTestsTest, testing::Values(1u, 2u));

} // namespace
} // namespace vexmoor
