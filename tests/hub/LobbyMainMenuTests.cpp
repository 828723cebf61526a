/*
 * Checks what the main menu's buttons lead to, without a client or a view. The builder under test
 * is given a menu that the test presses itself, together with windows and a match starter that
 * merely record what they are asked for. The modes are switched on before the builder's Build,
 * then a button is pressed and the two records are compared with what was expected.
 */
#include "frame/config/GameModeProvider.h"
#include "hub/lobbywindows/LobbyMainMenuBuilder.h"
#include "hub/start/IStartModeGameController.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The menu's buttons, pressed by the test rather than by a view.
class PressableMenu final : public IMainMenuController
{
public:
    void SubscribeButtons(EMainMenuButton button, const Action<>& callback) override
    {
        _buttons.Subscribe(button, callback);
    }
    void SetBattleButtonInteractable(bool) override {}
    void Show() override {}
    void Close() override {}
    void Dispose() override { _buttons.UnSubscribeAll(); }

    // Stands in for a finger: runs what was subscribed to the button through SubscribeButtons.
    void Press(EMainMenuButton button) { _buttons.Invoke(button); }

private:
    EventSubscriber<EMainMenuButton> _buttons;
};

// Records the windows asked for, in order. The last one counts as the current state, and an empty
// record means the main menu.
class AdvancedWindows final : public IWindowFSM<ELobbyWindowType>
{
public:
    ELobbyWindowType CurrentState() const override
    {
        return Advanced.empty() ? ELobbyWindowType::MainMenu : Advanced.back();
    }
    void Initialize(ELobbyWindowType) override {}
    void Advance(ELobbyWindowType windowType) override { Advanced.push_back(windowType); }
    void Dispose() override {}

    std::vector<ELobbyWindowType> Advanced;
};

class StartedMatches final : public IStartModeGameController
{
public:
    void StartGame(EGameMode mode) override { Started.push_back(mode); }

    std::vector<EGameMode> Started;
};

struct LobbyMainMenuTest : testing::Test
{
    void Build(std::initializer_list<EGameMode> enabled)
    {
        for (const EGameMode mode : enabled)
            modes.SetGameModeState(mode, true);
        builder.Build();
    }

    // The builder takes the four members above it, so it has to be declared after them: members
    // are constructed in the order of their declaration.
    PressableMenu menu;
    AdvancedWindows windows;
    GameModeProvider modes;
    StartedMatches starter;
    MainMenuControllerBuilder builder{menu, windows, modes, starter};
};

TEST(LobbyBattleButtonTest, StartsTheOnlyModeAtOnceAndOtherwiseOffersTheChoice)
{
    // One mode on starts that mode and opens no window; two or three on start nothing and open the
    // selection.
    const struct
    {
        std::vector<EGameMode> Enabled;
        std::vector<EGameMode> Started;
        std::vector<ELobbyWindowType> Advanced;
    } cases[] = {
        {{EGameMode::Deathmatch}, {EGameMode::Deathmatch}, {}},
        {{EGameMode::Survival, EGameMode::Deathmatch}, {}, {ELobbyWindowType::SelectMode}},
        {{EGameMode::Survival, EGameMode::Deathmatch, EGameMode::Polygon}, {}, {ELobbyWindowType::SelectMode}},
    };
    for (const auto& [enabled, started, advanced] : cases)
    {
        // Built anew for each case, so that neither the modes nor the records of one case reach
        // the next.
        PressableMenu menu;
        AdvancedWindows windows;
        GameModeProvider modes;
        StartedMatches starter;
        for (const EGameMode mode : enabled)
            modes.SetGameModeState(mode, true);
        MainMenuControllerBuilder builder{menu, windows, modes, starter};
        builder.Build();

        menu.Press(EMainMenuButton::StartGame);
        EXPECT_THAT(starter.Started, ElementsAreArray(started)) << enabled.size() << " modes on";
        EXPECT_THAT(windows.Advanced, ElementsAreArray(advanced)) << enabled.size() << " modes on";
    }
}

TEST_F(LobbyMainMenuTest, TheBankButtonOpensTheBankAndTheSkinsButtonIsLeftToOthers)
{
    Build({EGameMode::Survival, EGameMode::Deathmatch});
    menu.Press(EMainMenuButton::Bank);
    // The skins button is pressed as well, and the single entry in the record shows that this
    // builder gives it no window.
    menu.Press(EMainMenuButton::Skin);
    EXPECT_THAT(windows.Advanced, ElementsAre(ELobbyWindowType::ShopBank));
    EXPECT_THAT(starter.Started, IsEmpty());
}

} // namespace
} // namespace vexmoor
