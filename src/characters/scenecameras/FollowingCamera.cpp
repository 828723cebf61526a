/*
 * Copies a target's pose to the main camera's object on each update. Follow stores the target and
 * sets the field of view once, and the controller then sends position and rotation through the
 * binder to the view, which applies them.
 */
#include "characters/scenecameras/FollowingCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

void FollowingCameraController::Follow(GameObject& target)
{
    _target = target;
    _binder.InvokeEvent(EFollowingCamera::SetFieldOfView, CameraFieldOfView);
}

void FollowingCameraController::CustomUpdate(float /*deltaTime*/)
{
    // Without a target nothing is sent, so this class leaves the camera where it last put it.
    if (!_target)
        return;
    _binder.InvokeEvent(EFollowingCamera::SetPosition, _target->Position());
    _binder.InvokeEvent(EFollowingCamera::SetRotation, _target->Rotation());
}

void FollowingCameraView::BinderInitialize()
{
    _binder.AddListenerVector3(EFollowingCamera::SetPosition, &Object(), &GameObject::SetPosition);
    _binder.AddListenerObject(EFollowingCamera::SetRotation, &Object(), &GameObject::SetRotation);
    _binder.AddListenerObject(EFollowingCamera::SetFieldOfView,
                              [this](float degrees) { Object().RequireComponent<Camera>().SetFieldOfView(degrees); });
}

} // namespace vexmoor
