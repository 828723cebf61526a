/*
 * Checks the players' table and the tabs beside it through the texts, colours and pages a user
 * would see. The open and close buttons only ask for a window step, which the test's recorder
 * keeps; showing and closing the table is then done by the test, as the owner of the windows would
 * do it. Rows are read back as short strings, so order, scores and the highlight are compared at
 * once.
 */
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "engine/scene/ObjectPools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/IAudioController.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/HudTest.h"
#include "hud/playerstable/PlayersTableController.h"
#include "hud/playerstable/PlayersTableControllerView.h"
#include "hud/tabs/TabMenuController.h"
#include "hud/tabs/TabMenuControllerView.h"

#include <gmock/gmock.h>

namespace vexmoor
{

namespace
{

using testing::ElementsAre;

// windows is declared before table, which is built with a reference to it and reports its steps
// there.
class PlayersTableTest : public HudTest
{
protected:
    PlayersTableTest()
    {
        const std::string pools[] = {"Ui/Battle/PlayersTableRow"};
        engine.Pools().Declare(pools);
        Join<PlayersTableControllerView>(table);
        Join<TabMenuControllerView>(tabs);
    }
    ~PlayersTableTest() override
    {
        // Runs ahead of the members' destruction, so table and tabs still exist while the view
        // they are joined to goes.
        view.Destroy();
        RunFrames(1);
    }

    // Without a character a new one joins the battle; with one, that character's score is
    // overwritten. This lets the player be scored in the same way as the others.
    IPlayer& Scored(int kills, int deaths, int assists, IPlayer* character = nullptr)
    {
        IPlayer& scored = character ? *character : AddPlayer({0, 0, 5}, false);
        scored.StatisticContainer().SetKills(kills);
        scored.StatisticContainer().SetDeaths(deaths);
        scored.StatisticContainer().SetAssists(assists);
        return scored;
    }
    /// Each row as "nickname kills deaths assists", top first, with a star on the yellow one.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (const GameObject* row : fingers.Find("Pages/Players/List/Rows").Children())
        {
            // Rows come from a pool, so the list can also hold inactive ones that belong to nobody
            // at the moment.
            if (!row->IsActiveInHierarchy())
                continue;
            std::string line;
            for (const char* cell : {"Name", "Kills", "Deaths", "Assists"})
                line += (line.empty() ? "" : " ") +
                        row->Find(std::string(cell) + "/Text")->RequireComponent<ui::Text>().GetText();
            // Yellow has next to no blue in it, which sets the player's row apart without naming
            // the exact colour.
            if (row->Find("Name")->RequireComponent<ui::Image>().GetColor().B < 0.1f)
                line += " *";
            rows.push_back(line);
        }
        return rows;
    }

    // The table's template is told the name of its open button, so the button must be a part of
    // the same view.
    GameObject& view = Instantiate(R"({"Canvas": {}, "children": [
        {"name": "Open", "Rect": {"at": "top-left", "size": 80, "pos": [60, -60]}, "Image": {}, "Button": {}},
        {"extends": "Ui/Battle/PlayersTable", "with": {"openButton": "Open"}}]})");
    WindowSteps windows;
    PlayersTableController table{container.Resolve<ICharactersStorage>(), container.Resolve<IPoolWrapper>(), windows,
                                 container.Resolve<IAudioController>()};
    TabMenuController tabs;
};

TEST_F(PlayersTableTest, TheBestComeFirstAndThePlayerStandsOut)
{
    const std::string me = player.Nickname();
    // The player is scored first but ranks fourth, so the order of joining cannot pass for the
    // right one. Four share two kills; among them more assists and fewer deaths stand higher.
    Scored(2, 1, 0, &player);
    Scored(2, 0, 1);
    IPlayer& leaver = Scored(0, 0, 0);
    Scored(2, 0, 3);
    Scored(2, 0, 1);
    fingers.Tap("Open");
    EXPECT_EQ(windows.Steps, std::vector{EGameWindowType::PlayersTableWindow});
    table.Show();
    RunFrames(1);
    // The name is read while the leaver is still in the battle. The other characters carry the
    // same nickname, so one string serves for all their rows.
    const std::string other = leaver.Nickname();
    EXPECT_THAT(Rows(),
                ElementsAre(other + " 2 0 3", other + " 2 0 1", other + " 2 0 1", me + " 2 1 0 *", other + " 0 0 0"));
    EXPECT_EQ(TextOf("Pages/Players/Count"), "Number of players: 5");

    // Nothing tells the table to refresh: it has to notice the removal by itself, in both the rows
    // and the count, within a frame.
    container.Resolve<ICharactersStorage>().RemoveCharacter(&leaver);
    RunFrames(1);
    EXPECT_EQ(Rows().size(), 4u) << "a leaver goes at once";
    EXPECT_EQ(TextOf("Pages/Players/Count"), "Number of players: 4");

    fingers.Tap("PlayersTable/Window/Frame/Close");
    EXPECT_EQ(windows.Steps.back(), EGameWindowType::NothingWindow);
    // The tap above has only recorded the wish to close, so the window stays until this call.
    table.Close();
    RunFrames(1);
    EXPECT_FALSE(fingers.IsShown("PlayersTable/Window"));
}

TEST_F(PlayersTableTest, ATabShowsItsPageAndTellsEachSubscriberOnce)
{
    // Outlived by tabs, which belongs to the fixture, so the handler that writes here is
    // unsubscribed before the test ends.
    std::vector<EGameTabType> opened;
    const Action<EGameTabType> refresh{this, [&](EGameTabType tab) { opened.push_back(tab); }};
    tabs.SubscribeOnChangeTab(refresh);
    // The second subscription of the same action must not add a second call; otherwise the list
    // below would hold six entries and not three.
    tabs.SubscribeOnChangeTab(refresh);
    table.Show();
    RunFrames(1);

    fingers.Tap("Tabs/Bots");
    // Pressing the tab that is already open is still reported, which gives the second Bots entry.
    fingers.Tap("Tabs/Bots");
    EXPECT_TRUE(fingers.IsShown("Pages/Bots"));
    EXPECT_FALSE(fingers.IsShown("Pages/Players"));
    EXPECT_FALSE(fingers.IsShown("Pages/Network"));
    // Opening a tab from code tells the subscribers just as a press does.
    tabs.OpenTab(EGameTabType::PlayersTableTab);
    RunFrames(1);
    EXPECT_TRUE(fingers.IsShown("Pages/Players"));
    EXPECT_THAT(opened, ElementsAre(EGameTabType::BotManagerUiTab, EGameTabType::BotManagerUiTab,
                                    EGameTabType::PlayersTableTab));

    tabs.UnSubscribeOnChangeTab(refresh);
    fingers.Tap("Tabs/Network");
    // The page still changes with the tap, but the list stays at three entries.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(fingers.IsShown("Pages/Network"));
}

} // namespace

} // namespace vexmoor
