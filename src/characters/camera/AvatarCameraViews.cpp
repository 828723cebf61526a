/*
 * Moves the main camera's object on behalf of two views that share it. Binder events set targets
 * and pitch, and the late update then eases the camera towards them in the view that is active.
 * The first-person view sits at its parent's origin and adds a recoil kick, run as routines. The
 * third-person view places itself on an orbit, pulls in before obstacles, and eases its offsets
 * only while the way is free. SetLateUpdateState hands the object from one view to the other.
 */
#include "characters/camera/AvatarCameraViews.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

namespace
{

using Unit = ECameraLogicUnit;

// The share of the remaining gap that is closed per second: a frame of 0.02 s closes 16% of it.
constexpr float OffsetChangeSpeed = 8;
// Compared with a squared length, so it stands for a distance of about 0.03.
constexpr float OffsetSnapSqrDistance = 0.001f;
/// Limbs and guns, which lie on "Ignore Raycast", are as little in the way as the figures that they belong to.
constexpr LayerMask Obstacles = ~LayerMask{ELayer::Player, ELayer::InvisibleObstacle, ELayer::IgnoreRaycast};

} // namespace

void AvatarCameraView::OnCreated()
{
    _camera = Object().RequireComponent<Camera>();
    // Starting from the camera's own value keeps the easing idle until SetFovParams asks for
    // another.
    _targetFieldOfView = _camera->FieldOfView();
    _rotator = PitchRotator(Object().LocalRotation());
}

void AvatarCameraView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetCameraParent, [this](GameObject* parent) { Object().SetParent(parent); });
    _binder.AddListenerObject(Unit::SetCameraNear, [this](float distance) { _camera->SetNearClip(distance); });
    _binder.AddListenerObject(Unit::SetCameraFar, [this](float distance) { _camera->SetFarClip(distance); });
}

// Closes a share of the gap each frame, so it starts fast and slows down. From 60 towards 35, a
// frame of 0.02 s covers 16% of 25 and gives 56.
void AvatarCameraView::EaseFieldOfView(float deltaTime)
{
    if (_camera->FieldOfView() != _targetFieldOfView)
        _camera->SetFieldOfView(Lerp(_camera->FieldOfView(), _targetFieldOfView, deltaTime * FieldOfViewChangeSpeed));
}

void FirstPersonCameraView::OnCreated()
{
    AvatarCameraView::OnCreated();
    // Has to come after the base call, which replaces the whole rotator and would drop the clamp.
    _rotator.SetClamp({MinYAngle, MaxYAngle});
}

void FirstPersonCameraView::BinderInitialize()
{
    AvatarCameraView::BinderInitialize();
    _binder.AddListenerVector2(Unit::SetAimDirection,
                               [this](Vector2 delta) { SetPitchRotation(_rotator.Turn(delta.y)); });
    // Takes only the pitch, as the avatar does the turning. The rotator reads the angle back so
    // that the next SetAimDirection goes on from here; the clamp applies from that turn on.
    _binder.AddListenerVector3(Unit::SetRotation, [this](Vector3 euler) {
        SetPitchRotation(FromEuler({euler.x, 0, 0}));
        _rotator.ReadAngle(_pitchRotation);
    });
    _binder.AddListenerObject(Unit::SetLateUpdateState, this, &FirstPersonCameraView::SetLateUpdateState);
    _binder.AddListenerVector2(Unit::SetFovParams, [this](Vector2 params) {
        _targetFieldOfView = params.x;
        // While another camera has it, the height is not this one's to set: its parent may be the world.
        if (_isActive)
            Object().SetLocalPosition({0, params.y, 0});
    });
    _binder.AddListenerObject(Unit::ShotUp, this, &FirstPersonCameraView::ShotUp);

    // These mean something only to the other camera.
    _binder.AddListenerVector3(Unit::SetCameraOffsets, [] {});
    _binder.AddListenerObject(Unit::GetCameraOffsetsFromView, [] {});
    _binder.AddListenerVector2(Unit::SetCameraAngleClamp, [] {});
}

void FirstPersonCameraView::OnLateUpdate(float deltaTime)
{
    if (_isActive)
        EaseFieldOfView(deltaTime);
}

void FirstPersonCameraView::SetPitchRotation(Quaternion rotation)
{
    // Kept apart from the object's rotation, which the other camera may change, so that
    // SetLateUpdateState can bring it back.
    _pitchRotation = rotation;
    Object().SetLocalRotation(rotation);
}

void FirstPersonCameraView::SetLateUpdateState(bool state)
{
    _isActive = state;
    if (!state)
        return;
    // The other view may have left the object anywhere, so place and pitch are both set anew. This
    // also clears the height offset, which returns with the next SetFovParams.
    Object().SetLocalPosition({});
    Object().SetLocalRotation(_pitchRotation);
}

void FirstPersonCameraView::ShotUp()
{
    Random& random = GetEngine().GetRandom();
    const Vector3 kick{random.Range(ShotUpMin.x, ShotUpMax.x), random.Range(ShotUpMin.y, ShotUpMax.y), 0};
    // If the earlier kick is still in its shift phase, stopping its routine keeps its return phase
    // from ever starting.
    _shotUp.Stop();
    _shotUp = Object().StartRoutine(ShotUpRoutine(kick));
}

Routine FirstPersonCameraView::ShotUpRoutine(Vector3 kick)
{
    // The phases are routines of their own, so the one under way runs to its end when the next kick stops this.
    const Vector3 start = Object().LocalEulerAngles();
    const RoutineHandle shift = Object().StartRoutine(ShotUpShiftRoutine(start, kick));
    // The return may begin only once the shift has ended, since both write the same angles.
    co_await shift;
    Object().StartRoutine(ShotUpReverseRoutine(start, kick));
}

// Grows the kick evenly. With a pitch of -2 and frames of 0.02 s, the first step adds -1 and the
// second the full -2. The clamp keeps a long frame from overshooting, and losing the camera ends
// the loop early.
Routine FirstPersonCameraView::ShotUpShiftRoutine(Vector3 start, Vector3 kick)
{
    for (float time = 0; time < ShotUpDurationShift && _isActive;)
    {
        time += GetEngine().DeltaTime();
        Object().SetLocalEulerAngles(start + kick * Clamp01(time / ShotUpDurationShift));
        co_await NextFrame();
    }
}

// Fades the kick out by the square of the time left, so it drops fast and settles gently: halfway
// through, 0.5 * 0.5 leaves a quarter of it. The last step reaches 0 and so lands on the start
// angles, unless the other camera takes over first.
Routine FirstPersonCameraView::ShotUpReverseRoutine(Vector3 start, Vector3 kick)
{
    for (float time = 0; time < ShotUpDurationRevers && _isActive;)
    {
        time += GetEngine().DeltaTime();
        const float left = Clamp01(1 - time / ShotUpDurationRevers);
        Object().SetLocalEulerAngles(start + kick * (left * left));
        co_await NextFrame();
    }
}

void ThirdPersonCameraView::BinderInitialize()
{
    AvatarCameraView::BinderInitialize();
    _binder.AddListenerVector2(Unit::SetAimDirection,
                               [this](Vector2 delta) { Object().SetLocalRotation(_rotator.Turn(delta.y)); });
    // The angles are in world space while the rotator works in the parent's, so the pitch is read
    // back from the local rotation once it is set.
    _binder.AddListenerVector3(Unit::SetRotation, [this](Vector3 euler) {
        Object().SetEulerAngles(euler);
        _rotator.ReadAngle(Object().LocalRotation());
    });
    _binder.AddListenerObject(Unit::SetLateUpdateState, [this](bool state) {
        _isActive = state;
        // Each activation restores the default limits, so limits from SetCameraAngleClamp have to
        // be sent after it to last.
        if (state)
            _rotator.SetClamp({MinYAngle, MaxYAngle});
    });
    _binder.AddListenerVector2(Unit::SetFovParams, [this](Vector2 params) { _targetFieldOfView = params.x; });
    _binder.AddListenerVector3(Unit::SetCameraOffsets, [this](Vector3 offsets) { _targetOffsets = offsets; });
    // Answers with the offsets last asked for, not the eased ones in use, so a caller that saves
    // and restores them is not caught mid-way.
    _binder.AddListenerObject(Unit::GetCameraOffsetsFromView,
                              [this] { _binder.InvokeEvent(Unit::GetCameraOffsetsFromView, _targetOffsets); });
    // Reading the angle anew makes the next turn start from the pitch that the object really has;
    // the new limits take hold with that turn.
    _binder.AddListenerVector2(Unit::SetCameraAngleClamp, [this](Vector2 minMax) {
        _rotator.SetClamp(minMax);
        _rotator.ReadAngle(Object().LocalRotation());
    });

    // Only the first-person view kicks.
    _binder.AddListenerObject(Unit::ShotUp, [] {});
}

// The order matters: Orbit puts the camera at its unobstructed place, from which AvoidObstacle
// measures. As Orbit starts afresh each frame, the camera returns by itself once the way is clear.
// The offsets wait while something blocks it.
void ThirdPersonCameraView::OnLateUpdate(float deltaTime)
{
    if (!_isActive)
        return;
    Orbit();
    EaseFieldOfView(deltaTime);
    if (!AvoidObstacle())
        EaseOffsets(deltaTime);
}

void ThirdPersonCameraView::Orbit()
{
    const Vector3 pivot{_currentOffsets.x, _currentOffsets.y, 0};
    // With offsets of (0.5, 1, -3), the camera stands 3 behind the point (0.5, 1, 0) along its own
    // line of sight, so pitching swings it round that point. Only the size of z counts, not its
    // sign.
    Object().SetLocalPosition(pivot - Object().LocalRotation() * Axis::Forward * std::abs(_currentOffsets.z));
}

bool ThirdPersonCameraView::AvoidObstacle()
{
    const GameObject* head = Object().Parent();
    // Without a parent there is no head to search from, so the way counts as free.
    if (!head)
        return false;
    const Vector3 way = Object().Position() - head->Position();
    // The search starts a little away from the head and covers the rest: of a way of 4, it skips
    // 0.6 and checks 3.4.
    const float length = (1 - IgnoredRayCameraMagnitude) * Length(way);
    const auto hit = GetEngine().Get<Physics>().Raycast({head->Position() + way * IgnoredRayCameraMagnitude, way},
                                                        length, Obstacles);
    if (!hit)
        return false;
    Object().SetPosition(hit->Point);
    // The nearer the obstacle is to the head, the further the camera steps aside: a hit at 0.85 of
    // 3.4 gives 1 - 0.25, a step of 0.375 in x and y. The step is in the parent's space, so it is
    // added after the world position is set.
    Object().SetLocalPosition(Object().LocalPosition() + OffsetCollisionCamera * (1 - hit->Distance / length));
    return true;
}

void ThirdPersonCameraView::EaseOffsets(float deltaTime)
{
    _currentOffsets = Lerp(_currentOffsets, _targetOffsets, deltaTime * OffsetChangeSpeed);
    // Closing a share of the gap each frame only draws near the target, so the last bit is jumped.
    if (SqrLength(_targetOffsets - _currentOffsets) < OffsetSnapSqrDistance)
        _currentOffsets = _targetOffsets;
}

} // namespace vexmoor
