/*
 * Plays the lobby's economy by touch on a full game client: a product paid for by a video, the
 * layout of the bank's shelf, the award of a daily task and the rewards of the leagues. The tests
 * share one fixture, and Enter must run before its other helpers, because they reach the game
 * through the client that it sets. Where something has to last, the test restarts the client and
 * looks again through the new lobby.
 */
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksProgressStorage.h"
#include "engine/outside/AdCardView.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "services/ads/IAds.h"
#include "support/Fingers.h"
#include "support/game/GameClient.h"
#include "support/game/GameTest.h"

#include <algorithm>
#include <ranges>

namespace vexmoor
{
namespace
{

class LobbyEconomyTest : public GameTest
{
protected:
    void WaitForAnAd()
    {
        // A failed ASSERT returns from this helper alone, so the test that called it still runs on
        // and may report further failures.
        ASSERT_TRUE(
            RunUntil([this] { return client->IsIn(ESceneType::Lobby) && client->Get<IAds>().IsReadyRewarded(); }));
    }
    /// By the shop's tab, and from the skins to the bank when the first-tab test opens the skins.
    void OpenBank()
    {
        client->Touch().Tap("TabShop");
        if (client->Get<IWindowFSM<ELobbyWindowType>>().CurrentState() == ELobbyWindowType::ShopSkins)
            client->Touch().Tap("ShopSkins/OpenBank");
        ASSERT_EQ(client->Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::ShopBank);
    }
    // The product is the row's index from 0 and is not checked. The button is looked up on each
    // call, so a call after a restart finds the one in the new lobby.
    GameObject& Buy(size_t product)
    {
        return *client->Touch().Find("ShopBank/Products/Rows").Children()[product]->Find("Buy");
    }

    void Enter()
    {
        EmptyScene(ESceneType::Base);
        client = &AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby});
        WaitForAnAd();
    }
    int Soft() const { return client->Get<ICurrencyStorage<ECurrencyType>>().GetCurrency(ECurrencyType::Soft); }

    // Null until Enter has run.
    GameClient* client = nullptr;
};

TEST_F(LobbyEconomyTest, AVideoProductBoughtInTheLobbyRestsAcrossARestart)
{
    Enter();
    OpenBank();
    auto& wallet = client->Get<ICurrencyStorage<ECurrencyType>>();
    const int before = wallet.GetCurrency(ECurrencyType::Soft);

    client->Touch().Tap(Buy(0));
    // The extra 0.2 seconds carry the clock past the end of the rewarded video before its close
    // button is tapped.
    RunSeconds(AdCardView::RewardedSeconds + 0.2f);
    client->Touch().Tap("CloseAd");
    RunSeconds(0.2f);
    client->Touch().Tap("ItemAward/Select");
    EXPECT_GT(wallet.GetCurrency(ECurrencyType::Soft), before);
    RunFrames(1);
    EXPECT_FALSE(client->Touch().CanPress(Buy(0)));
    client->SaveScreenshot("Lobby/BankResting");

    client->Restart();
    WaitForAnAd();
    OpenBank();
    EXPECT_FALSE(client->Touch().CanPress(Buy(0)));
    // The second lot can still be pressed, so the first one rests by itself and not because the
    // whole bank is disabled.
    EXPECT_TRUE(client->Touch().CanPress(Buy(1)));
}

TEST_F(LobbyEconomyTest, TheBanksFewLotsStandInTheMiddleOfTheirShelf)
{
    Enter();
    OpenBank();
    RunFrames(3);
    // The object's outermost x values on the screen, left and then right, taken from all its
    // corners so that their order does not matter.
    const auto across = [](GameObject& object) {
        const auto corners = ui::Rect::Of(object).ScreenCorners();
        const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vector2::x));
        return std::pair{left, right};
    };
    const auto lots = client->Touch().Find("ShopBank/Products/Rows").Children();
    ASSERT_EQ(lots.size(), 3u);
    const auto [shelfLeft, shelfRight] = across(client->Touch().Find("ShopBank/Products"));
    // With a shelf from 100 to 700 and lots from 160 to 640, both sides have 60 to spare. More
    // than 20 shows that the lots do not fill the shelf, and the tolerance of 2 allows for
    // rounding.
    const float spareOnTheLeft = across(*lots.front()).first - shelfLeft;
    const float spareOnTheRight = shelfRight - across(*lots.back()).second;
    EXPECT_GT(spareOnTheLeft, 20);
    EXPECT_NEAR(spareOnTheLeft, spareOnTheRight, 2);
}

TEST_F(LobbyEconomyTest, AFinishedDailyTaskIsTakenFromTheLobbysPanel)
{
    Enter();
    auto& slots = client->Get<IDailyTasksProgressStorage>();
    const DailyTaskData& first =
        client->Get<IDailyTasksDataProvider>().GetDailyTaskById(slots.GetDailyTaskProgressDataByRank(1)->TaskId);
    // A copy, because the reward is read again after the restart, when a reference into the
    // provider's data may no longer hold.
    const DailyTaskData task = first;
    // As a battle would finish it; the panel shows it when the lobby opens again.
    slots.AddProgress(task.TaskType, task.Value);
    // The progress must be saved before the restart, since the new lobby's panel is what the test
    // looks at.
    slots.SaveTasks();
    client->Restart();
    WaitForAnAd();
    RunFrames(2);
    GameObject& action = *client->Touch().Find("DailyTasks/Tasks").Children()[0]->Find("Content/Action");
    EXPECT_EQ(action.Find("Label")->RequireComponent<ui::Text>().GetText(), "Take");

    const int before = Soft();
    client->Touch().Tap(action);
    client->SaveScreenshot("Lobby/TaskAward");
    client->Touch().Tap("ItemAward/Select");
    EXPECT_EQ(Soft(), before + task.RewardValue);
    EXPECT_FALSE(client->Touch().IsShown(action));
}

TEST_F(LobbyEconomyTest, TheLeaguesOpenFromTheMenuAndPayTheirRewardOnce)
{
    Enter();
    client->Get<SharedData>().PlayerDangerPublic = 1160;
    client->Get<SharedData>().Save();
    const auto openLeagues = [&] {
        client->Restart();
        WaitForAnAd();
        client->Touch().Tap("MainMenu/Rank");
        RunSeconds(0.5f);
        EXPECT_EQ(client->Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::RankWindow);
    };
    openLeagues();
    client->SaveScreenshot("Lobby/Leagues");

    // Bronze, silver and gold at once.
    const int before = Soft();
    client->Touch().Tap("RankWindow/Reward");
    client->Touch().Tap("ItemAward/Select");
    EXPECT_EQ(Soft(), before + 100 + 300 + 600);
    EXPECT_FALSE(client->Touch().IsShown("RankWindow/Reward"));
    client->Touch().Tap("RankWindow/Close");
    EXPECT_EQ(client->Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::MainMenu);

    openLeagues();
    EXPECT_FALSE(client->Touch().IsShown("RankWindow/Reward"));
    // The three rewards add up to 1000. The same sum after a second restart shows that both the
    // money and the mark of the reward being taken were kept.
    EXPECT_EQ(Soft(), before + 1000);
}

} // namespace
} // namespace vexmoor
