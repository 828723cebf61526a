#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vexmoor
{

class Texture;
struct ViewPoint;

struct Quad
{
    Vector3 Center;
    /// From the centre to the right edge, and to the top edge.
    Vector3 Right;
    Vector3 Up;
    Color Tint;
    bool Additive = false;
    /// Null takes the sheet of particle shapes.
    const Texture* Picture = nullptr;
    /// Which of those shapes.
    int Shape = 0;
};

/// A component that shows as unlit, translucent quads.
class Billboards : public Component
{
public:
    virtual void AppendQuads(const ViewPoint& view, std::vector<Quad>& quads) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A picture in the world, read looking along its object's +z, or turned to the camera.
class SpriteRenderer final : public Billboards
{
public:
    const Texture* Sprite() const { return _sprite; }
    void SetSprite(const Texture* sprite) { _sprite = sprite; }
    void SetColor(Color color) { _color = color; }

    void AppendQuads(const ViewPoint& view, std::vector<Quad>& quads) const override;
    void ReadFields(FieldReader& fields) override;

private:
    const Texture* _sprite = nullptr;
    Color _color;
    float _height = 1;
    bool _facesCamera = false;
    bool _additive = false;
};

} // namespace vexmoor
