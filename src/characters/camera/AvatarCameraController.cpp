/*
 * Passes camera calls on as binder events, which the bound view carries out. Data flows back in
 * one case: GetCameraOffsets raises a request, and the listener set up in BinderInitialize stores
 * the view's answer.
 */
#include "characters/camera/AvatarCameraController.h"

#include "engine/scene/GameObject.h"

#include <array>

namespace vexmoor
{

namespace
{

using Unit = ECameraLogicUnit;

/// (field of view, the camera's height offset) by ECameraFovState.
constexpr std::array FovParams{Vector2(60, 0), Vector2(35, -0.05f), Vector2(15, -0.05f)};

} // namespace

void AvatarCameraController::BinderInitialize()
{
    // One unit serves both ways: the request goes out without arguments, and the answer comes back
    // with a Vector3, which is what this listens for.
    _binder.AddListenerVector3(Unit::GetCameraOffsetsFromView, [this](Vector3 offsets) { _cameraOffsets = offsets; });
}

void AvatarCameraController::SetCameraNear(float distance)
{
    _binder.InvokeEvent(Unit::SetCameraNear, distance);
}

void AvatarCameraController::SetCameraFar(float distance)
{
    _binder.InvokeEvent(Unit::SetCameraFar, distance);
}

void AvatarCameraController::SetLateUpdateState(bool state)
{
    _binder.InvokeEvent(Unit::SetLateUpdateState, state);
}

void AvatarCameraController::SetCameraParent(GameObject* parent)
{
    _binder.InvokeEvent(Unit::SetCameraParent, parent);
}

// Counts on the view answering before InvokeEvent returns. The first-person view ignores the
// request, so with it the result is whatever was stored before.
Vector3 AvatarCameraController::GetCameraOffsets()
{
    _binder.InvokeEvent(Unit::GetCameraOffsetsFromView);
    return _cameraOffsets;
}

void AvatarCameraController::SetAimDirection(Vector2 delta)
{
    _binder.InvokeEvent(Unit::SetAimDirection, delta);
}

void AvatarCameraController::SetRotation(Vector3 euler)
{
    _binder.InvokeEvent(Unit::SetRotation, euler);
}

void AvatarCameraController::SetCameraOffsets(Vector3 offsets)
{
    _binder.InvokeEvent(Unit::SetCameraOffsets, offsets);
}

void AvatarCameraController::SetFovState(ECameraFovState state)
{
    // The enum's order must match the rows of the table: Sniper, at index 2, sends (15, -0.05). A
    // state without a row makes at() throw.
    _binder.InvokeEvent(Unit::SetFovParams, FovParams.at(static_cast<size_t>(state)));
}

void AvatarCameraController::ShotUp()
{
    _binder.InvokeEvent(Unit::ShotUp);
}

void AvatarCameraController::SetCameraAngleClamp(Vector2 minMax)
{
    _binder.InvokeEvent(Unit::SetCameraAngleClamp, minMax);
}

} // namespace vexmoor
