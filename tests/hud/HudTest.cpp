/*
 * Measures whether thumbs can reach the HUD's controls, and sets up the fixture that the HUD tests
 * share. The measures are given for a 720-line screen and scaled by each control's canvas, so one
 * set of limits serves every resolution.
 */
#include "hud/HudTest.h"
#include "characters/input/InputControllerView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "frame/access/IEngineResourceProvider.h"
#include "hud/elements/HudControllerView.h"

namespace vexmoor
{

std::vector<std::string> ThumbFaults(Engine& engine)
{
    // In pixels of a 720-line screen.
    constexpr float EdgeMargin = 8;
    constexpr float SmallestTarget = 48;
    // The stick and the aim zone are areas that reach the edges on purpose.
    constexpr float LargestButtonShare = 0.1f;
    constexpr float UnreachableHalfWidth = 0.15f;

    std::vector<std::string> faults;
    const Vector2 screen = engine.ScreenSize();
    // One control can add up to three lines, since size, edge and reach are judged separately.
    for (const ui::Control* control : engine.FindComponents<ui::Control>())
    {
        GameObject& object = control->Object();
        const ui::Canvas* canvas = ui::Canvas::Of(object);
        // Controls that cannot be pressed now, lie in the world or belong to another window are
        // passed over, so callers must show what they want measured.
        if (!canvas || canvas->IsInWorld() || !ui::GroupState::Of(object).TakesPresses() ||
            object.Path().find("HUD/") == std::string::npos)
            continue;
        const ui::Box box = ui::Rect::Of(object).ScreenBox();
        // On 1280 by 720 this skips whatever covers more than 92160 square pixels.
        if (box.Size.x * box.Size.y > LargestButtonShare * screen.x * screen.y)
            continue;
        const float pixels = canvas->Place().ToPixels.Scale();
        // Half a pixel of slack here and below keeps rounding from counting as a fault. At a scale
        // of 1.5 the least side is 71.5 pixels.
        if (std::min(box.Size.x, box.Size.y) < SmallestTarget * pixels - 0.5f)
            faults.push_back(object.Path() + " is smaller than a fingertip");
        const float margin = EdgeMargin * pixels;
        if (!ui::Box{Vector2(margin), screen - 2 * margin}.Grown(0.5f).Contains(box.Min) ||
            !ui::Box{Vector2(margin), screen - 2 * margin}.Grown(0.5f).Contains(box.Max()))
            faults.push_back(object.Path() + " is too near the edge");
        const Vector2 centre = box.Center();
        // Screen y grows upwards. On a width of 1280 the strip reaches 192 pixels to either side
        // of the middle, from 448 to 832.
        if (centre.y > screen.y / 2 && std::abs(centre.x - screen.x / 2) < UnreachableHalfWidth * screen.x)
            faults.push_back(object.Path() + " is out of the thumbs' reach");
    }
    return faults;
}

HudTest::HudTest()
    : screen(Instantiate(R"({"children": ["Ui/Hud/Hud", "Ui/Inventory/InventoryWindow"]})")),
      configs(container.Resolve<IEngineResourceProvider>())
{
    // The HUD controller already holds a reference to configs, so the data is loaded before the
    // views are joined. The views are looked up in the engine, which is why the screen is
    // instantiated first.
    configs.LoadData("Jsons/MainConfig");
    Join<HudControllerView>(elements);
    Join<InputControllerView>(controls);
}

std::string HudTest::TextOf(const char* path) const
{
    return fingers.Find(path).RequireComponent<ui::Text>().GetText();
}

} // namespace vexmoor
