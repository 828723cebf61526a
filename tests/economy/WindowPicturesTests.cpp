/*
 * Opens the economy's windows one after another, saves a picture of each and expects the layout
 * check to find no faults. The whole round is repeated for four screens, two languages by two
 * sizes, each with a client of its own. Popups that are not window states are shown through their
 * own services and closed by hand.
 */
#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ISkins.h"
#include "economy/EconomyWindowsTest.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "frame/currency/ICurrencyStorage.h"
#include "services/translator/ITranslator.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

struct Screen
{
    // Ends the picture's file name and, with its dash replaced, names the test.
    const char* Name;
    Vector2 Size;
    ELanguage Language;
};

class WindowPicturesTest : public EconomyWindowsTest, public testing::WithParamInterface<Screen>
{
};

// Each window as a finger reaches it, in both languages, on a wide and on a square-ish screen: nothing may overflow,
// overlap or be too small to touch, and no translation key may show.
TEST_P(WindowPicturesTest, EveryWindowFitsAndIsTranslated)
{
    const Screen screen = GetParam();
    // Size and language have to be known when the client is made, so it is added here directly and
    // stored where Open will look for it.
    client = &AddClientIn(ESceneType::Base, {.ScreenSize = screen.Size, .Language = screen.Language});
    RunSeconds(0.5f);
    const auto check = [&](const std::string& window) {
        // Gives the window half a second to settle, so that neither the picture nor the check
        // catches it on its way in.
        RunSeconds(0.5f);
        client->SaveScreenshot(fmt::format("economy/{}-{}", window, screen.Name));
        EXPECT_THAT(LayoutFaults(client->GetEngine()), testing::IsEmpty()) << window;
    };
    // The daily tasks are on the base scene from the start and need no Open.
    check("DailyTasks");
    for (const auto window : {EBaseWindowType::ShopSkins, EBaseWindowType::ShopBank, EBaseWindowType::General,
                              EBaseWindowType::CrossPromoWindow, EBaseWindowType::RateMeWindow})
    {
        Open(window);
        check(EnumName(window));
    }
    // Leaves the rate-me window, the last of the loop, so that it does not lie under the popups.
    Open(EBaseWindowType::MainMenu);
    client->Get<IDailyTaskSkipMessage>().Show(ECurrencyType::Soft, 100, ECurrencyType::Soft, 1500, nullptr);
    check("DailyTaskSkip");
    client->Get<IDailyTaskSkipMessage>().Close();

    auto& award = client->Get<IItemAwardWindowController>();
    award.ShowCurrency(ECurrencyType::Soft, client->Get<ITranslator>().Get("REWARD"), "1 500", nullptr);
    check("AwardCoins");
    const ShopSkinData& pilot = client->Get<IShopSkinsDataProvider>().GetShopSkinDataByName("Pilot");
    award.ShowSkin(pilot.Icon, client->Get<ITranslator>().Get("SKIN_NAME_Pilot"), nullptr);
    check("AwardSkin");
    award.Close();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPicturesTest,
                         testing::Values(Screen{"en-16x9", {1280, 720}, ELanguage::English},
                                         Screen{"ru-16x9", {1280, 720}, ELanguage::Russian},
                                         Screen{"en-4x3", {960, 720}, ELanguage::English},
                                         Screen{"ru-4x3", {960, 720}, ELanguage::Russian}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // en-16x9 becomes en_16x9.
                             std::string name = info.param.Name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace vexmoor
