/*
 * Checks the framework's services inside a running GameClient, from the stored profile and the
 * wallet to screen fades, pooled objects and view filters. The fixture puts one client in an empty
 * scene and takes the container and the preferences from it; a service is then created from that
 * container or, for the pools, on the client's engine. Callbacks append short words to notes, so
 * one comparison tells which of them ran, how often and in what order. Data files are replaced
 * through resources.Override before the code under test reads them.
 */
#include "engine/core/Json.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/buildinfo/PlayerSettingsDataProvider.h"
#include "frame/config/ConfigsProvider.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/fade/ScreenFadeController.h"
#include "frame/fade/ScreenFadeView.h"
#include "frame/messagebox/MessageBoxController.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "frame/pooling/DespawnByTimeComponent.h"
#include "frame/pooling/PoolWrapper.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "frame/viewfilter/ViewFilter.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

class FrameServicesTest : public GameTest
{
protected:
    // Runs as the initializer of the client member. The scene has to be emptied before the client
    // is added to it.
    GameClient& StartInAnEmptyHub()
    {
        EmptyScene(ESceneType::Base);
        return AddClientIn(ESceneType::Base);
    }
    GameObject& Instantiate(std::string_view path)
    {
        return client.GetEngine().Instantiate(resources.Require<ObjectTemplate>(path));
    }
    Action<> Noting(const char* text)
    {
        return {this, [this, text] { notes += text; }};
    }

    // The order of these members matters, since container and prefs are both fetched from client.
    GameClient& client = StartInAnEmptyHub();
    Container& container = client.Get<Container>();
    IPlayerPrefsSecure& prefs = client.Get<IPlayerPrefsSecure>();
    std::string notes;
};

TEST_F(FrameServicesTest, TheProfileIsStoredAsItWasBeforeItsListenersRan)
{
    auto data = SharedData::GetDefault(prefs, client.GetEngine().GetRandom());
    EXPECT_THAT(data.PlayerNickname, testing::MatchesRegex("Player[0-9]{4}"));
    data.PlayerNickname = "Anna";
    // The listener runs during Save, yet the stored text below has Kills at 0: the text is made
    // before the listeners are called.
    data.OnChange += {this, [&] { data.Kills = 5; }};
    data.Save();
    // The whole text is compared, so the order of the fields and the volumes written as strings
    // are part of the stored format.
    EXPECT_EQ(prefs.GetString("SharedData"),
              R"({"PreferredRegion":4,"GameUiLayoutMode":0,"MaxLeague":0,"MusicVolume":"0.5","SoundVolume":"0.5",)"
              R"("GamesCount":0,"PlayerDangerInternal":1000,"PlayerDangerPublic":1000,"QualitySettings":null,)"
              R"("PlayerNickname":"Anna","SkinName":"TrainingSoldier","SystemLanguage":null,"Kills":0,"Deaths":0,)"
              R"("CountShowCustomVideo":0,"ViewFilterPreset":0})");

    // A comma is accepted as the decimal point. SoundVolume is absent and reads as 0, not as the
    // 0.5 that GetDefault gives. A danger of 640 comes back as 1000, while 1200 is kept.
    prefs.SetString("SharedData",
                    R"({"MusicVolume":"0,3","PlayerDangerInternal":640,"PlayerDangerPublic":1200,"MaxLeague":3})");
    const SharedData loaded = container.Create<SharedDataLoader>().Load();
    EXPECT_EQ(loaded.MusicVolume, 0.3f);
    EXPECT_EQ(loaded.SoundVolume, 0);
    EXPECT_EQ(loaded.PlayerDangerInternal, 1000);
    EXPECT_EQ(loaded.PlayerDangerPublic, 1200);
    EXPECT_EQ(loaded.MaxLeague, ELeagueType::Gold);
}

TEST_F(FrameServicesTest, TheWalletSavesEveryChangeAndLeavesTestingToItsCaller)
{
    using enum ECurrencyType;
    ICurrencyStorage<ECurrencyType>& wallet = container.Create<CurrencyStorage>();
    wallet.OnChange += {this, [&](ECurrencyType type, int balance) { notes += fmt::format("{}={} ", type, balance); }};
    // A currency the wallet has never held does not cover even a cost of 0, and spending it
    // changes nothing: there is no note and no save.
    EXPECT_FALSE(wallet.HaveCurrencyForCost(Soft, 0));
    wallet.SpendCurrency(Soft, 5);
    wallet.AddCurrency(Hard, -5);
    EXPECT_EQ(log.Take("Error. Currency value -5 for type Hard cannot be less than zero."), 1);
    EXPECT_FALSE(prefs.HasKey("currencyStorage"));

    // Any type with these two field names can serve as a price, as this local one does.
    const struct
    {
        ECurrencyType CurrencyType = Soft;
        int CurrencyValue = 200;
    } price;
    wallet.AddCurrency(Hard, 3);
    wallet.AddCurrency(price);
    EXPECT_TRUE(wallet.HaveCurrencyForCost(price));
    // The wallet does not refuse an overdraft: 200 - 500 leaves -300. A caller who must not go
    // below zero has to ask HaveCurrencyForCost first.
    wallet.SpendCurrency(Soft, 500);
    EXPECT_EQ(notes, "Hard=3 Soft=200 Soft=-300 ");
    EXPECT_EQ(prefs.GetString("currencyStorage"), R"({"Hard":3,"Soft":-300})");

    // Load replaces what is held: Hard falls from 3 to 0 because the text lacks it. The unknown
    // name Pearls is passed over without an error.
    prefs.SetString("currencyStorage", R"({"Pearls":1,"Soft":40})");
    wallet.Load();
    EXPECT_EQ(wallet.GetCurrency(Soft), 40);
    EXPECT_EQ(wallet.GetCurrency(Hard), 0);
}

TEST_F(FrameServicesTest, TheConfigurationReadsEveryFormOfANumber)
{
    using enum EConfigProperty;
    // An entry is keyed by a property's name or by its number, here "5" for IsDebugBuild. Its
    // value may be a string with a decimal comma, a boolean or a number, and an extra field such
    // as Note is ignored.
    resources.Override(
        "Good.json",
        R"({"CameraGameFar": {"Value": "2,5", "Note": 1}, "5": {"Value": true}, "SurvivalKillRate": {"Value": 29.6}})");
    auto& configs = container.Create<ConfigsProvider>();
    configs.LoadData("Good");
    // None of these files may disturb what Good supplied: the checks after the loop still read its
    // values.
    for (const auto& [file, text] : StringMap<std::string>{
             {"Empty", ""}, {"Unknown", R"({"Far": {"Value": 1}})"}, {"Bare", R"({"CameraGameFar": {}})"}})
    {
        resources.Override(file + ".json", text);
        EXPECT_THROW(configs.LoadData(file), DataError) << file;
    }

    EXPECT_EQ(configs.GetFloatValue(CameraGameFar), 2.5f);
    // Reading as an integer rounds, and a half goes to the even side: 2.5 gives 2 and 29.6 gives
    // 30.
    EXPECT_EQ(configs.GetIntegerValue(CameraGameFar), 2);
    EXPECT_EQ(configs.GetIntegerValue(SurvivalKillRate), 30);
    EXPECT_TRUE(configs.GetBooleanValue(IsDebugBuild));
    configs.SetValue(IsDebugBuild, 0);
    // DisconnectMaxPing was not in the loaded file. Setting it is accepted without an error but
    // does not create it, so the read below still throws.
    configs.SetValue(DisconnectMaxPing, 1);
    EXPECT_FALSE(configs.GetBooleanValue(IsDebugBuild));
    EXPECT_THAT([&] { configs.GetFloatValue(DisconnectMaxPing); },
                ThrowsMessage<std::invalid_argument>(R"(Erorr. Not found value for "DisconnectMaxPing")"));
}

TEST_F(FrameServicesTest, TheMessageBoxCallsBackOncePerMessage)
{
    container.Bind<IAudioController2D, AudioController2D>();
    container.Bind<IAudioController3D, AudioController3D>();
    container.Bind<IAudioController, SimpleAudioController>();
    client.Get<IAudioController>().Initialize2DAudio("Sounds/Login", 5, "Sounds/Common");
    auto& box = container.Create<MessageBoxController>();
    BinderExtension::Bind(box, Instantiate("Ui/MessageBox").RequireComponent<MessageBoxControllerView>());
    const auto ask = [&] {
        box.ShowRequestMessage("Leave", "Do you really want to leave the battle?",
                               {this, [&](bool yes) { notes += yes ? "yes " : "no "; }}, "Yes", "No");
    };
    Fingers& touch = client.Touch();

    box.ShowMessage("Error", "The connection was lost.", Noting("closed "), "OK");
    EXPECT_FALSE(touch.IsShown("Action"));
    // The question takes the place of the message that is still open. That message's callback must
    // not be lost, and comes before the answer; Close then counts as a no.
    ask();
    EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty());
    touch.Tap("Close");
    EXPECT_FALSE(touch.IsShown("MessageWindow"));
    ask();
    touch.Tap("Action");
    // This message has an empty callback, so the tap on Cancel must add nothing, not even a repeat
    // of the last answer.
    box.ShowMessage("Error", "Again.", {}, "OK");
    touch.Tap("Cancel");
    EXPECT_EQ(notes, "closed no yes ");
}

TEST_F(FrameServicesTest, AFadeKeepsItsPaceAndTurningRoundDropsItsCallbacks)
{
    auto& view = *Instantiate("Ui/ScreenFade").GetComponentInChildren<ScreenFadeView>();
    const auto& overlay = view.Object().RequireComponent<ui::CanvasGroup>();
    IScreenFadeController& fade = container.Create<ScreenFadeController>();
    BinderExtension::Bind(fade, view);

    fade.BeginFastFade(Noting("a"));
    fade.CustomUpdate(0.5f);
    // A fade under way keeps its pace and takes the new callback beside its own. At the fast rate
    // of 1 per second, 0.5 + 0.5 reaches the full fade, and then both a and b are called.
    fade.BeginLongFade(Noting("b"));
    EXPECT_EQ(overlay.Alpha(), 0.5f);
    fade.CustomUpdate(0.5f);
    EXPECT_TRUE(fade.IsFaded());

    // The screen is already dark, but this callback has not been called yet when FinishLongFade
    // turns the fade round, so it is dropped.
    fade.BeginFastFade(Noting("dropped"));
    fade.FinishLongFade({this, [&] { fade.BeginFastFade(Noting("c"), true); }});
    // The long way back takes 3 seconds: 0.75 of them leave an alpha of 1 - 0.75 / 3 = 0.75, and
    // the other 2.25 bring it to 0 and start the callback.
    fade.CustomUpdate(0.75f);
    EXPECT_EQ(overlay.Alpha(), 0.75f);
    fade.CustomUpdate(2.25f);
    EXPECT_EQ(notes, "ab");
    // The fade begun inside the callback waits for the next update. Its second argument lets it
    // complete there even though no time passes.
    fade.CustomUpdate(0);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(overlay.Alpha(), 1);
}

TEST_F(FrameServicesTest, APooledObjectGoesBackOneFrameAfterItsTime)
{
    resources.Override("Spark.json", R"({"DespawnByTimeComponent": {"seconds": 0.99}})");
    Engine& engine = client.GetEngine();
    engine.Pools().Declare(std::vector<std::string>{"Spark"});
    GameObject& parent = engine.CreateObject("Parent");
    parent.SetPosition({5, 0, 0});
    PoolWrapper pools(engine);
    EXPECT_EQ(pools.Spawn("Unknown"), nullptr);

    // The position is given in world space: under a parent at x = 5, x = 1 becomes a local x of
    // -4.
    GameObject& spark = *pools.Spawn("Spark", {1, 2, 3}, &parent);
    EXPECT_EQ(spark.LocalPosition(), Vector3(-4, 2, 3));
    spark.RequireComponent<DespawnByTimeComponent>().ForceDespawn();
    // A second request before the frame ends must not put the object back twice, or the pool could
    // hand it to two callers.
    spark.RequireComponent<DespawnByTimeComponent>().ForceDespawn();
    RunFrames(1);
    EXPECT_FALSE(spark.IsActiveSelf());

    // The same object comes out again, and its time starts anew: it is still active after 30
    // frames and goes back in the 31st.
    ASSERT_EQ(pools.Spawn("Spark"), &spark);
    RunFrames(30);
    EXPECT_TRUE(spark.IsActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(spark.IsActiveSelf());
}

TEST_F(FrameServicesTest, TheBuildInformationReachesThoseWhoAskEarlyOrLate)
{
    auto& provider = container.Create<PlayerSettingsDataProvider>();
    const Action<const PlayerSettingsData&> note{this,
                                                 [&](const PlayerSettingsData& data) { notes += data.ProductName; }};
    provider.Load();
    // The data is not there yet in the frame of Load, so this action is kept and called within the
    // next frame. The later request is answered at once, which gives the name twice.
    provider.GetPlayerSettings(note);
    EXPECT_EQ(notes, "");
    RunFrames(1);
    provider.GetPlayerSettings(note);
    EXPECT_EQ(notes, "VexmoorVexmoor");
}

TEST_F(FrameServicesTest, AViewFilterChangesWhatItCanRead)
{
    // Both presets have index 0, and the first is the one that counts. Its fog colour cannot be
    // read, so the fog keeps the default colour of Air, while the fields that can be read are
    // applied.
    resources.Override("Filters.json", R"([{"PresetIndex": 0, "FogMode": "Exponential", "FogEndDistance": 90,
        "FogColor": "no colour", "LightColor": "#ffffff", "SkyboxColor": "#000000"}, {"PresetIndex": 0}])");
    container.Bind<IViewFilterDataProvider, ViewFilterDataProvider>();
    auto& presets = client.Get<IViewFilterDataProvider>();
    EXPECT_THAT([&] { presets.GetAllData(); }, ThrowsMessage<std::logic_error>("Error. Data not loaded."));
    presets.LoadData("Filters");
    EXPECT_THAT([&] { presets.GetFilterData(3); }, ThrowsMessage<std::out_of_range>(HasSubstr("no data for index: 3")));

    container.Create<ViewFilterSettingsSetter>().Initialize();
    const Air& air = Atmosphere::Of(client.GetEngine()).Settings;
    EXPECT_EQ(air.FogMode, EFogMode::Exponential);
    EXPECT_EQ(air.FogEnd, 90);
    EXPECT_EQ(air.SkyColor, Color::Black());
    EXPECT_EQ(air.FogColor, Air().FogColor);
}

} // namespace
} // namespace vexmoor
