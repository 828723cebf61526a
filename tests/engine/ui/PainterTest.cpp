/*
 * Checks the final picture pixel by pixel: the order in which canvases, world signs and
 * see-through meshes cover each other, and the steadiness of text. Each test builds a scene, takes
 * a screenshot and looks up colours at points given in screen coordinates, or compares whole
 * pictures.
 */
#include "UiTest.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{
namespace
{

class PainterTest : public UiTest
{
protected:
    Bitmap Picture() { return engine.Get<Graphics>().Screenshot(); }

    // Screen points count y from the bottom and picture rows count from the top, so y is flipped:
    // on a screen 720 high, y 346 is row 374.
    Pixel At(const Bitmap& picture, Vector2 point) const
    {
        return picture.At(RoundToInt(point.x), RoundToInt(engine.ScreenSize().y - point.y));
    }
};

TEST_F(PainterTest, CanvasesArePaintedInOrderOverTheWorld)
{
    // The canvas of order 2 is listed before that of order 1, so the result can't come from the
    // order of creation.
    Instantiate(R"({"children": [{"Camera": {}},
        {"name": "Sign", "position": [-2, 1, 4], "scale": 0.01, "Canvas": {"world": true}, "Rect": {"size": 100}, "Image": {"color": "#00ff00"}},
        {"Canvas": {"order": 2}, "children": [{"name": "Pin", "extends": "Ui/Theme/Icon", "with": {"icon": "Location", "color": "#0000ff"}, "Rect": {"size": 128}}]},
        {"Canvas": {"order": 1}, "children": [{"Rect": {"size": 200}, "Image": {"color": "#ff0000"}}]}]})");
    const Bitmap picture = Picture();
    EXPECT_EQ(At(picture, fingers.PositionOf("Sign")), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(picture, {640, 360 - 14}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(picture, {640, 360 + 14}), (Pixel{255, 0, 0, 255})) << "the pin's hole is in its upper half";
}

TEST_F(PainterTest, ASeeThroughPaneTintsASignInTheWorldOnlyFromInFrontOfIt)
{
    // Alpha 80 in hex is about half, so the pane in front mixes red into the green. The panes
    // cover opposite halves of the sign, which lets one picture show both cases.
    resources.Override("Pane.mesh", "box 1 color=White");
    resources.Override("Glass.material", R"({"color": "#ff000080", "unlit": true})");
    Instantiate(R"({"children": [{"Camera": {}},
        {"name": "Sign", "position": [0, 0, 4], "scale": 0.01, "Canvas": {"world": true}, "Rect": {"size": 100}, "Image": {"color": "#00ff00"}},
        {"name": "Behind", "position": [-0.6, 0, 6], "scale": [1, 3, 0.1], "MeshRenderer": {"mesh": "Pane", "material": "Glass"}},
        {"name": "InFront", "position": [0.3, 0, 3], "scale": [0.4, 3, 0.1], "MeshRenderer": {"mesh": "Pane", "material": "Glass"}}]})");
    const Bitmap picture = Picture();
    const Vector2 sign = fingers.PositionOf("Sign");
    EXPECT_EQ(At(picture, sign - Vector2(40, 0)), (Pixel{0, 255, 0, 255}));
    const Pixel tinted = At(picture, sign + Vector2(40, 0));
    EXPECT_GT(tinted.R, 100);
    EXPECT_LT(tinted.G, 160);
}

TEST_F(PainterTest, LettersLookTheSameAfterTheirSheetHasFilledUp)
{
    Show(R"({"name": "Label", "Text": {"text": "The quick brown fox, съешь ещё булок ∞", "size": 30}})");
    const Bitmap first = Picture();
    // Proves that letters were painted at all; two blank pictures would also compare equal at the
    // end.
    EXPECT_GT(std::ranges::count(first.Pixels, Pixel{255, 255, 255, 255}), 500);

    const CoverageSheet& sheet = engine.Get<UiSystem>().GetFonts().Sheet();
    // Copied, because the sheet is held by reference and its width changes as it grows.
    const int firstWidth = sheet.Width;
    for (const float size : {190.0f, 180.0f, 170.0f, 160.0f, 150.0f, 30.0f})
    {
        // Each large size brings new letters into the sheet, and the picture makes them be drawn.
        // The last size is 30 again, so the final picture must repeat the first.
        The<Text>("Label").SetFontSize(size);
        Picture();
    }
    EXPECT_GT(sheet.Width, firstWidth);
    EXPECT_TRUE(Picture().Pixels == first.Pixels);
}

} // namespace
} // namespace vexmoor::ui
