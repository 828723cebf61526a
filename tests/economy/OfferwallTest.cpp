/*
 * Tests the offerwall's saved flags and its two lists of offers, one built in and one downloaded.
 * The storage test writes the saved string by hand to try both of its forms. The list test runs
 * the controller against a local server, first without the file and then with it, and expects that
 * no result is reported either way.
 */
#include "economy/offerwall/OfferwallController.h"
#include "economy/offerwall/OfferwallDataProviders.h"
#include "economy/offerwall/OfferwallStorage.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/buildinfo/IPlayerSettingsDataProvider.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "services/ServicesTest.h"
#include "services/cipher/ISecurityDataProvider.h"
#include "services/remote/IExternalData.h"
#include "support/LocalHttpServer.h"

namespace vexmoor
{
namespace
{

class OfferwallTest : public ServicesTest
{
protected:
    OfferwallTest()
    {
        // The server is a member, so it exists before this body runs. Its address has to be set
        // before Start, so that the services start with it.
        fileHostUrl = server.Url();
        Start();
    }

    // Builds a new provider on each call, so nothing loaded in one pass is left over for the next.
    OfferwallExternalDataProvider RemoteOffers()
    {
        return {Get<IExternalConfigProvider>(), Get<ISecurityDataProvider>(), Get<IEngineResourceProvider>()};
    }

    LocalHttpServer server;
};

TEST_F(OfferwallTest, TheStoreGrowsItsFlagsAndReadsTheOlderForm)
{
    auto& prefs = Get<IPlayerPrefsSecure>();
    OfferwallStorage storage(prefs);
    storage.Initialize();
    // Asking for a flag beyond the stored list gives false instead of failing.
    EXPECT_FALSE(storage.GetOfferShowState(70));
    // Flags are packed 32 to a number: 70 is 2 * 32 + 6, so it is bit 6 of the third number, and 1
    // << 6 is the 64 expected below. Flag 1 is set and cleared again, which brings the first
    // number back to 0.
    storage.SetOfferShowState(70, true);
    storage.SetOfferShowState(1, true);
    storage.SetOfferShowState(1, false);
    storage.SetLastShow(4, 600);
    storage.Save();
    EXPECT_EQ(prefs.GetString(OfferwallStorage::PrefsKey),
              R"({"ShowedOffersList":[0,0,64],"LastNumberLaunch":4,"LastTotalTime":600})");

    // The older form is a single number. This one has all 32 bits set, so flag 31 is on only if it
    // is read as unsigned and in full; flag 70 lies outside it and is off.
    prefs.SetString(OfferwallStorage::PrefsKey, R"({"ShowedOffers":4294967295})");
    storage.Initialize();
    EXPECT_TRUE(storage.GetOfferShowState(31));
    EXPECT_FALSE(storage.GetOfferShowState(70));
    // The string has no LastNumberLaunch, so initialising the same object again keeps the 4 from
    // before. The new object below starts from 0.
    EXPECT_EQ(storage.LastNumberLaunch(), 4);

    // 5 is 101 in binary, so flags 0 and 2 are on and 1 and 3 are off.
    prefs.SetString(OfferwallStorage::PrefsKey, R"({"ShowedOffers":5,"LastTotalTime":9})");
    OfferwallStorage older(prefs);
    older.Initialize();
    for (const auto& [id, isTaken] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}, {3, false}})
        EXPECT_EQ(older.GetOfferShowState(id), isTaken) << id;
    EXPECT_EQ(older.LastTotalTime(), 9);
    EXPECT_EQ(older.LastNumberLaunch(), 0);
}

TEST_F(OfferwallTest, BothListsAreReadAndNoOfferIsEverChosen)
{
    const std::string offer = R"([{"Id": 3, "Prize": 500, "CurrencyType": "Soft", "ImageID": "img-1",
                                   "Title": "Another game", "PackageNameAndroid": "com.example.another"}])";
    resources.Override("Jsons/Offerwall.json", offer);
    OfferwallInternalDataProvider builtIn(Get<IEngineResourceProvider>());
    builtIn.LoadData("Jsons/Offerwall");
    ASSERT_EQ(builtIn.OffersCount(), 1);
    EXPECT_EQ(builtIn.GetOffer(3)->PackageName(), "com.example.another");
    // Offers are found by Id, not by position: the only offer is first in the list, yet 0 finds
    // nothing.
    EXPECT_EQ(builtIn.GetOffer(0), nullptr);

    // Answers with default settings inside the call itself, so the controller does not have to
    // wait for them.
    struct Settings final : IPlayerSettingsDataProvider
    {
        void Load() override {}
        void GetPlayerSettings(const Action<const PlayerSettingsData&>& onLoaded) override { onLoaded({}); }
        void Dispose() override {}
    } settings;

    // The pass without the file has to come first, because nothing takes a served file away again.
    for (const bool isServed : {false, true})
    {
        if (isServed)
            server.Serve(DownloadTarget(Get<DeploymentSettings>().OfferwallFileId), {Envelope(offer)});
        auto remote = RemoteOffers();
        int notices = 0;
        remote.OnLoaded += {this, [&] { ++notices; }};
        OfferwallController controller(settings, remote);
        bool wasTold = false;
        controller.SubscribeOfferwallResultState({this, [&](bool) { wasTold = true; }});
        controller.Initialize();
        remote.LoadData();

        ASSERT_TRUE(AwaitServer([&] { return remote.IsLoaded() || remote.IsLoadFail(); }));
        EXPECT_EQ(remote.IsLoaded(), isServed);
        EXPECT_EQ(remote.OffersCount(), isServed ? 1 : 0);
        // OnLoaded is raised once after a failure as well as after a success, so a listener has to
        // ask IsLoaded which it was.
        EXPECT_EQ(notices, 1);
        EXPECT_FALSE(wasTold);
    }
    // A provider that has loaded nothing answers with null.
    EXPECT_EQ(RemoteOffers().GetOffer(3), nullptr);
}

} // namespace
} // namespace vexmoor
