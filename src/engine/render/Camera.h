#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace vexmoor
{

/// Looks along its object's +z over the whole screen. Viewport points run from 0 to 1 and screen points are pixels,
/// both from the bottom left; the z of either is the depth in metres, negative behind the camera.
class Camera final : public Component
{
public:
    /// The first enabled camera that has no order; null when there is none.
    static Camera* Main(Engine& engine);

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _near; }
    void SetNearClip(float distance) { _near = distance; }
    float FarClip() const { return _far; }
    void SetFarClip(float distance) { _far = distance; }
    /// With a height, it sees that many metres from top to bottom, without perspective.
    std::optional<float> FlatHeight() const { return _flatHeight; }
    void SetFlatHeight(std::optional<float> metres) { _flatHeight = metres; }

    LayerMask Layers() const { return _layers; }
    /// What it shows in place of the sky. A second camera with one covers the canvases below it.
    std::optional<Color> ClearColor() const { return _clearColor; }
    void SetClearColor(std::optional<Color> color) { _clearColor = color; }
    /// A second camera has an order. It draws above the screen canvases of lower orders and below the others, with
    /// no sky, fog or shadows.
    std::optional<int> Order() const { return _order; }

    /// From the camera's position, with a direction of length 1.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Matrix4 WorldToClip() const;

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Half the width and height of what it sees at a depth.
    Vector2 HalfViewAt(float depth) const;

    float _fieldOfView = 60;
    float _near = 0.15f;
    float _far = 300;
    std::optional<float> _flatHeight;
    LayerMask _layers = ~LayerMask{ELayer::Showcase};
    std::optional<Color> _clearColor;
    std::optional<int> _order;
};

} // namespace vexmoor
