#pragma once

#include "contracts/battle/IAirplaneController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EAirplaneCameraLogicUnit, SetCameraParent, SetAimDirection, SetRotation, SetLateUpdateState,
                        SetCameraNear, SetCameraFar)

/// The orbit camera of the flight; all it does happens on the main camera.
class AirplaneCameraController final : public IAirplaneCameraController, public ILogic<EAirplaneCameraLogicUnit>
{
public:
    void SetAimDirection(Vector2 direction) override { _binder.InvokeEvent(Unit::SetAimDirection, direction); }
    void SetRotation(Vector3 rotation) override { _binder.InvokeEvent(Unit::SetRotation, rotation); }
    void SetCameraNear(float distance) override { _binder.InvokeEvent(Unit::SetCameraNear, distance); }
    void SetCameraFar(float distance) override { _binder.InvokeEvent(Unit::SetCameraFar, distance); }
    void SetLateUpdateState(bool state) override { _binder.InvokeEvent(Unit::SetLateUpdateState, state); }
    void SetCameraParent(GameObject* parent) override { _binder.InvokeEvent(Unit::SetCameraParent, parent); }

private:
    using Unit = EAirplaneCameraLogicUnit;
};

/// On the main camera. While it is active it keeps the camera a fixed distance back along its own view, so that it
/// looks at the anchor that it hangs on from every angle that the player turns it to.
class AirplaneCameraView final : public View<EAirplaneCameraLogicUnit>
{
public:
    static constexpr float MinYAngle = -80;
    static constexpr float MaxYAngle = 80;
    static constexpr float OffsetZ = -40;

    float AngleY() const { return _angleY; }

private:
    void BinderInitialize() override;
    void OnLateUpdate(float deltaTime) override;
    void Aim(Vector2 direction);
    void SetLateUpdateState(bool state);

    Quaternion _rotationX = Quaternion(1, 0, 0, 0);
    Quaternion _rotationY = Quaternion(1, 0, 0, 0);
    float _angleY = 0;
    bool _activeLateUpdate = false;
};

} // namespace vexmoor
