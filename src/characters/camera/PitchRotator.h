#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace vexmoor
{

/// A camera's pitch away from its rest rotation. A positive angle raises the view.
class PitchRotator
{
public:
    explicit PitchRotator(Quaternion rest = {}) : _rest(rest) {}

    float Angle() const { return _angle; }
    /// (lowest, highest); it takes effect with the next turn.
    void SetClamp(Vector2 minMax) { _clamp = minMax; }

    /// Returns the camera's new local rotation.
    Quaternion Turn(float degrees)
    {
        _angle += degrees;
        if (_clamp)
            _angle = std::clamp(_angle, _clamp->x, _clamp->y);
        if (std::abs(_angle) >= 360)
            _angle = 0;
        return _rest * AngleAxis(_angle, -Axis::Right);
    }

    /// Takes over the pitch of a camera that something else has turned.
    void ReadAngle(Quaternion localRotation) { _angle = DeltaAngle(ToEuler(localRotation).x, 0); }

private:
    Quaternion _rest;
    float _angle = 0;
    std::optional<Vector2> _clamp;
};

} // namespace vexmoor
