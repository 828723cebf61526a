#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vexmoor
{

namespace ui
{
class Image;
class Rect;
} // namespace ui

/// A character's point on the radar or the map, or the player's own marker. It blinks red when its character
/// fires, fades out on death and back in on respawn.
class MapPointView final : public Component
{
public:
    static constexpr float TimeAnimation = 0.5f;
    /// How much larger a point starts its shot blink.
    static constexpr float RiseShot = 2;

    /// Its picture is on and it is in the scene.
    bool IsActive() const;
    /// Switches only the picture.
    void SetActive(bool isActive);
    bool IsShown() const { return _isShow; }
    void SetShow(bool isShow);
    void SetScale(float scale);
    void SetRotate(float degrees);
    void PlayShotAnimation();
    void PlayDieAnimation();
    void PlaySpawnAnimation();
    ui::Rect& RectTransform() const;

    void ReadFields(FieldReader& fields) override;

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnUpdate(float deltaTime) override;
    Color CurrentColor() const { return _isShow ? _colorShow : _colorHide; }
    Vector3 CurrentScale() const { return Vector3(_scale); }

    /// The player's own marker keeps the colours of its picture.
    bool _self = false;
    Handle<ui::Image> _image;
    bool _isShow = false;
    float _scale = 1;
    Color _colorShow{1, 0.92f, 0.016f, 1};
    Color _colorHide{0, 0, 0, 0};
    Color _colorShot{1, 0, 0, 1};
    /// A running blink: from what, and how long it has run.
    std::optional<Color> _colorFrom;
    float _colorTime = 0;
    std::optional<float> _scaleFrom;
    float _scaleTime = 0;
};

} // namespace vexmoor
