/*
 * Splits the following camera into a controller that remembers the target and a view that moves
 * the camera's object, joined by binder events.
 */
#pragma once

#include "characters/scenecameras/IFollowingCamera.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class FollowingCameraController final : public IFollowingCamera
{
public:
    static constexpr float CameraFieldOfView = 60;

    void Follow(GameObject& target) override;
    // Restores neither the earlier pose nor the earlier field of view.
    void Stop() override { _target = nullptr; }
    void CustomUpdate(float deltaTime) override;

private:
    Handle<GameObject> _target;
};

/// Lies on the main camera's object.
class FollowingCameraView final : public View<EFollowingCamera>
{
    void BinderInitialize() override;
};

} // namespace vexmoor
