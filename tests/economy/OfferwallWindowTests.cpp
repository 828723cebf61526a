/*
 * Tests the offerwall's parts on screen: the offer window, the offer buttons and the panel's
 * animation. The controllers are bound to small views that write down what they are told, so the
 * checks cover both the messages and their order. The translator returns keys instead of real
 * wording, which keeps the expected texts independent of the translations. The animation is
 * sampled by running time and reading the panel's scale and colour.
 */
#include "economy/award/IconsDataProvider.h"
#include "economy/offerwall/OfferwallInfoControllers.h"
#include "economy/offerwall/OfferwallPanelAnimation.h"
#include "economy/offerwall/OfferwallWindowController.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/audio/IAudioController.h"
#include "frame/binder/View.h"
#include "hud/HudTest.h"
#include "services/translator/ITranslator.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

using testing::ElementsAre;

/// Gives each key back in brackets, with the places for values kept.
struct KeyTranslator final : ITranslator
{
    ELanguage CurrentLanguage() const override { return Language; }
    void Initialize() override {}
    void SetLanguage(ELanguage language) override
    {
        // Set before the event is raised, so that listeners asking for their texts again get them
        // in the new language.
        Language = language;
        OnLanguageChange();
    }
    std::string Get(std::string_view key) const override
    {
        // The first two letters of the language's name go in front of the key, so a text shows
        // which language it was asked in: [EnOFFERWALL_BUTTON]. Keys that begin with
        // OFFERWALL_WINDOW also get a {0}, which the offer window fills with the title or the
        // prize.
        return fmt::format("[{}{}]", EnumName(Language).substr(0, 2), key) +
               (key.find("OFFERWALL_WINDOW") == 0 ? " {0}" : "");
    }
    void Dispose() override {}

    ELanguage Language = ELanguage::English;
};

/// The shipped pictures over the armory's HUD.
class OfferwallWindowTest : public HudTest
{
protected:
    KeyTranslator translator;
    IconsDataProvider icons{container.Resolve<IEngineResourceProvider>()};
};

TEST_F(OfferwallWindowTest, TheOfferWindowNamesTheGameAndThePrizeAndAnyCloseIsARefusal)
{
    struct Window final : View<EOfferwallWindowLogicUnit>
    {
        void BinderInitialize() override
        {
            _binder.AddListenerObject(EOfferwallWindowLogicUnit::Show, [this](const OfferwallWindowData& data) {
                Lines.push_back(data.Title + " | " + data.Caption + " | " + data.ButtonText);
                Currency = data.CurrencyIcon;
            });
            _binder.AddListenerObject(EOfferwallWindowLogicUnit::Close, [this] { Lines.emplace_back("closed"); });
        }
        // Raises the event that a real button in the view would raise.
        void Press(EOfferwallWindowLogicUnit button) { _binder.InvokeEvent(button); }

        std::vector<std::string> Lines;
        const Texture* Currency = nullptr;
    };
    Window& view = engine.CreateObject("OfferWindow").AddComponent<Window>();
    OfferwallWindowController offers(icons, translator, container.Resolve<IAudioController>());
    BinderExtension::Bind(offers, view);
    std::vector<bool> answers;
    const OfferItemData offer{.Prize = 500, .CurrencyType = ECurrencyType::Soft, .Title = "Tanks"};

    offers.Show(offer, {this, [&](bool accepted) { answers.push_back(accepted); }});
    // Select answers true and closes the window by itself, which gives the first "closed" line
    // without a call to Close.
    view.Press(EOfferwallWindowLogicUnit::ButtonSelectPress);
    offers.Show(offer, {this, [&](bool accepted) { answers.push_back(accepted); }});
    // Closing without a choice answers false. The second Close still tells the view to close,
    // hence the last "closed" line, but gives no further answer, so there are two answers for
    // three closings.
    offers.Close();
    offers.Close();
    EXPECT_THAT(view.Lines, ElementsAre("[EnOFFERWALL_WINDOW_TITLE] <color=yellow>Tanks</color> | "
                                        "[EnOFFERWALL_WINDOW_CAPTION] <color=yellow>500</color> | "
                                        "[EnOFFERWALL_WINDOW_BUTTON] <color=yellow>500</color>",
                                        "closed", testing::_, "closed", "closed"));
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(view.Currency, icons.GetCurrencySprite(ECurrencyType::Soft));
}

TEST_F(OfferwallWindowTest, AnOfferButtonShowsOnceUntilTheOfferwallLetsItAgain)
{
    struct Button final : View<EOfferwallInfoLogicUnit>
    {
        void BinderInitialize() override
        {
            using enum EOfferwallInfoLogicUnit;
            _binder.AddListenerObject(Show, [this] { Lines.emplace_back("show"); });
            _binder.AddListenerObject(Hide, [this] { Lines.emplace_back("hide"); });
            _binder.AddListenerObject(SetMessage, [this](const std::string& text) { Lines.push_back(text); });
            // Notes only that a coin was set and when; which picture it is does not matter to this
            // test.
            _binder.AddListenerObject(SetCurrency, [this](const Texture*) { Lines.emplace_back("coin"); });
        }

        std::vector<std::string> Lines;
    };
    Button& lobbyView = engine.CreateObject("LobbyOffer").AddComponent<Button>();
    Button& gameView = engine.CreateObject("GameOffer").AddComponent<Button>();
    // The lobby's button has a text and a coin to fill in before it shows, so it needs the
    // translator and the icons. The game's button only shows and hides.
    OfferwallInfoControllerLobby lobby(translator, icons);
    OfferwallInfoControllerGame game;
    BinderExtension::Bind(lobby, lobbyView);
    BinderExtension::Bind(game, gameView);
    const OfferItemData offer{.CurrencyType = ECurrencyType::Soft};

    for (IOfferwallInfoController* button : std::initializer_list<IOfferwallInfoController*>{&lobby, &game})
    {
        // The second call adds nothing because the button is already up. After hiding it shows
        // again, with its text and coin sent anew. SetIsShowOfferwall(false) sends nothing to the
        // view, and neither does the call after it.
        button->ShowButton(offer);
        button->ShowButton(offer);
        button->HideButton();
        button->ShowButton(offer);
        button->SetIsShowOfferwall(false);
        button->ShowButton(offer);
    }
    // The lobby's button sends its text again, without a new coin or show. The game's button has
    // no text, so its lines stay as they were.
    translator.SetLanguage(ELanguage::Russian);
    EXPECT_THAT(lobbyView.Lines, ElementsAre("[EnOFFERWALL_BUTTON]", "coin", "show", "hide", "[EnOFFERWALL_BUTTON]",
                                             "coin", "show", "[RuOFFERWALL_BUTTON]"));
    EXPECT_THAT(gameView.Lines, ElementsAre("show", "hide", "show"));
    // The controller listens to the fixture's translator, which outlives it, so it is disposed of
    // while both still exist.
    lobby.Dispose();
}

TEST_F(OfferwallWindowTest, AnOfferPanelWobblesDyingAwayThenFlashesRedAndStopsPlain)
{
    // The wobble starts 15% too large and ends less than 0.0011 from plain size, under a hundredth
    // of where it began.
    EXPECT_FLOAT_EQ(OfferwallPanelAnimation::WobbleScale(0), 1.15f);
    EXPECT_LT(std::abs(OfferwallPanelAnimation::WobbleScale(1) - 1), 0.0011f);

    // Both paths are ".", the panel itself, so scale and colour can be read from this one object.
    GameObject& panel =
        Instantiate(R"({"Image": {}, "OfferwallPanelAnimation": {"renderer": ".", "scaleTarget": "."}})");
    auto& animation = panel.RequireComponent<OfferwallPanelAnimation>();
    const auto& image = panel.RequireComponent<ui::Image>();
    animation.Play();
    // The samples fall at about 0.1, 1.6, 4.2, 5.2 and 7.8 seconds after Play: wobbling, plain,
    // flashing, plain, wobbling again. A change to the animation's timing means working these
    // steps out anew.
    RunSeconds(0.1f);
    EXPECT_NE(panel.LocalScale().x, 1);
    RunSeconds(1.5f);
    // An exact 1 is expected, so the scale has to be set back at the end and not left at the last
    // small swing.
    EXPECT_EQ(panel.LocalScale().x, 1) << "the wobble is over";
    EXPECT_EQ(image.GetColor(), Color::White());
    RunSeconds(2.6f);
    // Compares channels instead of a fixed colour, because the shade depends on the moment of the
    // flash.
    EXPECT_GT(image.GetColor().R, image.GetColor().G) << "flashing red";
    RunSeconds(1);
    EXPECT_EQ(image.GetColor(), Color::White());
    RunSeconds(2.6f);
    EXPECT_NE(panel.LocalScale().x, 1) << "and again";
    // Stopped in the middle of a wobble, so the plain scale one frame later comes from stopping
    // and not from the wobble running out.
    animation.Stop();
    RunFrames(1);
    EXPECT_EQ(panel.LocalScale().x, 1);
    EXPECT_EQ(image.GetColor(), Color::White());
}

} // namespace

} // namespace vexmoor
