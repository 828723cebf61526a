#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

#include <optional>

namespace vexmoor
{
class Camera;
}

namespace vexmoor::ui
{

/// The root of a tree of rectangles. On the screen it is at least 1280 by 720 units, whatever the window's shape.
/// In the world it has the size of its Rect and the pose and scale of its object, and is read looking along its +z.
class Canvas final : public Component
{
public:
    static constexpr Vector2 DesignSize{1280, 720};

    /// The canvas that an object is on, if any.
    static Canvas* Of(const GameObject& object);

    bool IsInWorld() const { return _isInWorld; }
    /// Higher ones are drawn later and pressed first; equal ones go by their place in the scene.
    int Order() const { return _order; }

    /// In the world it is seen, and pressed, only from its front and by a camera that sees its layer.
    bool Faces(const Camera& camera) const;
    /// Its pixels are the screen's; in the world they are its units.
    Placement Place() const;
    /// None behind the main camera, or without one, for a canvas in the world.
    std::optional<Vector2> ToScreen(Vector2 pixel) const;
    std::optional<Vector2> FromScreen(Vector2 position) const;

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    int _order = 0;
    bool _isInWorld = false;
};

} // namespace vexmoor::ui
