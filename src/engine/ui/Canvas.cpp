/*
 * Places a canvas and converts points between it and the screen. An enabled canvas is registered
 * with UiSystem. One on the screen shares the screen's pixels, so its conversions return the point
 * unchanged; one in the world goes through the main camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{

VX_COMPONENT(Canvas);

Canvas* Canvas::Of(const GameObject& object)
{
    return object.GetComponentInParent<Canvas>();
}

void Canvas::ReadFields(FieldReader& fields)
{
    fields.Read("order", _order).Read("world", _isInWorld);
}

void Canvas::OnEnabled()
{
    GetEngine().Get<UiSystem>().Add(*this);
}

void Canvas::OnDisabled()
{
    GetEngine().Get<UiSystem>().Remove(*this);
}

bool Canvas::Faces(const Camera& camera) const
{
    // The canvas is read along its forward axis, so a camera in front sees it lying in that
    // direction and the product is positive.
    return camera.Layers().Contains(Object().Layer()) &&
           Dot(Object().Position() - camera.Object().Position(), Object().Forward()) > 0;
}

Placement Canvas::Place() const
{
    if (_isInWorld)
    {
        const Rect* rect = Object().GetComponent<Rect>();
        const Vector2 size = rect ? rect->SizeIn(DesignSize) : DesignSize;
        return {{}, {-size * (rect ? rect->Pivot() : Vector2(0.5f)), size}};
    }
    // At least one pixel each way keeps the scale above zero for the division below.
    const Vector2 screen = glm::max(GetEngine().ScreenSize(), 1.0f);
    // The tighter side decides: 1000 by 720 pixels gives 0.78125, and so a canvas of 1280 by 921.6
    // units.
    const float scale = std::min(screen.x / DesignSize.x, screen.y / DesignSize.y);
    return {{screen / 2.0f, {scale, 0}, {0, scale}}, {-screen / scale / 2.0f, screen / scale}};
}

std::optional<Vector2> Canvas::ToScreen(Vector2 pixel) const
{
    if (!_isInWorld)
        return pixel;
    const Camera* camera = Camera::Main(GetEngine());
    // Without a camera the point has z 0, which the test below rejects.
    const Vector3 point = camera ? camera->WorldToScreenPoint(Object().TransformPoint({pixel, 0})) : Vector3();
    return point.z > 0 ? std::optional(Vector2(point)) : std::nullopt;
}

std::optional<Vector2> Canvas::FromScreen(Vector2 position) const
{
    if (!_isInWorld)
        return position;
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera || !Faces(*camera))
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(position);
    const float approach = Dot(ray.Direction, Object().Forward());
    if (approach <= 0)
        return std::nullopt;
    // Distance along the ray to the canvas plane; the check above rules out dividing by zero.
    const float distance = Dot(Object().Position() - ray.Origin, Object().Forward()) / approach;
    return Vector2(Object().InverseTransformPoint(ray.PointAt(distance)));
}

} // namespace vexmoor::ui
