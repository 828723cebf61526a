#pragma once

#include "characters/camera/AvatarCameraController.h"
#include "characters/camera/PitchRotator.h"
#include "engine/scene/Routine.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class Camera;

/// Both player cameras lie on the main camera's object and take turns at moving it. Each keeps its own pitch and
/// field of view meanwhile. Neither turns sideways: the camera hangs on the avatar, which does.
class AvatarCameraView : public View<ECameraLogicUnit>
{
public:
    static constexpr float MinYAngle = -30;
    static constexpr float MaxYAngle = 15;
    static constexpr float FieldOfViewChangeSpeed = 8;

protected:
    void OnCreated() override;
    void BinderInitialize() override;
    void EaseFieldOfView(float deltaTime);

    Handle<Camera> _camera;
    PitchRotator _rotator;
    float _targetFieldOfView = 0;
    bool _isActive = false;
};

class FirstPersonCameraView final : public AvatarCameraView
{
public:
    static constexpr float ShotUpDurationShift = 0.04f;
    static constexpr float ShotUpDurationRevers = 0.25f;
    /// The range of a kick, as pitch and yaw.
    static constexpr Vector2 ShotUpMin{-1, -1};
    static constexpr Vector2 ShotUpMax{-4, 1};

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void OnLateUpdate(float deltaTime) override;
    void SetPitchRotation(Quaternion rotation);
    void SetLateUpdateState(bool state);
    void ShotUp();
    Routine ShotUpRoutine(Vector3 kick);
    Routine ShotUpShiftRoutine(Vector3 start, Vector3 kick);
    Routine ShotUpReverseRoutine(Vector3 start, Vector3 kick);

    Quaternion _pitchRotation;
    RoutineHandle _shotUp;
};

/// Orbits behind the shoulder, and moves in when something is in the way.
class ThirdPersonCameraView final : public AvatarCameraView
{
public:
    /// How far it steps aside when it is pushed all the way in.
    static constexpr Vector3 OffsetCollisionCamera{0.5f, 0.5f, 0};
    /// The share of the way from the head that is not searched for obstacles.
    static constexpr float IgnoredRayCameraMagnitude = 0.15f;

private:
    void BinderInitialize() override;
    void OnLateUpdate(float deltaTime) override;
    void Orbit();
    /// Whether there was one.
    bool AvoidObstacle();
    void EaseOffsets(float deltaTime);

    Vector3 _targetOffsets;
    Vector3 _currentOffsets;
};

} // namespace vexmoor
