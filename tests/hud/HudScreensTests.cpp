/*
 * Lays out the full battle HUD over a living player and checks it for overlaps and reach in every
 * mix of layout, camera view and screen shape. The constructor builds everything once, with a
 * weapon selector panel for each layout, and Show then switches between the combinations. Each one
 * also leaves a screenshot under its own name, for a look by eye.
 */
#include "characters/YardTest.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/config/IConfigsProvider.h"
#include "hud/HudTest.h"
#include "hud/elements/HudControllerBuilderGame.h"
#include "hud/elements/HudControllerView.h"
#include "hud/layout/UiLayoutDataProvider.h"
#include "weapons/selector/WeaponDefaultSelector.h"
#include "weapons/selector/WeaponSelector.h"
#include "weapons/selector/WeaponSelectorView.h"
#include "weapons/selector/WeaponSelectorViewAlternate.h"

#include <deque>
#include <map>

namespace vexmoor
{

namespace
{

using testing::IsEmpty;

/// The battle's HUD over a player in the yard, armed, in each layout, camera view and shape of screen.
class HudScreensTest : public YardTest
{
protected:
    struct Screen
    {
        const char* Name;
        Vector2 Size;
    };

    HudScreensTest()
    {
        Engine& engine = anna.Client.GetEngine();
        GameObject& hud = engine.Instantiate(resources.Require<ObjectTemplate>("Ui/Hud/Hud"));
        BinderExtension::Bind(elements, hud.RequireComponent<HudControllerView>());
        // Everything is shown before the builder runs, because the builder hides the controls that
        // a battle starts without.
        elements.ShowAllElements();
        builder.Build(anna.Player);

        GameObject& selectorParent = *hud.Find("HUD/WeaponSelector");
        for (const auto& [mode, name] : EnumMembers<EGameUiLayoutMode>)
        {
            const bool isDefault = mode == EGameUiLayoutMode::UiLayoutDefault;
            GameObject& panel = engine.Instantiate(
                resources.Require<ObjectTemplate>(isDefault ? "WeaponSelectorDefault" : "WeaponSelectorAlternate"),
                &selectorParent);
            // Both selectors share the one default weapon selector, since the fists are the same
            // whichever panel is showing.
            WeaponSelector& selector = selectors.emplace_back(fists);
            if (isDefault)
                BinderExtension::Bind(selector, panel.RequireComponent<WeaponSelectorView>());
            else
                BinderExtension::Bind(selector, panel.RequireComponent<WeaponSelectorViewAlternate>());
            // Each selector is bound to its view before it is initialized with the player, and the
            // view type has to match the panel chosen above.
            selector.Initialize(anna.Player, isDefault ? EWeaponTypeView::Default : EWeaponTypeView::Alternative);
            panels[mode] = &panel;
        }
        fists.Initialize(anna.Player);
        fists.Select();
        // The second weapon stays in the first one's shadow.
        anna.Arm("SCARb");
        anna.Give("TommyGun");
        layouts.LoadData("Jsons/UiLayout/");
    }

    // Puts the HUD into one combination. The size is set before the layout is selected, one panel
    // stays active, and the second that runs at the end gives the camera and the HUD time to
    // settle.
    void Show(EGameUiLayoutMode mode, ECameraControllerType view, Screen screen)
    {
        anna.Client.GetEngine().SetScreenSize(screen.Size);
        layouts.SelectMode(mode);
        for (const auto& [each, panel] : panels)
            panel->SetActive(each == mode);
        anna.Get<ICameraControllerSwitcher>().SetCameraController(view);
        RunSeconds(1);
    }

    // Declared first because the members below take their services from her when they are
    // constructed.
    const Visitor anna = Enter({0, 0.05f, 0});
    HudController elements{anna.Get<IConfigsProvider<EConfigProperty>>()};
    HudControllerBuilderGame builder{elements};
    WeaponDefaultSelector fists{anna.Get<ICameraControllerSwitcher>()};
    // A deque keeps its elements in place as it grows. The views are bound to these selectors, and
    // a vector could move them when the second one is added.
    std::deque<WeaponSelector> selectors;
    std::map<EGameUiLayoutMode, GameObject*> panels;
    UiLayoutDataProvider layouts{anna.Get<IEngineResourceProvider>(), anna.Client.GetEngine()};
};

TEST_F(HudScreensTest, BothLayoutsInBothViewsFitWideAndSquareScreens)
{
    using enum ECameraControllerType;
    for (const Screen screen : {Screen{"16x9", {1280, 720}}, Screen{"4x3", {960, 720}}, Screen{"21x9", {1680, 720}}})
        for (const auto& [mode, layoutName] : EnumMembers<EGameUiLayoutMode>)
            for (const auto& [view, viewName] : {std::pair(FirstPerson, "first"), std::pair(ThirdPerson, "third")})
            {
                Show(mode, view, screen);
                // Gives for example "Hud-UiLayoutDefault-first-16x9", so no combination overwrites
                // the picture of another.
                const std::string name = fmt::format("Hud-{}-{}-{}", layoutName, viewName, screen.Name);
                Engine& engine = anna.Client.GetEngine();
                EXPECT_THAT(LayoutFaults(engine), IsEmpty()) << name;
                EXPECT_THAT(ThumbFaults(engine), IsEmpty()) << name;
                // The checks above do not stop the test, so a combination with faults still gets
                // its picture.
                anna.Client.SaveScreenshot(name);
            }
}

} // namespace

} // namespace vexmoor
