/*
 * Leads one or two full clients through the lobby's windows by touch: creating, listing and
 * joining rooms, the map's description in two languages, a coming-soon tab, and a tour of the tabs
 * and settings. The tests with two clients wait until both have joined the network's lobby, since
 * one has to see the room that the other opens. Taps name objects of the scene and not their
 * labels, so the same path works in either language. The window state machine tells which window a
 * tap has led to.
 */
#include "engine/ui/Text.h"
#include "hub/lobbywindows/LobbyWindowFsm.h"
#include "network/connection/INetworkConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "support/Fingers.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using LobbyRoomsTest = GameTest;

/// Two players in the lobby: one opens a room by touch, the other finds it in the list and joins it.
TEST_F(LobbyRoomsTest, OnePlayerCreatesARoomAndAnotherJoinsItFromTheList)
{
    EmptyScene(ESceneType::Base);
    GameClient& anna = AddClient({.Start = EStartTarget::Lobby});
    GameClient& boris = AddClient({.Start = EStartTarget::Lobby, .Language = ELanguage::Russian});
    // Being in the scene is not enough: the rooms go through the network, so the connector must
    // have joined its lobby too.
    const auto inLobby = [](GameClient& client) {
        return client.IsIn(ESceneType::Lobby) && client.Get<INetworkConnector>().JoinedInLobby();
    };
    ASSERT_TRUE(RunUntil([&] { return inLobby(anna) && inLobby(boris); }, 30));

    boris.Touch().Tap("TabRooms");
    EXPECT_TRUE(boris.Touch().IsShown("Rooms/NoRooms"));
    boris.SaveScreenshot("Lobby/RoomsEmpty-ru");

    anna.Touch().Tap("TabRooms");
    anna.Touch().Tap("Rooms/Create");
    EXPECT_EQ(anna.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::RoomCreatorWindow);
    anna.Touch().Tap("RoomCreator/Survival");
    // The chosen mode can no longer be pressed, which is how the window shows the choice.
    EXPECT_FALSE(anna.Touch().CanPress("RoomCreator/Survival"));
    anna.Touch().Type("RoomCreator/RoomName", "Anna's island");
    anna.SaveScreenshot("Lobby/RoomCreator");
    anna.Touch().Tap("RoomCreator/CreateRoom");
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));

    // The list refreshes by itself every two seconds.
    ASSERT_TRUE(RunUntil([&] { return boris.Touch().IsShown("RoomRow/Join"); }, 10));
    EXPECT_FALSE(boris.Touch().IsShown("Rooms/NoRooms"));
    boris.SaveScreenshot("Lobby/RoomsListed-ru");
    const auto rooms = boris.Get<INetworkRoomsProvider>().GetRooms();
    // Stops the test when the list is empty, because the next line reads its first entry without a
    // check.
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].RoomName, "Anna's island");

    boris.Touch().Tap("RoomRow/Join");
    ASSERT_TRUE(RunUntil([&] { return boris.IsIn(ESceneType::Game); }, 30));
    // Both connectors must name the same room; being in the game scene alone would not prove that
    // the two players have met.
    EXPECT_EQ(boris.Get<INetworkConnector>().RoomName(), anna.Get<INetworkConnector>().RoomName());
}

TEST_F(LobbyRoomsTest, ARoomOnAMapThatThisGameDoesNotKnowIsListedWithoutAMapName)
{
    EmptyScene(ESceneType::Base);
    GameClient& anna = AddClient({.Start = EStartTarget::Lobby});
    GameClient& boris = AddClient({.Start = EStartTarget::Lobby});
    const auto inLobby = [](GameClient& client) {
        return client.IsIn(ESceneType::Lobby) && client.Get<INetworkConnector>().JoinedInLobby();
    };
    ASSERT_TRUE(RunUntil([&] { return inLobby(anna) && inLobby(boris); }, 30));
    boris.Touch().Tap("TabRooms");

    // As a newer game's room would be.
    std::optional<bool> created;
    // The room is made through the network service directly, with a map name given by the test,
    // and so without the room creator's window.
    anna.Get<INetworkRoomCreator<EGameMode>>().CreateJoinRoom("Far away", "Map99", 10, EGameMode::Survival, 1000, 0,
                                                              {this, [&](bool joined) { created = joined; }});
    // The optional tells no answer yet from a refusal. The wait ends on either answer, and the
    // next line then fails on a refusal.
    ASSERT_TRUE(RunUntil([&] { return created.has_value(); }));
    ASSERT_TRUE(*created);
    ASSERT_TRUE(RunUntil([&] { return boris.Touch().IsShown("RoomRow/Join"); }, 10));
    const auto text = [&](const char* field) {
        return boris.Touch().Find("RoomRow").Find(field)->RequireComponent<ui::Text>().GetText();
    };
    EXPECT_EQ(text("RoomName"), "Far away");
    // The row is still listed with its room name, and just the map's text stays empty.
    EXPECT_EQ(text("MapName"), "");
}

TEST_F(LobbyRoomsTest, TheMapsDescriptionIsInThePlayersLanguageAndFollowsAChange)
{
    EmptyScene(ESceneType::Base);
    GameClient& client = AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby});
    RunSeconds(1);
    // Finds the text again on each call, so it gives what the window holds at that moment, even
    // after its close button was tapped.
    const auto description = [&] {
        return client.Touch().Find("RoomCreator/MapDescription").RequireComponent<ui::Text>().GetText();
    };
    client.Touch().Tap("TabRooms");
    client.Touch().Tap("Rooms/Create");
    EXPECT_EQ(description(), "The island: a village, a depot, a farm, a wood and a ruin.");
    client.Touch().Tap("RoomCreator/Close");
    client.Touch().Tap("Rooms/Close");

    client.Touch().Tap("SettingsButton");
    client.Touch().Tap("OpenLanguage");
    client.Touch().Tap("SettingsLanguage/Russian");
    // The room creator was closed before the language changed and is not opened again, so its text
    // must follow the change by itself.
    EXPECT_EQ(description(), "Остров: деревня, склад, ферма, лес и руины.");
}

/// The shipped tab bar has no coming-soon tab; a lobby whose data lists one answers it from the menu.
TEST_F(LobbyRoomsTest, AComingSoonTabTurnsBackToTheMenuAndSaysSo)
{
    // A copy of the scene's text, edited in memory and handed back as an override; the file itself
    // is not written.
    std::string lobby = *resources.ReadFile("Scenes/Lobby.json");
    // Changes the first match and no other. The check matters because a scene that no longer holds
    // the text would otherwise leave the test without its tab; it ends this lambda, not the whole
    // test.
    const auto replace = [&lobby](std::string_view what, std::string_view with) {
        const size_t at = lobby.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        lobby.replace(at, what.size(), with);
    };
    replace(R"("comingSoonButtons": [])", R"("comingSoonButtons": ["TabSoon"])");
    // Puts the new tab's object in front of the menu's tab. Its name must equal the one listed
    // above, as the list refers to the button by name.
    replace(
        R"({"name": "TabMenu")",
        R"({"name": "TabSoon", "extends": "Ui/Theme/IconTextButton", "with": {"icon": "Star"}, "Rect": {"size": [100, 64]}},
                                       {"name": "TabMenu")");
    // Must come before the client is added, or its lobby would be loaded from the unchanged scene.
    resources.Override("Scenes/Lobby.json", lobby);
    EmptyScene(ESceneType::Base);
    GameClient& client = AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby});
    RunSeconds(1);
    // The tab bar stands above the shop too.
    client.Touch().Tap("TabShop");
    // Starts from a window other than the menu, so that the return to the menu below is a real
    // change.
    ASSERT_NE(client.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::MainMenu);

    client.Touch().Tap("TabSoon");
    EXPECT_EQ(client.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(), ELobbyWindowType::MainMenu);
    const auto text = [&](const char* path) {
        return client.Touch().Find(path).RequireComponent<ui::Text>().GetText();
    };
    EXPECT_EQ(text("MessageWindow/Title"), "WARNING");
    EXPECT_EQ(text("MessageWindow/Message"), "Coming soon!");
    client.Touch().Tap("MessageWindow/Close");
    EXPECT_FALSE(client.Touch().IsShown("MessageWindow"));
}

// Runs the same tour four times, once for each pair of language and screen shape, and looks for
// layout faults in the windows on the way.
TEST_F(LobbyRoomsTest, TheTabsAndTheSettingsLeadThroughTheWindowsByTouchInEitherLanguageAndShape)
{
    EmptyScene(ESceneType::Base);
    const struct
    {
        ELanguage Language;
        Vector2 Size;
        // Goes into the names of the screenshots, where it keeps the four passes from overwriting
        // one another, and into the failure messages.
        std::string Name;
    } screens[] = {
        {ELanguage::English, {1280, 720}, "en-16x9"},
        {ELanguage::Russian, {1280, 720}, "ru-16x9"},
        {ELanguage::English, {1024, 768}, "en-4x3"},
        {ELanguage::Russian, {1024, 768}, "ru-4x3"},
    };
    for (const auto& [language, size, name] : screens)
    {
        GameClient& client =
            AddClientIn(ESceneType::Lobby, {.Start = EStartTarget::Lobby, .ScreenSize = size, .Language = language});
        const auto current = [&] { return client.Get<IWindowFSM<ELobbyWindowType>>().CurrentState(); };
        RunSeconds(1);
        EXPECT_EQ(current(), ELobbyWindowType::MainMenu);
        // The tab of the window already open cannot be pressed; the shop's tab is checked for the
        // same further down.
        EXPECT_FALSE(client.Touch().CanPress("TabMenu")) << name;
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        client.SaveScreenshot("Lobby/Menu-" + name);

        client.Touch().Tap("TabRooms");
        EXPECT_EQ(current(), ELobbyWindowType::RoomSelectorWindow);
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        client.Touch().Tap("Rooms/Create");
        RunSeconds(0.5f);
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        client.SaveScreenshot("Lobby/RoomCreator-" + name);
        client.Touch().Tap("RoomCreator/Close");
        client.Touch().Tap("Rooms/Close");
        EXPECT_EQ(current(), ELobbyWindowType::MainMenu);

        // The shop's tab opens the shop that the first-tab test draws, under the tab bar.
        client.Touch().Tap("TabShop");
        RunSeconds(0.5f);
        // Either shop is accepted here, as the tab may open the bank or the skins.
        EXPECT_THAT(current(), testing::AnyOf(ELobbyWindowType::ShopBank, ELobbyWindowType::ShopSkins)) << name;
        EXPECT_FALSE(client.Touch().CanPress("TabShop")) << name;
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        client.SaveScreenshot("Lobby/Shop-" + name);
        client.Touch().Tap("TabRooms");
        EXPECT_EQ(current(), ELobbyWindowType::RoomSelectorWindow) << "The rooms' tab leads from the shop too.";
        client.Touch().Tap("Rooms/Close");
        client.Touch().Tap("TabShop");
        client.Touch().Tap("TabMenu");
        EXPECT_EQ(current(), ELobbyWindowType::MainMenu);

        // The battle button leaves the menu up under the mode selection; a tap beside the window closes it.
        client.Touch().Tap("MainMenu/Battle");
        RunSeconds(0.5f);
        EXPECT_EQ(current(), ELobbyWindowType::SelectMode);
        EXPECT_TRUE(client.Touch().IsShown("SelectMode/Survival")) << name;
        EXPECT_TRUE(client.Touch().IsShown("SelectMode/Deathmatch")) << name;
        EXPECT_THAT(LayoutFaults(client.GetEngine()), testing::IsEmpty()) << name;
        client.SaveScreenshot("Lobby/SelectMode-" + name);
        // A point near the screen's corner, outside the window in both screen shapes.
        client.Touch().Tap(Vector2{8, 8});
        EXPECT_EQ(current(), ELobbyWindowType::MainMenu);
        client.Touch().Tap("MainMenu/Bank");
        // Unlike the shop's tab, the menu's bank button has one fixed target.
        EXPECT_EQ(current(), ELobbyWindowType::ShopBank);
        client.Touch().Tap("TabMenu");

        client.Touch().Tap("SettingsButton");
        EXPECT_EQ(current(), ELobbyWindowType::SettingsGeneral);
        client.Touch().Tap("OpenLanguage");
        EXPECT_EQ(current(), ELobbyWindowType::SettingsLanguage);
        // Back leads from the languages to the general settings, whose own close button then
        // returns to the menu.
        client.Touch().Tap("SettingsLanguage/Back");
        client.Touch().Tap("SettingsGeneral/Close");
        EXPECT_EQ(current(), ELobbyWindowType::MainMenu);
        EXPECT_TRUE(client.Touch().IsShown("TabBar")) << name;
        // Ends this pass's client before the next one is added, so that two never run side by
        // side.
        client.Kill();
    }
}

} // namespace
} // namespace vexmoor
