/*
 * Moves, turns, shows and blinks the avatar's body in answer to the controller's events. The local
 * view moves the rigid body by input in physics steps and reports position, rotation and look
 * point in frames; the remote view lets its body follow the last position it was given. Their
 * OnCreated and BinderInitialize have to call the base's, which fetch the body and collider and
 * add the shared listeners.
 */
#include "characters/avatar/AvatarControllerViews.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

using Unit = EAvatarLogicUnit;

void AvatarControllerView::OnCreated()
{
    Object().SetLocalRotation({});
    _rigidBody = Object().RequireComponent<RigidBody>();
    _capsuleCollider = Object().RequireComponent<CapsuleCollider>();
}

void AvatarControllerView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetCollisionState, this, &AvatarControllerView::SetCollisionState);
    _binder.AddListenerObject(Unit::SetVisible, this, &AvatarControllerView::SetVisible);
    // Durations go straight to the animation, which advances only through Step in the derived
    // OnUpdate.
    _binder.AddListenerObject(Unit::SetFlashing, &_avatarFlashingAnimation, &AvatarFlashingAnimation::Start);
    _binder.AddListenerObject(Unit::SetAudioSource, this, &AvatarControllerView::CarryAudioSource);
}

void AvatarControllerView::SetCollisionState(bool state)
{
    // Gravity goes together with the collider, since a body without one would fall through the
    // ground.
    _capsuleCollider->SetEnabled(state);
    _rigidBody->SetUseGravity(state);
    // With nothing to stop it, a body that was shot in mid-jump would drift into the sky or the ground.
    if (!state)
        _rigidBody->SetVelocity({});
}

void AvatarControllerView::SetVisible(bool visible)
{
    // Stored because a running blink returns to this value when it ends. Showing the avatar lets a
    // blink go on; only hiding stops it.
    _avatarVisible = visible;
    SetVisibleObjectState(visible);
    if (!visible)
        _avatarFlashingAnimation.Stop();
}

void AvatarControllerView::CarryAudioSource(AudioSource& source)
{
    // Parented without an offset, so that the sound comes from wherever the avatar goes.
    source.Object().SetParent(&Object());
    source.Object().SetLocalPosition({});
}

void AvatarControllerLocalView::OnCreated()
{
    AvatarControllerView::OnCreated();
    // Inactive children are included, so parts that are hidden at creation are switched later as
    // well.
    for (auto* renderer : Object().GetComponentsInChildren<SkinnedMeshRenderer>(EInactive::Include))
        _allMeshRenderers.emplace_back(renderer);
}

void AvatarControllerLocalView::BinderInitialize()
{
    AvatarControllerView::BinderInitialize();
    // Only the yaw is taken, so (20, 90, 0) becomes (0, 90, 0) and the body stays upright.
    const auto faceYaw = [this](Vector3 euler) { Object().SetEulerAngles({0, euler.y, 0}); };
    _binder.AddListenerObject(Unit::SetMoveUpdateState, [this](bool state) { _fixedUpdateState = state; });
    _binder.AddListenerObject(Unit::TryJump, this, &AvatarControllerLocalView::TryJump);
    // Each turn is added to the current rotation, and normalizing keeps rounding errors from
    // piling up over many small turns.
    _binder.AddListenerVector2(Unit::SetAimDirection, [this](Vector2 aim) {
        Object().SetRotation(glm::normalize(Object().Rotation() * AngleAxis(aim.x, Axis::Up)));
    });
    _binder.AddListenerVector2(Unit::SetMoveAxisDirection, [this](Vector2 velocity) { _moveAxisDirection = velocity; });
    // The height difference is dropped, so the avatar does not tilt towards a higher or lower
    // point.
    _binder.AddListenerVector3(Unit::LookAtPosition, [this](Vector3 point) {
        Object().SetRotation(LookRotation(Horizontal(point - Object().Position())));
    });
    _binder.AddListenerVector3(Unit::SetPosition, [this](Vector3 position) { _rigidBody->SetPosition(position); });
    _binder.AddListenerVector3(Unit::SetRotation, faceYaw);
}

void AvatarControllerLocalView::OnFixedUpdate(float step)
{
    if (!_fixedUpdateState)
        return;
    // The axis values already contain the speed: (0, 4) with a step of 0.02 moves the body 0.08
    // forward.
    const Vector3 velocity = Object().Right() * _moveAxisDirection.x + Object().Forward() * _moveAxisDirection.y;
    _rigidBody->MovePosition(_rigidBody->Position() + velocity * step);
    _binder.InvokeEvent(Unit::SetVelocity, velocity);
}

void AvatarControllerLocalView::OnUpdate(float deltaTime)
{
    // The look point needs the camera; without one the whole frame is skipped, the reports and the
    // blinking included.
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera)
        return;
    _binder.InvokeEvent(Unit::SetPositionFromView, _rigidBody->Position());
    _binder.InvokeEvent(Unit::SetRotation, Object().EulerAngles());
    _binder.InvokeEvent(Unit::SetLookPoint, camera->ViewportToWorldPoint({0.5f, 0.5f, LookPointDistance}));
    _avatarFlashingAnimation.Step(deltaTime);
}

void AvatarControllerLocalView::TryJump(float force)
{
    // The ray starts 0.5 above the object's position and is 0.55 long, so it reaches 0.05 below
    // it, and ground within that margin allows the jump.
    const Ray down{Object().Position() + Axis::Up * GroundRaycastPointYOffset, -Axis::Up};
    const bool isOnGround = GetEngine().Get<Physics>().Raycast(down, GroundRaycastLength).has_value();
    if (isOnGround)
        _rigidBody->AddImpulse(Object().Up() * force);
    // Sent for a refused jump too, as the controller holds its callbacks until an answer comes.
    _binder.InvokeEvent(Unit::Jumped, isOnGround);
}

void AvatarControllerLocalView::SetVisibleObjectState(bool state)
{
    for (const auto& renderer : _allMeshRenderers)
        renderer->SetEnabled(state);
}

void AvatarControllerRemoteView::OnCreated()
{
    AvatarControllerView::OnCreated();
    // The whole object of the first skinned mesh is switched, not single renderers. Without such a
    // mesh the handle stays empty and SetVisibleObjectState does nothing.
    if (const auto* body = Object().GetComponentInChildren<SkinnedMeshRenderer>(EInactive::Include))
        _visibleObject = body->Object();
}

void AvatarControllerRemoteView::BinderInitialize()
{
    AvatarControllerView::BinderInitialize();
    _binder.AddListenerVector3(Unit::SetPosition, this, &AvatarControllerRemoteView::SetTarget);
}

void AvatarControllerRemoteView::SetTarget(Vector3 position)
{
    // Measured from the previous target and not from the body: a target that moves by 5 is jumped
    // to, one that moves by 4.9 is glided to.
    if (Distance(position, _position) >= TeleportDistance)
        _rigidBody->SetPosition(position);
    _position = position;
}

void AvatarControllerRemoteView::OnFixedUpdate(float step)
{
    // With a step of 0.02 a fifth of the remaining way is aimed for, so the body slows down as it
    // nears the target.
    _rigidBody->FollowPosition(Lerp(_rigidBody->Position(), _position, step * FollowSpeed));
    _binder.InvokeEvent(Unit::SetVelocity, _rigidBody->Velocity());
}

void AvatarControllerRemoteView::OnUpdate(float deltaTime)
{
    // Each frame and not each step, so that a nameplate stays exactly over the figure that is drawn.
    _binder.InvokeEvent(Unit::SetPositionFromView, _rigidBody->Position());
    _avatarFlashingAnimation.Step(deltaTime);
}

void AvatarControllerRemoteView::SetVisibleObjectState(bool state)
{
    if (_visibleObject)
        _visibleObject->SetActive(state);
}

} // namespace vexmoor
