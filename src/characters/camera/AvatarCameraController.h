/*
 * Declares the messages between a player camera's logic and its view, and the logic side that
 * sends them. The logic never touches the camera object itself.
 */
#pragma once

#include "characters/camera/IAvatarCameraController.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

// Both camera views are bound to this same set, so each also registers empty listeners for the
// units that concern only the other.
BOOST_DEFINE_ENUM_CLASS(ECameraLogicUnit, SetAimDirection, SetRotation, SetCameraParent, SetLateUpdateState,
                        SetFovParams, SetCameraOffsets, ShotUp, GetCameraOffsetsFromView, SetCameraNear,
                        SetCameraAngleClamp, SetCameraFar)

/// The logic of both player cameras; the view that it is bound to decides which one it is.
class AvatarCameraController final : public IAvatarCameraController, public ILogic<ECameraLogicUnit>, public Tracked
{
public:
    void SetCameraNear(float distance) override;
    void SetCameraFar(float distance) override;
    void SetLateUpdateState(bool state) override;
    void SetCameraParent(GameObject* parent) override;
    Vector3 GetCameraOffsets() override;
    void SetAimDirection(Vector2 delta) override;
    void SetRotation(Vector3 euler) override;
    void SetCameraOffsets(Vector3 offsets) override;
    void SetFovState(ECameraFovState state) override;
    void ShotUp() override;
    void SetCameraAngleClamp(Vector2 minMax) override;
    void SetLockTarget(ILockTarget* lockTarget) override { _lockTarget = lockTarget; }

private:
    // Sets up the listener for the view's answer, so it has to run before GetCameraOffsets can
    // return fresh values.
    void BinderInitialize() override;

    ILockTarget* _lockTarget = nullptr;
    // The view's last answer to GetCameraOffsetsFromView.
    Vector3 _cameraOffsets;
};

} // namespace vexmoor
