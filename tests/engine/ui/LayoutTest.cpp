/*
 * Checks where rectangles, lists and texts end up, and how much of the screen they paint. Most
 * tests show a small canvas written as JSON, then compare screen boxes in whole pixels, fitted
 * font sizes or painted area with values worked out by hand. Boxes are read straight after a
 * change, while the matching of text sizes needs a frame to run first. The last test puts the
 * whole theme through several screen shapes.
 */
#include "UiTest.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <numeric>

namespace vexmoor::ui
{
namespace
{

using LayoutTest = UiTest;

/// Left, bottom, width and height on the screen.
std::array<int, 4> Pixels(GameObject& object)
{
    // Rounded to whole pixels, so that float noise from scaling can't fail an exact comparison.
    // Bottom is measured upwards from the lower edge of the screen.
    const Box box = Rect::Of(object).ScreenBox();
    return {RoundToInt(box.Min.x), RoundToInt(box.Min.y), RoundToInt(box.Size.x), RoundToInt(box.Size.y)};
}

/// Of white on black, in pixels, as the device paints it.
float PaintedArea(const Bitmap& picture)
{
    // Red alone is enough for white on black. A half-covered edge pixel or a half-transparent one
    // adds its fraction, so smooth edges still sum to the true area.
    return std::accumulate(picture.Pixels.begin(), picture.Pixels.end(), 0.0f,
                           [](float sum, Pixel pixel) { return sum + static_cast<float>(pixel.R) / 255; });
}

TEST_F(LayoutTest, AnchorsPlaceRectanglesOnAnyScreen)
{
    // The canvas scales by the smaller of width / 1280 and height / 720. At 3360x1440 that is 2,
    // so the 60 square becomes 120 and its left edge is 3360 - 40 - 120 = 3200. At 640x480 it is
    // 0.5. Four insets run left, top, right, bottom: there they halve to 5, 10, 15, 20, which
    // leaves 620 by 450.
    const struct
    {
        const char* Fields;
        Vector2 Screen;
        std::array<int, 4> Expected;
    } cases[] = {
        {R"("size": [200, 100])", {1280, 720}, {540, 310, 200, 100}},
        {R"("at": "top-right", "size": 60, "inset": [20, 10])", {1280, 720}, {1200, 650, 60, 60}},
        {R"("at": "top-right", "size": 60, "inset": [20, 10])", {3360, 1440}, {3200, 1300, 120, 120}},
        {R"("inset": [10, 20, 30, 40])", {640, 480}, {5, 20, 620, 450}},
        {R"("at": "fill-bottom", "size": 50, "inset": 10, "pos": [0, 5])", {1280, 720}, {10, 15, 1260, 50}},
        {R"("at": [0.5, 0, 1, 0.5], "pivot": "bottom-left", "inset": 10)", {1280, 720}, {650, 10, 620, 340}},
    };
    for (const auto& each : cases)
    {
        // The screen size is set before the canvas is built, so the boxes are read at the scale of
        // this case.
        engine.SetScreenSize(each.Screen);
        EXPECT_EQ(Pixels(*Show(fmt::format(R"({{"Rect": {{{}}}}})", each.Fields)).Children()[0]), each.Expected)
            << each.Fields;
    }
}

TEST_F(LayoutTest, AnIconKeepsItsPlaceWhenLiftedOutOfAScaledSlot)
{
    // The canvas scale is 1.5 here and the slot doubles it, so the icon of 100 - 2 * 10 = 80 units
    // is 240 pixels wide. Moving it to the canvas loses the slot's scale, which the icon has to
    // make up for to keep its box.
    engine.SetScreenSize({1920, 1080});
    GameObject& canvas = Show(R"({"name": "Slot", "scale": 2, "Rect": {"at": "left", "size": 100},
                                  "children": [{"name": "Icon", "Rect": {"inset": 10}}]})");
    auto& icon = The<Rect>("Icon");
    const auto inSlot = Pixels(icon.Object());
    // Taken before the move, since it is the place the icon must return to.
    const Vector2 home = icon.ScreenPosition();

    icon.MoveUnder(canvas);
    EXPECT_EQ(Pixels(icon.Object()), inSlot);
    // The position is that of the centre: 1000 - 120 = 880 and 300 - 120 = 180.
    icon.SetScreenPosition({1000, 300});
    EXPECT_EQ(Pixels(icon.Object()), (std::array{880, 180, 240, 240}));
    icon.SetScreenPosition(home);
    icon.MoveUnder(Named("Slot"));
    EXPECT_EQ(Pixels(icon.Object()), inSlot);
}

TEST_F(LayoutTest, ListsFollowTheirChildrenAtOnce)
{
    Show(
        R"({"name": "Column", "Rect": {"at": "top-left", "size": 300, "fit": "Height"}, "ListLayout": {"spacing": 10, "padding": 5}, "children": [
        {"name": "A", "Rect": {"at": "fill-top", "size": 40}},
        {"name": "Row", "Rect": {"at": "fill-top", "size": 60}, "ListLayout": {"row": true}, "children": [
            {"name": "Fixed", "Rect": {"size": [90, 20]}}, {"name": "Rest"}]},
        {"name": "Grid", "Rect": {"at": "fill-top", "fit": "Height"}, "ListLayout": {"row": true, "wrap": true},
         "children": [{"Rect": {"size": 100}, "copies": [{}, {}, {"name": "Third"}]}]}]})");
    // Height is padding, children and the gaps between them: 5 + 40 + 10 + 60 + 10 + 200 + 5 =
    // 330. The grid is 200 high because only two cells of 100 fit across its 290, which sends the
    // third to a second line. In the row, Rest takes the 290 - 90 = 200 that Fixed leaves, and
    // Fixed is centred in the height of 60.
    EXPECT_EQ(Pixels(Named("Column")), (std::array{0, 390, 300, 330}));
    EXPECT_EQ(Pixels(Named("Fixed")), (std::array{5, 625, 90, 20}));
    EXPECT_EQ(Pixels(Named("Rest")), (std::array{95, 605, 200, 60}));
    EXPECT_EQ(Pixels(Named("Third")), (std::array{5, 395, 100, 100}));

    // No frame runs after these changes, so the boxes must be right when read. The inactive grid
    // gives up its gap as well as its height: 5 + 60 + 10 + 40 + 5 = 120.
    Named("A").SetSiblingIndex(1);
    Named("Grid").SetActive(false);
    EXPECT_EQ(Pixels(Named("A")), (std::array{5, 605, 290, 40}));
    EXPECT_EQ(Pixels(Named("Column")), (std::array{0, 600, 300, 120}));
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenOverflows)
{
    Show(R"({"name": "Label", "Rect": {"size": [200, 60]}, "Text": {"size": "body"}})");
    auto& text = The<Text>("Label");

    // Too wide for one line, but it has spaces to break at, so it stays at the full body size of
    // 24.
    text.SetText("Выйти из боя в лагерь");
    EXPECT_GT(text.PreferredSize().x, 200);
    EXPECT_EQ(text.FittedFontSize(), 24);

    text.SetText("Достопримечательность");
    EXPECT_LT(text.FittedFontSize(), 24) << "a word shrinks rather than being cut";
    EXPECT_FALSE(text.Overflows());

    // Forced line breaks leave 15 units for each of four lines, more than shrinking can make up
    // for, and the layout check reports that one label.
    text.SetText("One\ntwo\nthree\nfour");
    EXPECT_TRUE(text.Overflows());
    EXPECT_EQ(LayoutFaults(engine).size(), 1u);
}

TEST_F(LayoutTest, MatchedTextsTakeTheSizeOfTheOneThatShrankMost)
{
    Show(R"({"name": "Rows", "MatchedTextSizes": {"name": "Caption"}, "children": [
               {"name": "A", "Rect": {"at": "top", "size": [200, 30]}, "children": [
                 {"name": "Caption", "Text": {"size": "body", "text": "Deal damage"}}]},
               {"name": "B", "Rect": {"at": "bottom", "size": [200, 30]}, "children": [
                 {"name": "Caption", "Text": {"size": "body", "text": "Kill three with a sniper rifle"}}]},
               {"name": "Title", "Rect": {"size": [100, 30]}, "Text": {"size": "body", "text": "Daily tasks today"}}]})");
    auto& shorter = The<Text>("Rows/A/Caption");
    auto& longer = The<Text>("Rows/B/Caption");
    // Measured before a frame has run, while the text still has the size that its own box gives
    // it.
    const float alone = longer.FittedFontSize();
    ASSERT_LT(alone, 24);
    RunFrames(1);
    EXPECT_LE(longer.FittedFontSize(), alone);
    EXPECT_EQ(shorter.FittedFontSize(), longer.FittedFontSize());
    EXPECT_FALSE(longer.Overflows());
    // The requested size is compared, not the fitted one, because the title's own narrow box may
    // shrink the latter.
    EXPECT_EQ(The<Text>("Rows/Title").FontSize(), 24) << "another name is left alone";

    // The shared size has to be worked out afresh from what each text needs alone. Starting from
    // the size already lowered, it could never grow back to 24.
    longer.SetText("Kill three");
    RunFrames(1);
    EXPECT_EQ(shorter.FittedFontSize(), 24) << "each goes back to its own size once nothing needs to shrink";

    // All three labels share a name, so only the list of children keeps Battle out of the match.
    Show(R"({"name": "Menu", "MatchedTextSizes": {"name": "Label", "within": ["Bank", "Skins"]}, "children": [
               {"name": "Bank", "Rect": {"size": [100, 30]}, "children": [{"name": "Label", "Text": {"text": "Bank"}}]},
               {"name": "Skins", "Rect": {"size": [100, 30]}, "children": [{"name": "Label", "Text": {"text": "Camouflage"}}]},
               {"name": "Battle", "Rect": {"size": [100, 30]}, "children": [{"name": "Label", "Text": {"text": "Go"}}]}]})");
    RunFrames(1);
    ASSERT_LT(The<Text>("Menu/Skins/Label").FittedFontSize(), 24);
    EXPECT_EQ(The<Text>("Menu/Bank/Label").FittedFontSize(), The<Text>("Menu/Skins/Label").FittedFontSize());
    EXPECT_EQ(The<Text>("Menu/Battle/Label").FittedFontSize(), 24) << "only those within the named children";
}

TEST_F(LayoutTest, MarkupCountsOnlyWhereItIsSwitchedOn)
{
    // With markup on, the known tag pair vanishes and the unknown tag stays as text, in capitals
    // like the rest, which leaves the very letters of Bare. With markup off, every tag is measured
    // as letters.
    Show(R"({"name": "Bare", "Text": {"text": "AB<COLOR=X>"}},
            {"name": "Marked", "Text": {"text": "a<color=yellow>b</color><color=x>", "markup": true, "upper": true}},
            {"name": "Nickname", "Text": {"text": "A<color=yellow>B</color><COLOR=X>"}})");
    EXPECT_EQ(The<Text>("Marked").PreferredSize(), The<Text>("Bare").PreferredSize());
    EXPECT_GT(The<Text>("Nickname").PreferredSize().x, 2 * The<Text>("Bare").PreferredSize().x);
}

TEST_F(LayoutTest, MasksFillsAndGroupsDecideWhatIsPainted)
{
    // Areas follow from a square of 100. A radius of 999 is cut to 50, a circle of 7854; a border
    // of 10 leaves the ring pi * (50² - 40²) = 2827. The round fill of 0.625 is five eighths of a
    // turn, and each eighth covers an equal part of a square. The shifted child overlaps its mask
    // by 50 * 20 = 1000. Nested groups multiply: 0.5 * 0.5 = 0.25.
    const std::pair<const char*, float> cases[] = {
        {R"("Image": {})", 10000},
        {R"("Image": {"radius": 999})", 7854},
        {R"("Image": {"color": "#00000000", "radius": 999, "border": 10, "borderColor": "#ffffff"})", 2827},
        {R"("Image": {"amount": 0.3, "fill": "Down"})", 3000},
        {R"("Image": {"amount": 0.625, "fill": "Round"})", 6250},
        {R"("Mask": {}, "children": [{"Rect": {"pos": [50, 80]}, "Image": {}}])", 1000},
        {R"("Mask": {"radius": 50}, "children": [{"rotation": [0, 0, 30], "Rect": {"size": 300}, "Image": {}}])", 7854},
        {R"("CanvasGroup": {"alpha": 0.5}, "children": [{"CanvasGroup": {"alpha": 0.5}, "Image": {}}])", 2500},
    };
    for (const auto& [fields, area] : cases)
    {
        GameObject& canvas = Show(fmt::format(R"({{"Rect": {{"size": 100}}, {}}})", fields));
        EXPECT_NEAR(PaintedArea(engine.Get<Graphics>().Screenshot()), area, area / 100) << fields;
        // The canvas must be gone, with a frame run, before the next picture, or its paint would
        // be added to the next case.
        canvas.Destroy();
        RunFrames(1);
    }
}

TEST_F(LayoutTest, TheThemeFitsEveryScreenShape)
{
    Instantiate(R"({"extends": "Ui/Sampler"})");
    for (const Vector2 screen : {Vector2(1280, 720), Vector2(1024, 768), Vector2(2520, 1080)})
    {
        engine.SetScreenSize(screen);
        // Compared with an empty list rather than by count, so a failure prints the faults
        // themselves.
        EXPECT_EQ(LayoutFaults(engine), std::vector<std::string>());
    }
}

} // namespace
} // namespace vexmoor::ui
