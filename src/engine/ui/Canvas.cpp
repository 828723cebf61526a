#include "engine/ui/Canvas.h"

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

Placement Canvas::Place() const
{
    if (_isInWorld)
    {
        const Rect* rect = Object().GetComponent<Rect>();
        const Vector2 size = rect ? rect->SizeIn(DesignSize) : DesignSize;
        return {{}, {-size * (rect ? rect->Pivot() : Vector2(0.5f)), size}};
    }
    const Vector2 screen = glm::max(GetEngine().ScreenSize(), 1.0f);
    const float scale = std::min(screen.x / DesignSize.x, screen.y / DesignSize.y);
    return {{screen / 2.0f, {scale, 0}, {0, scale}}, {-screen / scale / 2.0f, screen / scale}};
}

std::optional<Vector2> Canvas::ToScreen(Vector2 pixel) const
{
    return _isInWorld ? std::nullopt : std::optional(pixel);
}

std::optional<Vector2> Canvas::FromScreen(Vector2 position) const
{
    return _isInWorld ? std::nullopt : std::optional(position);
}

} // namespace vexmoor::ui
