/*
 * The logic sends a duration through the binder, and the view on the camera's object counts it
 * down frame by frame.
 */
#pragma once

#include "characters/camera/ICameraShaker.h"
#include "engine/core/Random.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class CameraShaker final : public ICameraShaker
{
public:
    void Shake(float duration) override { _binder.InvokeEvent(ECameraShakerLogicUnit::Shake, duration); }
};

/// Lies on the main camera's object.
class CameraShakerView final : public View<ECameraShakerLogicUnit>
{
public:
    // The furthest that a frame moves the object from its resting place.
    static constexpr float ShakeAmount = 0.01f;
    static constexpr float DecreaseFactor = 1;

private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;

    Random _random{1};
    // Above zero while a shake runs; otherwise the view leaves the position alone.
    float _shakeDuration = 0;
    Vector3 _originalPosition;
};

} // namespace vexmoor
