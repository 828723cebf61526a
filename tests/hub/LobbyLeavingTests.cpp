#include "frame/config/IConfigsProvider.h"
#include "hub/lobbywindows/LobbyBuilders.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "hub/menu/MainMenu.h"
#include "hub/settings/SettingsServerController.h"
#include "network/connection/AutoConnector.h"
#include "network/connection/INetworkConnector.h"
#include "services/ads/IAds.h"
#include "support/game/GameClient.h"
#include "support/game/GameTest.h"

#include <limits>

namespace vexmoor
{
namespace
{

/// Keeps the one callback that the application's observer of lost links would call.
class HeldDisconnects final : public INetworkDiconnectObserver
{
public:
    void SetMaxPingForDisconnect(int, float) override {}
    void SetDisconnectBackgroundTimeout(float timeout) override { Timeouts.push_back(timeout); }
    void SetDisconnectByPingEnable(bool) override {}
    void SetDisconnectCallback(Action<> onDisconnect) override { OnDisconnect = std::move(onDisconnect); }
    void Dispose() override {}

    Action<> OnDisconnect;
    std::vector<float> Timeouts;
};

/// Keeps the listeners that the application's ads tell of each ad shown, as they do for as long as the game runs.
class HeldAds final : public IAds
{
public:
    bool IsShowing() const override { return false; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() override { return false; }
    void Initialize(EAdsType, const std::string&) override {}
    void SetOnShowAd(Action<bool> listener) override { Listeners.push_back(std::move(listener)); }
    void ShowInterstitial(Action<EShowResult>) override {}
    void ShowRewarded(Action<EShowResult>) override {}
    void Dispose() override {}

    std::vector<Action<bool>> Listeners;
};

using LobbyLeavingTest = GameTest;

/// Between a lobby's disposal and the end of its scene, what it left with the application's services must not run
/// on it: not its reply to a lost link, and not its listener of the ads.
TEST_F(LobbyLeavingTest, ADisposedLobbyNeitherReconnectsOnALostLinkNorFollowsTheAds)
{
    EmptyScene(ESceneType::Base);
    GameClient& anna = AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby});
    auto& connector = anna.Get<INetworkConnector>();
    ASSERT_TRUE(RunUntil([&] { return connector.JoinedInLobby(); }, 30));
    auto& windows = anna.Get<IWindowFSM<ELobbyWindowType>>();
    windows.Advance(ELobbyWindowType::RoomSelectorWindow);

    HeldDisconnects disconnects;
    HeldAds ads;
    NetworkUiLobbyBuilder builder(anna.Get<IConfigsProvider<EConfigProperty>>(), disconnects, connector,
                                  anna.Get<IAutoConnector>(), ads, anna.Get<ISettingsServerController>(),
                                  anna.Get<IMainMenuController>(), windows);
    builder.Build();
    ASSERT_TRUE(disconnects.OnDisconnect);
    ASSERT_EQ(ads.Listeners.size(), 1u);
    const size_t timeouts = disconnects.Timeouts.size();

    builder.Dispose();
    builder.Dispose();
    if (disconnects.OnDisconnect)
        disconnects.OnDisconnect();
    ads.Listeners[0](true);
    EXPECT_EQ(windows.CurrentState(), ELobbyWindowType::RoomSelectorWindow) << "The lobby went back to its menu.";
    EXPECT_EQ(disconnects.Timeouts.size(), timeouts) << "The lobby changed the background time-out.";

    // Undisposed, the same calls do both, and the battle button waits for the lobby to be joined again.
    NetworkUiLobbyBuilder live(anna.Get<IConfigsProvider<EConfigProperty>>(), disconnects, connector,
                               anna.Get<IAutoConnector>(), ads, anna.Get<ISettingsServerController>(),
                               anna.Get<IMainMenuController>(), windows);
    live.Build();
    disconnects.OnDisconnect();
    ads.Listeners.back()(true);
    EXPECT_EQ(windows.CurrentState(), ELobbyWindowType::MainMenu);
    EXPECT_EQ(disconnects.Timeouts.back(), std::numeric_limits<float>::max());
    EXPECT_FALSE(anna.Touch().CanPress("MainMenu/Battle"));
    EXPECT_TRUE(RunUntil([&] { return anna.Touch().CanPress("MainMenu/Battle"); }, 30));
    live.Dispose();
}

} // namespace
} // namespace vexmoor
