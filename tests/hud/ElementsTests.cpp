/*
 * Checks the battle HUD's elements, layouts, hit marker, damage indicator and windows, mostly on
 * the shipped HUD. The tests drive the controllers directly and then look at the result as a
 * player would, by what is shown, where it lies and whether it can be pressed. Layouts come from
 * data files that are loaded first and applied when a mode is selected. The file format has a test
 * of its own on a small HUD built from text.
 */
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/profile/SharedData.h"
#include "frame/windows/WindowController.h"
#include "hud/HudTest.h"
#include "hud/damage/DamageIndicatorController.h"
#include "hud/damage/DamageIndicatorView.h"
#include "hud/elements/HudControllerBuilderGame.h"
#include "hud/hitmarker/CrosshairHitController.h"
#include "hud/layout/UiLayoutDataProvider.h"
#include "hud/layout/UiLayoutDataProviderBuilder.h"
#include "hud/windows/GameWindowFsm.h"

#include <set>

namespace vexmoor
{

namespace
{

using Element = EHudControllerElement;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HudTest, OnlyADebugBuildShowsThePlayersTableButton)
{
    // The debug build comes first, so the second pass also proves that Initialize takes away a
    // button that was already showing.
    for (const bool isDebug : {true, false})
    {
        configs.SetValue(EConfigProperty::IsDebugBuild, isDebug ? 1 : 0);
        elements.Initialize();
        elements.ShowAllElements();
        EXPECT_EQ(fingers.CanPress("PlayersTableButton"), isDebug);
    }
    // The table button answers to the build flag alone, so setting its state by hand is refused.
    EXPECT_THROW(elements.SetElementState(Element::PlayersTableServiceButtons, true), std::invalid_argument);
}

TEST_F(HudTest, TheWeaponButtonsGoTogetherAndTheRootKeepsWhatWasSetUnderIt)
{
    elements.ShowAllElements();
    elements.SetWeaponButtonsState(false);
    // Element names double as the names of the HUD's objects, so the loop below can check the four
    // weapon buttons and everything else in one go.
    const std::set<std::string> weaponButtons{"AimButton", "ShotButton", "ShotButtonForSniper", "ReloadButton"};
    for (const auto& [element, name] : EnumMembers<EHudControllerElement>)
    {
        // This element is left out because it depends on the debug flag and not on ShowAllElements
        // alone.
        if (element != Element::PlayersTableServiceButtons)
        {
            EXPECT_EQ(fingers.IsShown(name), !weaponButtons.contains(name)) << name;
        }
    }

    elements.DeactivateHudRoot();
    EXPECT_FALSE(fingers.IsShown("JumpButton"));
    // The button is switched on while the root is hidden. The state must be kept and show once the
    // root returns, or a weapon change during that time would be lost.
    elements.SetElementState(Element::ShotButton, true);
    elements.ActivateHudRoot();
    EXPECT_TRUE(fingers.CanPress("ShotButton"));
}

TEST_F(HudTest, BothLayoutsFitEveryScreenAndLeaveTheCrosshairAlone)
{
    auto& layouts = container.Create<UiLayoutDataProvider>();
    layouts.LoadData("Jsons/UiLayout/");
    elements.ShowAllElements();
    // These two take turns with the controls whose places they share.
    elements.SetElementState(Element::FistAttackButton, false);
    elements.SetElementState(Element::AirdropButton, false);
    // The crosshair is moved off its usual place before any layout is selected. A layout that
    // placed it too would undo this, and the check below would no longer find it at three quarters
    // of the width, 960 of 1280.
    elements.SetElementAnchors(Element::Crosshire, {0.75f, 0.5f}, {0.75f, 0.5f});

    // The sizes are 16:9, 4:3 and 21:9, since controls anchored to different edges crowd each
    // other on a narrow screen and drift apart on a wide one.
    for (const Vector2 size : {Vector2(1280, 720), Vector2(1024, 768), Vector2(1680, 720)})
        for (const auto& [mode, name] : EnumMembers<EGameUiLayoutMode>)
        {
            engine.SetScreenSize(size);
            layouts.SelectMode(mode);
            EXPECT_THAT(LayoutFaults(engine), IsEmpty()) << name << " at " << size.x;
            EXPECT_THAT(ThumbFaults(engine), IsEmpty()) << name << " at " << size.x;
            EXPECT_NEAR(fingers.PositionOf("Crosshire").x, size.x * 0.75f, 0.01f);
        }
}

TEST_F(HudTest, TheTemplateLiesAsTheDefaultLayoutHasIt)
{
    // Takes the four screen corners of the HUD's direct children by name, so that a difference in
    // anchors, size or position shows up in one comparison.
    const auto corners = [&] {
        std::map<std::string, std::array<Vector2, 4>> byName;
        for (GameObject* child : screen.Find("HUD")->Children())
            byName[child->Name()] = ui::Rect::Of(*child).ScreenCorners();
        return byName;
    };
    // Taken before any layout is applied, so these are the template's own places.
    const auto authored = corners();
    auto& layouts = container.Create<UiLayoutDataProvider>();
    layouts.LoadData("Jsons/UiLayout/");
    layouts.SelectMode(EGameUiLayoutMode::UiLayoutAlternate);
    // The alternate layout has to move something first. Otherwise the equality below would hold
    // even if selecting a mode did nothing.
    EXPECT_NE(corners(), authored);
    layouts.SelectMode(EGameUiLayoutMode::UiLayoutDefault);
    EXPECT_EQ(corners(), authored);

    // A child of the HUD without an entry in the layout data is an error and is not left where it
    // lies, so adding a control means adding it to the layout files too.
    engine.CreateObject("Stray", screen.Find("HUD"));
    layouts.LoadData("Jsons/UiLayout/");
    EXPECT_THROW(layouts.SelectMode(EGameUiLayoutMode::UiLayoutDefault), DataError);
}

TEST_F(HudTest, ABattleStartsWithoutItsOccasionalControlsAndFollowsTheWeaponInHand)
{
    elements.ShowAllElements();
    // The builder runs after ShowAllElements, because it is what hides the occasional controls
    // again.
    HudControllerBuilderGame builder(elements);
    builder.Build(player);
    for (const char* hidden : {"SniperScope", "ActionButton", "AirdropButton", "AidKitButton", "PlayerArmor"})
        EXPECT_FALSE(fingers.IsShown(hidden)) << hidden;

    const char* firearmButtons[] = {"AimButton", "ShotButton", "ShotButtonForSniper", "ReloadButton"};
    // Changing the current weapon is enough to swap the buttons: the builder has tied the HUD to
    // the player, and the test calls nothing else in between.
    player.WeaponsContainer().SetCurrentWeapon(&Give(player, "SCARb"));
    for (const char* button : firearmButtons)
        EXPECT_TRUE(fingers.CanPress(button)) << button;
    EXPECT_FALSE(fingers.IsShown("FistAttackButton"));

    // The default weapon is the fists, so the four firearm buttons give way to the single attack
    // button.
    player.WeaponsContainer().SetCurrentWeapon(player.WeaponsContainer().DefaultWeapon());
    for (const char* button : firearmButtons)
        EXPECT_FALSE(fingers.IsShown(button)) << button;
    EXPECT_TRUE(fingers.CanPress("FistAttackButton"));
}

TEST_F(HudTest, EverySaveOfTheProfileLaysTheHudOutAsItSays)
{
    auto& layouts = container.Create<UiLayoutDataProvider>();
    layouts.LoadData("Jsons/UiLayout/");
    SharedData profile;
    profile.GameUiLayoutMode = EGameUiLayoutMode::UiLayoutAlternate;
    UiLayoutDataProviderBuilder builder(layouts, profile);
    const auto shotButtonAt = [&] { return fingers.PositionOf("ShotButton"); };
    // Read before Build applies the profile. It also serves as the default layout's place, which
    // the template matches.
    const Vector2 authored = shotButtonAt();

    builder.Build();
    const Vector2 alternate = shotButtonAt();
    EXPECT_NE(alternate, authored);
    profile.GameUiLayoutMode = EGameUiLayoutMode::UiLayoutDefault;
    // Changing the field alone moves nothing in this test. OnChange announces the save, and the
    // builder then selects the mode that the profile holds.
    profile.OnChange();
    EXPECT_EQ(shotButtonAt(), authored);

    builder.Dispose();
    profile.GameUiLayoutMode = EGameUiLayoutMode::UiLayoutAlternate;
    profile.OnChange();
    EXPECT_EQ(shotButtonAt(), authored) << "a scene that is gone follows the profile no more";
}

using UiLayoutFileTest = EngineTest;

TEST_F(UiLayoutFileTest, EveryChildOfTheHudIsPlacedAndItsOwnChildrenKeepTheirPlaces)
{
    // A vector is written as x!y, and its decimals may use a comma or a point: both "12,5!-3" and
    // "12.5!-3" must read as (12.5, -3). Inner has an entry as well, to prove that it is not
    // applied.
    for (const char* mode : {"UiLayoutDefault", "UiLayoutAlternate"})
        resources.Override(fmt::format("Layouts/{}.json", mode), R"({
            "Hidden": {"AnchoredPosition": "12,5!-3", "SizeDelta": "10!10", "AnchorMin": "0!0", "AnchorMax": "0!0"},
            "Shown": {"AnchoredPosition": "12.5!-3", "SizeDelta": "20,5!20", "AnchorMin": "1!1", "AnchorMax": "1!1"},
            "Inner": {"AnchoredPosition": "99!99", "SizeDelta": "1!1", "AnchorMin": "0!0", "AnchorMax": "0!0"}})");
    GameObject& hud = Instantiate(R"({"name": "HUD", "Canvas": {}, "children": [
        {"name": "Hidden", "active": false, "Rect": {}},
        {"name": "Shown", "Rect": {}, "children": [{"name": "Inner", "Rect": {"pos": [4, 4]}}]}]})");
    EngineResourceProvider provider(resources);
    UiLayoutDataProvider layouts(provider, engine);
    layouts.LoadData("Layouts/");
    layouts.SelectMode(EGameUiLayoutMode::UiLayoutAlternate);

    // Hidden is inactive and still has to be placed, or it would appear in the wrong spot when it
    // is shown later.
    const auto& hidden = ui::Rect::Of(*hud.Find("Hidden"));
    const auto& shown = ui::Rect::Of(*hud.Find("Shown"));
    EXPECT_EQ(hidden.AnchoredPosition(), Vector2(12.5f, -3));
    EXPECT_EQ(shown.AnchoredPosition(), Vector2(12.5f, -3));
    EXPECT_EQ(shown.SizeDelta(), Vector2(20.5f, 20));
    EXPECT_EQ(shown.AnchorMin(), Vector2(1, 1));
    // Inner is a grandchild of the HUD, so it keeps its authored (4, 4) and does not take the (99,
    // 99) from the file.
    EXPECT_EQ(ui::Rect::Of(*hud.Find("Shown/Inner")).AnchoredPosition(), Vector2(4, 4));

    engine.CreateObject("Stray", &hud);
    layouts.LoadData("Layouts/");
    // The message names the child that has no entry, which tells whoever edits the layouts what to
    // add.
    EXPECT_THAT([&] { layouts.SelectMode(EGameUiLayoutMode::UiLayoutDefault); },
                testing::ThrowsMessage<DataError>(
                    testing::StrEq("Error. No such value Stray in transformInfoDictionary. Update data or jsons.")));
}

TEST_F(HudTest, TheHitMarkerShowsOwnHitsAndCountsTheirDamage)
{
    CrosshairHitController marker(container.Resolve<ICharactersStorage>(), elements, tasks);
    // The marker is started before the other player exists, so it has to pick up those who join
    // later.
    marker.Inititalize();
    const IWeapon& rifle = Arm(player, "SCARb");
    auto& onHit = AddPlayer({0, 0, 9}, false).AvatarHittingController().OnHit;

    // The event carries the attacker's id. A hit by somebody else must neither show the marker nor
    // count as damage dealt.
    onHit(player.Id() + 7);
    EXPECT_FALSE(fingers.IsShown("CrosshireHit"));
    // The second hit comes 0.2 seconds after the first and starts the marker's time anew: it still
    // shows 0.4 seconds after the first hit, and is gone 0.31 seconds after the second.
    for (int hit = 0; hit < 2; ++hit)
    {
        onHit(player.Id());
        marker.CustomUpdate(0.2f);
        EXPECT_TRUE(fingers.IsShown("CrosshireHit"));
    }
    marker.CustomUpdate(0.11f);
    EXPECT_FALSE(fingers.IsShown("CrosshireHit"));
    // Only the two own hits count, each with the damage of the weapon in hand.
    EXPECT_EQ(tasks.Progress[EDailyTasksType::DealDamage], 2 * rifle.WeaponData().Damage);
}

TEST_F(HudTest, DamageFlashesAndPointsAtTheAttackerIfHeIsStillThere)
{
    DamageIndicatorController indicator(container.Resolve<ICharactersStorage>(), elements);
    Join<DamageIndicatorView>(indicator).Initialize(player);
    const auto alphaOf = [&](const std::string& name) {
        return screen.Find("DamageIndicator/" + name)->RequireComponent<ui::Image>().Alpha();
    };
    const auto hurt = [&](int attacker, int damage) {
        player.Model().TakeDamage(damage, EHitType::Normal, EDamageType::Weapon, EWeaponType::None, 1, attacker);
    };

    // No character has the id 999, as when the attacker has left. The flash still comes, but there
    // is no direction to point in.
    hurt(999, 30);
    EXPECT_FLOAT_EQ(alphaOf("Flash"), 0.25f);
    EXPECT_EQ(alphaOf("Ahead"), 0);

    // A heading of 350 degrees is ten short of a full turn, so the angle to the attacker at x =
    // -10 has to be taken around the circle to come out as left.
    player.AvatarTransformPoints().Object().SetEulerAngles({0, 350, 0});
    hurt(AddPlayer({-10, 0, 0}, false).Id(), 4);
    EXPECT_FLOAT_EQ(alphaOf("Flash"), 0.25f) << "a weak hit leaves a strong flash alone";
    EXPECT_EQ(alphaOf("Left"), 1);
    EXPECT_LT(fingers.PositionOf("DamageIndicator/Left").x, 500);
    // The direction outlasts the flash: after three seconds the flash is gone and the pointer
    // still shows.
    RunSeconds(3);
    EXPECT_EQ(alphaOf("Flash"), 0);
    EXPECT_GT(alphaOf("Left"), 0);

    // The pairs sit on the edges of the damage steps: 4 and 5 fall into different steps, and so do
    // 64 and 65.
    for (const auto& [damage, intensity] : {std::pair(4, 0.06f), {5, 0.13f}, {64, 0.25f}, {65, 0.5f}, {100, 1.0f}})
        EXPECT_EQ(DamageIndicatorController::IntensityOf(damage), intensity);
}

TEST_F(HudTest, WindowsFollowEachOtherAndLockTheInput)
{
    using enum EGameWindowType;
    struct Window final : IWindow
    {
        void Show() override { IsOpen = true; }
        void Close() override { IsOpen = false; }
        bool IsOpen = false;
    };
    // A std::map never moves its entries, so the windows handed to the registry keep their
    // addresses while more are added. It also lists them in enum order, which the expectations
    // rely on.
    std::map<EGameWindowType, Window> windows;
    WindowControllerAdvanced<EGameWindowType> registry;
    for (const auto& member : EnumMembers<EGameWindowType>)
        registry.AddWindow(member.Value, windows[member.Value]);
    GameWindowFsm fsm(registry, input);
    fsm.Initialize(NothingWindow);
    const auto advance = [&](EGameWindowType target) {
        fsm.Advance(target);
        std::vector<EGameWindowType> open;
        for (const auto& [type, window] : windows)
            if (window.IsOpen)
                open.push_back(type);
        return open;
    };

    EXPECT_THAT(advance(TakeBackpackWindow), ElementsAre(TakeBackpackWindow));
    EXPECT_FALSE(input.IsLocked);
    EXPECT_THAT(advance(InventoryWindow), ElementsAre(InventoryWindow));
    // The full map cannot be reached from the inventory. The refused step leaves the inventory
    // open, as the next line shows.
    EXPECT_THROW(advance(FullScreenMap), std::invalid_argument);
    // Coming from the inventory, the backpack window opens on top of it instead of replacing it,
    // and the input stays locked. On its own, as above, it locks nothing.
    EXPECT_THAT(advance(TakeBackpackWindow), ElementsAre(InventoryWindow, TakeBackpackWindow));
    EXPECT_TRUE(input.IsLocked);
    // NothingWindow is a registered window like the others, so it is shown itself while both open
    // ones are closed.
    EXPECT_THAT(advance(NothingWindow), ElementsAre(NothingWindow));
    EXPECT_FALSE(input.IsLocked);
}

} // namespace

} // namespace vexmoor
