#pragma once

namespace vexmoor
{

class GameObject;

/// Any camera that the switcher can hold. All of them drive the scene's one main camera.
class ICameraController
{
public:
    virtual ~ICameraController() = default;

    virtual void SetCameraNear(float distance) = 0;
    virtual void SetCameraFar(float distance) = 0;
    /// Whether it is the active one.
    virtual void SetLateUpdateState(bool state) = 0;
    /// Null leaves the camera where it is in the world.
    virtual void SetCameraParent(GameObject* parent) = 0;
};

} // namespace vexmoor
