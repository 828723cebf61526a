/*
 * Plays one rating for each of several star counts and checks what RateMeWindowState does with it.
 * The fakes keep the callbacks that the state hands over, and the test calls them in the player's
 * place, stars first and then the closing of the message. A high rating opens the store link and
 * leaves the window at once; a low one thanks the player and leaves after the message is closed.
 * The analytics fake notes both the showing and the stars.
 */
#include "economy/rateme/IRateMeWindow.h"
#include "frame/messagebox/IMessageBox.h"
#include "hub/windows/BaseWindowStates.h"
#include "services/translator/ITranslator.h"
#include "support/NullAnalytics.h"
#include "support/RecordedLinks.h"
#include "support/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct StarsWindow final : IRateMeWindowController, Tracked
{
    void Show() override {}
    void Close() override {}
    void SetOnClose(Action<> onClose) override { OnClose = std::move(onClose); }
    // The callback is kept and not called, so the rating comes when the test decides. Before the
    // state has set it there is nothing to call.
    void SetOnStars(Action<int> onStars) override { OnStars = std::move(onStars); }

    Action<> OnClose;
    Action<int> OnStars;
};

struct HeldMessages final : IMessageBox, Tracked
{
    void ShowMessage(std::string caption, std::string message, Action<> onClose, std::string button) override
    {
        // Caption, text and button are joined into one string, so a single comparison covers all
        // three and their order.
        Shown.push_back(fmt::format("{} / {} / {}", caption, message, button));
        // The message counts as open until the test calls this, which allows a look at the machine
        // in between.
        OnClose = std::move(onClose);
    }
    void ShowRequestMessage(std::string, std::string, Action<bool>, std::string, std::string) override {}
    void Close() override {}

    std::vector<std::string> Shown;
    Action<> OnClose;
};

/// Shows the keys themselves.
struct KeyTranslator final : ITranslator
{
    ELanguage CurrentLanguage() const override { return ELanguage::English; }
    void Initialize() override {}
    void SetLanguage(ELanguage) override {}
    // Returning the key makes the expected messages independent of any language table.
    std::string Get(std::string_view key) const override { return std::string(key); }
    void Dispose() override {}
};

struct RatedStars final : NullAnalytics
{
    void RateUsShow() override { Events.push_back("show"); }
    void RateUsStars(int stars) override { Events.push_back(fmt::format("stars {}", stars)); }

    std::vector<std::string> Events;
};

/// Two states, so that the test sees the rate-me window left.
class RateMeMachine final : public AbstractControllerFSM<EBaseWindowType>
{
public:
    // The tested state is held by reference and must outlive the machine. Both states are added
    // before the machine is started, and the menu is the start, so that entering the rate-me
    // window is a real switch.
    RateMeMachine(IStateFSM<EBaseWindowType>& rateMe)
    {
        AddState(EBaseWindowType::MainMenu, _menu);
        AddState(EBaseWindowType::RateMeWindow, rateMe);
        InitializeStates();
        Start(EBaseWindowType::MainMenu);
    }

private:
    struct Idle final : IStateFSM<EBaseWindowType>
    {
        void Initialize(IControllerFSM<EBaseWindowType>&) override {}
        void OnEnter(EBaseWindowType) override {}
        void OnExit(EBaseWindowType) override {}
    } _menu;
};

TEST(RateMeState, FourStarsAndUpGoToTheStoreWhileThreeAndFewerAreThanked)
{
    CapturedLog log;
    // The values lie on both sides of the border, with 3 and 4 right next to it and 1 and 5 at the
    // ends.
    for (const int stars : {1, 3, 4, 5})
    {
        StarsWindow window;
        HeldMessages messages;
        KeyTranslator translator;
        RatedStars analytics;
        RecordedLinks links;
        RateMeWindowState state(window, messages, translator, analytics, links);
        RateMeMachine machine(state);
        // Entering the state reports the showing and hands the callbacks to the window, so this
        // has to come before the stars are given.
        machine.Switch(EBaseWindowType::RateMeWindow);

        window.OnStars(stars);
        EXPECT_THAT(analytics.Events, ElementsAre("show", fmt::format("stars {}", stars))) << stars;
        if (stars > 3)
        {
            EXPECT_THAT(links.Opened, ElementsAre("market://details?id=ridgefall.arena.mobile")) << stars;
            EXPECT_THAT(messages.Shown, IsEmpty()) << stars;
        }
        else
        {
            EXPECT_THAT(links.Opened, IsEmpty()) << stars;
            EXPECT_THAT(messages.Shown, ElementsAre("THANK_YOU / THANK_YOU_FEEDBACK / OK")) << stars;
            EXPECT_EQ(machine.CurrentState(), EBaseWindowType::RateMeWindow) << "The thanks are read first.";
            // Closing the thanks is what leaves the window for a low rating. The check below then
            // holds for both branches.
            messages.OnClose();
        }
        EXPECT_EQ(machine.CurrentState(), EBaseWindowType::MainMenu) << stars;
        log.Take("Change state FSM");
    }
}

} // namespace
} // namespace vexmoor
