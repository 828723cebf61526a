/*
 * Turns and places the main camera during the flight, as told by units from its controller. Aim
 * changes the rotation when input comes in, and the late update then moves the camera back along
 * the new view, so the two together make the orbit.
 */
#include "battle/airplane/AirplaneCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace vexmoor
{

VX_COMPONENT(AirplaneCameraView);

void AirplaneCameraView::BinderInitialize()
{
    using Unit = EAirplaneCameraLogicUnit;
    _binder.AddListenerObject(Unit::SetCameraParent, [this](GameObject* parent) { Object().SetParent(parent); });
    _binder.AddListenerVector2(Unit::SetAimDirection, this, &AirplaneCameraView::Aim);
    _binder.AddListenerVector3(Unit::SetRotation, [this](Vector3 angles) { Object().SetEulerAngles(angles); });
    _binder.AddListenerObject(Unit::SetLateUpdateState, this, &AirplaneCameraView::SetLateUpdateState);
    _binder.AddListenerObject(Unit::SetCameraNear,
                              [this](float distance) { Object().RequireComponent<Camera>().SetNearClip(distance); });
    _binder.AddListenerObject(Unit::SetCameraFar,
                              [this](float distance) { Object().RequireComponent<Camera>().SetFarClip(distance); });
}

// Turning sideways adds up without limit, while the tilt is kept from -80 to 80: at 70, a step of
// 25 gives 95, is held at 80 and becomes a pitch of -80.
void AirplaneCameraView::Aim(Vector2 direction)
{
    _rotationX = _rotationX * AngleAxis(direction.x, Axis::Up);
    _angleY = std::clamp(_angleY + direction.y, MinYAngle, MaxYAngle);
    _rotationY = FromEuler({-_angleY, 0, 0});
    // Yaw comes before pitch in the product, so the tilt is about the camera's own side axis and
    // adds no roll.
    Object().SetLocalRotation(_rotationX * _rotationY);
}

void AirplaneCameraView::SetLateUpdateState(bool state)
{
    _activeLateUpdate = state;
    // Puts the camera back onto its parent, as the orbit offset would otherwise remain.
    if (!state)
        Object().SetLocalPosition({});
}

void AirplaneCameraView::OnLateUpdate(float)
{
    // Without the anchor there is nothing to orbit.
    if (_activeLateUpdate && Object().Parent())
        Object().SetLocalPosition(Object().LocalRotation() * Axis::Forward * OffsetZ);
}

} // namespace vexmoor
