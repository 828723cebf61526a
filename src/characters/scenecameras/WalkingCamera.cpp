/*
 * Drifts the main camera along a straight line while turning it slightly. Play sets a random start
 * and turn and places the camera, CustomUpdate moves it until Stop, and the view applies it all
 * through the binder.
 */
#include "characters/scenecameras/WalkingCamera.h"

#include "contracts/world/SpawnPointInfo.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "frame/access/IEngineAPI.h"

namespace vexmoor
{

using Unit = EWalkingCameraLogicUnit;

void WalkingCameraController::BinderInitialize()
{
    _binder.AddListenerVector3(Unit::GetDirectionFromView,
                               [this](Vector3 direction) { _ray.Direction = Normalized(direction); });
}

void WalkingCameraController::Play(const SpawnPointInfo& pointInfo, Action<> onComplited)
{
    _time = _random.Range(0.0f, RangeStartTime);
    _turn = Axis::Up * _random.Range(-RangeRotation, RangeRotation);
    _ray.Origin = pointInfo.Position;
    _binder.InvokeEvent(Unit::SetRotation, pointInfo.Rotation);
    _binder.InvokeEvent(Unit::SetPosition, pointInfo.Position);
    // Must follow SetRotation: the view answers with its object's forward vector, which becomes
    // the direction of the drift.
    _binder.InvokeEvent(Unit::GetDirection);
    _isPlaying = true;
    _engineApi.StartRoutineDelegate(WaitPause(std::move(onComplited)));
}

// Neither ends the drift nor looks at _isPlaying, so the callback still comes after a Stop.
Routine WalkingCameraController::WaitPause(Action<> onComplited)
{
    co_await WaitSeconds(TimeWalking);
    onComplited();
}

void WalkingCameraController::CustomUpdate(float deltaTime)
{
    if (!_isPlaying)
        return;
    _time += deltaTime;
    // Computed from the total time: a start at 10 gives 10.5 along the ray half a second later.
    _binder.InvokeEvent(Unit::SetPosition, _ray.PointAt(_time * Speed));
    _binder.InvokeEvent(Unit::Rotate, _turn);
}

void WalkingCameraController::Stop()
{
    _isPlaying = false;
    _binder.InvokeEvent(Unit::SetRotation, Quaternion());
}

void WalkingCameraView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetRotation, &Object(), &GameObject::SetRotation);
    _binder.AddListenerVector3(Unit::SetPosition, &Object(), &GameObject::SetPosition);
    _binder.AddListenerObject(Unit::GetDirection,
                              [this] { _binder.InvokeEvent(Unit::GetDirectionFromView, Object().Forward()); });
    _binder.AddListenerVector3(Unit::Rotate, [this](Vector3 degrees) {
        // Multiplying on the right turns the camera about its own axis, and normalising keeps
        // rounding errors from piling up.
        Object().SetRotation(glm::normalize(Object().Rotation() * FromEuler(degrees)));
    });
}

} // namespace vexmoor
