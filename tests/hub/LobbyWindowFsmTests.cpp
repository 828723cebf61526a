/*
 * Checks the lobby's window machine against a fake controller that records the windows it is told
 * to show. Initialize sets the state to start from and Advance asks for a move; what comes out is
 * read from the fake's list, from CurrentState and from the changes the fixture hears.
 */
#include "hub/lobbywindows/LobbyWindowFsm.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using enum ELobbyWindowType;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Remembers which windows are up, as the lobby's window controller would show them.
class ShownWindows final : public IWindowController<ELobbyWindowType>
{
public:
    void AddWindow(ELobbyWindowType, IWindow&) override {}
    // Windows are kept in the order they were shown, and the expectations compare that order too.
    void ShowWindow(ELobbyWindowType windowType) override { Shown.push_back(windowType); }
    void CloseAllWindows() override { Shown.clear(); }

    std::vector<ELobbyWindowType> Shown;
};

struct LobbyWindowFsmTest : testing::Test, Tracked
{
    LobbyWindowFsmTest()
    {
        fsm.Initialize(MainMenu);
        fsm.OnChangeWindow += {this, [this](ELobbyWindowType windowType) { changes.push_back(windowType); }};
    }

    // The controller is declared before the machine because the machine is built with a reference
    // to it, and members are built in order of declaration.
    ShownWindows windows;
    LobbyWindowFsm fsm{windows};
    std::vector<ELobbyWindowType> changes;
};

TEST_F(LobbyWindowFsmTest, EachWindowEnteredShowsItselfWithTheWindowsThatStayBesideIt)
{
    const struct
    {
        ELobbyWindowType From;
        ELobbyWindowType To;
        std::vector<ELobbyWindowType> Shown;
    } cases[] = {
        {MainMenu, ShopBank, {General, ShopBank}},
        {MainMenu, ShopSkins, {General, ShopSkins}},
        {MainMenu, SelectMode, {MainMenu, SelectMode}},
        {ShopBank, MainMenu, {MainMenu, General}},
        {MainMenu, RoomSelectorWindow, {RoomSelectorWindow}},
        {RoomSelectorWindow, RoomCreatorWindow, {RoomCreatorWindow}},
        {SettingsGeneral, SettingsViewFilter, {SettingsViewFilter}},
    };
    for (const auto& [from, to, shown] : cases)
    {
        // One machine serves all rows, so it is put back to the row's starting window first. The
        // shown list must hold just the windows of the last move, without leftovers from the row
        // before.
        fsm.Initialize(from);
        fsm.Advance(to);
        EXPECT_THAT(windows.Shown, ElementsAreArray(shown)) << EnumName(from) << " -> " << EnumName(to);
        EXPECT_EQ(fsm.CurrentState(), to);
    }
}

TEST_F(LobbyWindowFsmTest, AWindowWithoutTheWayFailsAndLeavesTheCurrentOneUp)
{
    fsm.Advance(SettingsServer);
    // There is no direct way from SettingsServer to SettingsLanguage. The same target is reached
    // below by way of SettingsGeneral, so it is the step that is refused, not the window.
    EXPECT_THROW(fsm.Advance(SettingsLanguage), std::invalid_argument);
    EXPECT_EQ(fsm.CurrentState(), SettingsServer);

    fsm.Advance(SettingsGeneral);
    fsm.Advance(SettingsLanguage);
    EXPECT_EQ(fsm.CurrentState(), SettingsLanguage);
    // The failed request is not told of.
    EXPECT_THAT(changes, ElementsAre(SettingsServer, SettingsGeneral, SettingsLanguage));
}

TEST_F(LobbyWindowFsmTest, ARequestForTheWindowThatIsUpShowsNothingButIsToldOf)
{
    fsm.Advance(MainMenu);
    EXPECT_TRUE(windows.Shown.empty());
    EXPECT_THAT(changes, ElementsAre(MainMenu));

    // After Dispose a move is no longer told to the subscriber, so the list keeps its single
    // entry.
    fsm.Dispose();
    fsm.Advance(RankWindow);
    EXPECT_THAT(changes, ElementsAre(MainMenu));
}

} // namespace
} // namespace vexmoor
