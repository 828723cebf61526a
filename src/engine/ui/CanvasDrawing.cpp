/*
 * Draws a canvas by walking its objects from the root, parents before children. Placement and
 * opacity are passed down, so a group or control affects everything below it.
 */
#include "engine/ui/CanvasDrawing.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shapes.h"

namespace vexmoor::ui
{
namespace
{

/// How far a shadow or an outline may reach beyond its rectangle.
constexpr float Overhang = 24;

void DrawObject(DrawList& list, GameObject& object, Placement place, float alpha)
{
    if (const auto* group = object.GetComponent<CanvasGroup>())
        alpha *= group->Alpha();
    if (alpha <= 0)
        return;
    if (const auto* control = object.GetComponent<Control>())
    {
        alpha *= control->DrawnAlpha();
        const float scale = control->DrawnScale();
        // Scales about the centre: at scale 0.9 the origin moves by a tenth of the centre, which
        // leaves the centre where it was.
        place.ToPixels = place.ToPixels * Frame{place.Bounds.Center() * (1 - scale), {scale, 0}, {0, scale}};
    }

    // Only the object's own graphics are skipped when out of view; its children are still visited,
    // as they may lie elsewhere.
    if (list.MayShow({place.ToPixels, place.Bounds.Grown(Overhang)}))
        object.Notify([&](Component& component) {
            if (const auto* graphic = dynamic_cast<Graphic*>(&component))
                graphic->Draw(list, place, alpha);
        });

    // Declared out here to last through the loop over the children; the object's own graphics are
    // drawn before it.
    std::optional<DrawList::Clip> clip;
    if (const auto* mask = object.GetComponent<Mask>(); mask && mask->IsEnabled())
    {
        if (place.ToPixels.Area() == 0)
            return;
        clip.emplace(list, RoundedShape(place, mask->Radius()).Outline());
    }
    for (const auto& [child, childPlace] : PlaceChildren(object, place))
        DrawObject(list, *child, childPlace, alpha);
}

} // namespace

void DrawCanvas(DrawList& list, const Canvas& canvas, float zoom)
{
    const Placement place = canvas.Place();
    DrawObject(list, canvas.Object(), {Frame{{}, {zoom, 0}, {0, zoom}} * place.ToPixels, place.Bounds}, 1);
}

} // namespace vexmoor::ui
