/*
 * Exercises the way from a client's start to the hub, with the saved record, title screens and
 * nickname form that belong to it. LoginTest empties the hub's scene, and LogIn runs the game
 * until a client gets there, so tests can time a login, restart a client on its saved data or
 * change that data in between.
 */
#include "app/login/LoginViews.h"
#include "app/login/NicknameValidator.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/storage/SettingsStore.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "services/translator/ITranslator.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using namespace std::chrono_literals;

class LoginTest : public GameTest
{
protected:
    LoginTest() { EmptyScene(ESceneType::Base); }

    /// Game seconds until the hub is reached.
    float LogIn(GameClient& client)
    {
        // An ASSERT needs a function that returns void, so a hub that is never reached is only
        // noted here and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return client.IsIn(ESceneType::Base); }, 30));
        return client.GetEngine().Time();
    }

    static ICurrencyStorage<ECurrencyType>& WalletOf(GameClient& client)
    {
        // The wallet is made here and loaded at once, so after a restart it shows what was stored.
        auto& wallet = client.Get<Container>().Create<CurrencyStorage>();
        wallet.Load();
        return wallet;
    }
};

TEST_F(LoginTest, AFirstStartChoosesARegionAndTheNextGoesStraightToIt)
{
    GameClient& client = AddClient({.Link = {.Delay = 100ms}});
    EXPECT_EQ(client.Get<SharedData>().PreferredRegion, RegionCode::none);
    EXPECT_FALSE(client.Touch().IsShown("Fps"));
    const float firstLogin = LogIn(client);

    // This has to be a copy: the restart below loads the record again, and the old values are
    // needed for comparison.
    const SharedData first = client.Get<SharedData>();
    EXPECT_NE(first.PreferredRegion, RegionCode::none);
    EXPECT_TRUE(client.Get<INetworkConnector>().JoinedInLobby());
    EXPECT_EQ(client.GetEngine().TargetFrameRate(), 60);

    client.Restart();
    EXPECT_EQ(client.Get<SharedData>().PlayerNickname, first.PlayerNickname);
    EXPECT_EQ(client.Get<SharedData>().PreferredRegion, first.PreferredRegion);
    // Six echoes of 200 ms each are saved.
    EXPECT_LT(LogIn(client), firstLogin - 1.1f);
}

TEST_F(LoginTest, ATamperedRecordResetsOnlyItself)
{
    GameClient& client = AddClientIn(ESceneType::Base);
    WalletOf(client).AddCurrency(ECurrencyType::Soft, 250);
    client.Get<SharedData>().Kills = 7;
    client.Get<SharedData>().Save();
    auto& store = client.GetEngine().Get<SettingsStore>();
    // The text stays valid JSON, so a load without any check would give 9 kills. The expected 0
    // shows that the change is noticed, while the wallet keeps its 250.
    store.SetString("SharedData", ReplaceAll(store.GetString("SharedData"), "\"Kills\":7", "\"Kills\":9"));

    client.Restart();
    EXPECT_EQ(client.Get<SharedData>().Kills, 0);
    EXPECT_EQ(WalletOf(client).GetCurrency(ECurrencyType::Soft), 250);
}

TEST_F(LoginTest, KeepsTryingUntilTheRelayCanBeReached)
{
    GameClient& client = AddClient({.Link = {.Cut = true}});
    RunSeconds(12);
    EXPECT_TRUE(client.IsIn(ESceneType::Login));
    // The running client gets its link back without a restart, so only its own repeated tries can
    // bring it to the hub.
    client.Link().Cut = false;
    LogIn(client);
}

TEST_F(LoginTest, TheTitleScreensFitEveryShapeInBothLanguages)
{
    // The shapes are 16:9, 4:3 and a wide 7:3. Each round adds a client of its own.
    for (const auto& [language, size] : {std::pair{ELanguage::English, Vector2(1280, 720)},
                                         {ELanguage::Russian, {1024, 768}},
                                         {ELanguage::Russian, {1680, 720}}})
    {
        GameClient& client = AddClient({.ScreenSize = size, .Language = language});
        const auto check = [&](const char* english, const char* russian) {
            EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty());
            EXPECT_EQ(client.Touch().Find("Activity").RequireComponent<ui::Text>().GetText(),
                      language == ELanguage::English ? english : russian);
        };
        // No frame has run yet, so the first text must be right as soon as the client is added.
        check("Connecting…", "Подключение…");
        client.Get<ISceneNavigation<ESceneType>>().LoadSceneAsync(ESceneType::Base);
        RunFrames(2);
        check("Loading…", "Загрузка…");
    }
}

TEST_F(LoginTest, ANicknameIsFourToTwelveLatinLettersAndDigits)
{
    auto& translator = AddClient().Get<ITranslator>();
    const std::string length = translator.Get("ERROR_NICKNAME_LENGTH");
    const std::string characters = translator.Get("ERROR_NICKNAME_CHARS");
    // The length is judged first: "a b" also has a forbidden space but gets the length error.
    // Letters are counted, not bytes: "Владимир" has 8 letters in 16 bytes of UTF-8, so it passes
    // the length and fails on its characters. A line feed at the end counts as a forbidden
    // character too.
    const std::pair<const char*, std::string> cases[] = {
        {"a b", length},           {"Ab12", ""},    {"ab cd", characters},    {"Abcdefghij12", ""},
        {"Abcdefghij123", length}, {"Яша", length}, {"Владимир", characters}, {"abcd\n", characters}};
    for (const auto& [nickname, expected] : cases)
    {
        // A valid name must also empty the error, which an untouched "stale" would reveal.
        std::string error = "stale";
        EXPECT_EQ(NicknameValidator(translator).Validate(nickname, error), expected.empty()) << nickname;
        EXPECT_EQ(error, expected) << nickname;
    }
}

TEST_F(LoginTest, TheNicknameFormPassesOnOnlyAValidName)
{
    // The entries of LoginControllerView name the children that take the part of the input, the
    // button and the error label.
    resources.Override("Form.json", R"({"extends": "Ui/Theme/Canvas",
        "LoginControllerView": {"nickname": "Input", "loginButton": "Button", "errorText": "Error"},
        "children": ["Ui/Theme/Input", {"extends": "Ui/Theme/Button", "Rect": {"at": "bottom"}},
                     {"name": "Error", "extends": "Ui/Theme/Label"}]})");
    GameClient& client = AddClientIn(ESceneType::Base);
    GameObject& form = client.GetEngine().Instantiate(resources.Require<ObjectTemplate>("Form"));
    StateController<ELoginState> state;
    NicknameValidator validator(client.Get<ITranslator>());
    LoginController login(state, validator);
    BinderExtension::Bind(login, form.RequireComponent<LoginControllerView>());
    std::string accepted;
    // Names are appended, so a wrongly accepted "no" would show up later as "noRanger".
    login.SetOnValidateNickname({this, [&](const std::string& nickname) { accepted += nickname; }});

    login.SetNicknameToView("no");
    client.Touch().Tap("Button");
    EXPECT_THAT(form.Find("Error")->RequireComponent<ui::Text>().GetText(), testing::HasSubstr("4 to 12"));
    client.Touch().Type("Input", "Ranger");
    client.Touch().Tap("Button");
    EXPECT_EQ(accepted, "Ranger");
    // The button follows the login state, even with a valid name in the input.
    state.Advance(ELoginState::Blocked);
    EXPECT_FALSE(client.Touch().CanPress("Button"));
}

} // namespace
} // namespace vexmoor
