/*
 * Opens the bot tab on two clients and checks that the first to join, who is the master, can
 * change the number of bots, while the second finds the tab locked. Taps go through the touch
 * layer, and their effect is read both from the text on the tab and from each client's bot
 * manager.
 */
#include "bots/BotArena.h"
#include "bots/registry/IBotManager.h"
#include "bots/tab/BotManagerUiView.h"
#include "bots/tab/IBotManagerUi.h"
#include "engine/core/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

namespace
{

/// The tab lies in the service window, which this arena does not build: here it is shown by itself.
class BotTabTest : public BotArena
{
protected:
    static void OpenTab(GameClient& client)
    {
        Engine& engine = client.GetEngine();
        GameObject& tab = engine.Instantiate(
            client.Get<IEngineResourceProvider>().Library().Require<ObjectTemplate>("Ui/Battle/BotManagerTab"),
            engine.FindObject("WindowsCanvas"));
        // The view is bound before the two calls below, so that the lock and the count they bring
        // up to date have a view to appear in.
        BinderExtension::Bind(client.Get<IBotManagerUi>(), tab.RequireComponent<BotManagerUiView>());
        client.Get<IBotManagerUi>().Initialize();
        client.Get<IBotManagerUi>().UpdateNumberOfBots();
    }

    static std::string CountText(GameClient& client)
    {
        return client.Touch().Find("NumberOfBots").RequireComponent<ui::Text>().GetText();
    }
};

TEST_F(BotTabTest, OnlyTheMasterAddsAndRemovesBotsAndSeesHowManyThereAre)
{
    GameClient& anna = JoinArena();
    GameClient& boris = JoinArena();
    RunSeconds(1);
    OpenTab(anna);
    OpenTab(boris);
    // Taking the start from the manager keeps the later sums independent of the arena's size: from
    // 10 bots, AddTen must give 20 and RemoveOne 19.
    const int bots = anna.Get<IBotManager>().BotsCount();
    EXPECT_EQ(CountText(anna), fmt::format("Number of bots :{}", bots));
    EXPECT_FALSE(anna.Touch().IsShown("Locked"));

    EXPECT_TRUE(boris.Touch().IsShown("Locked"));
    EXPECT_FALSE(boris.Touch().CanPress("AddTen"));

    anna.Touch().Tap("AddTen");
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), bots + 10);
    EXPECT_EQ(CountText(anna), fmt::format("Number of bots :{}", bots + 10));
    anna.Touch().Tap("RemoveOne");
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), bots + 9);
    // Anna's own count changes with the tap, but Boris's follows over the network and needs this
    // wait.
    RunSeconds(1);
    EXPECT_EQ(boris.Get<IBotManager>().BotsCount(), bots + 9);

    anna.Touch().Tap("RemoveAll");
    EXPECT_EQ(CountText(anna), "Number of bots :0");
}

} // namespace

} // namespace vexmoor
