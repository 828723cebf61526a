/*
 * Applies the controller's events to the scene object and reports the object's movement back every
 * frame. Either the navigation agent or a glide towards a point moves a walking bot, and the
 * agent's velocity is the one reported while it is enabled. OnCreated has to come before any
 * event, since the listeners use the components it finds.
 */
#include "bots/avatar/BotAvatarControllerView.h"

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

namespace
{

using Unit = EBotAvatarControllerLogicUnit;

constexpr float GlideArrivalDistance = 0.1f;

} // namespace

void BotAvatarControllerView::OnCreated()
{
    Object().SetLocalRotation({});
    _body = Object().RequireComponent<RigidBody>();
    _capsule = Object().RequireComponent<CapsuleCollider>();
    _agent = Object().RequireComponent<NavMeshAgent>();
    // Off until the controller switches it on, which it does only where the bot is local.
    _agent->SetEnabled(false);
    // Inactive children are included, so that parts hidden at creation are switched along with the
    // others later.
    for (auto* renderer : Object().GetComponentsInChildren<SkinnedMeshRenderer>(EInactive::Include))
        _renderers.emplace_back(*renderer);
}

void BotAvatarControllerView::BinderInitialize()
{
    _binder.AddListenerVector3(Unit::SetPosition, this, &BotAvatarControllerView::SetPosition);
    _binder.AddListenerVector3(Unit::SetRotation, [this](Vector3 euler) { Object().SetEulerAngles(euler); });
    _binder.AddListenerVector3(Unit::SetVelocity, [this](Vector3 velocity) { _body->SetVelocity(velocity); });
    _binder.AddListenerVector3(Unit::SetMoveTargetPosition, [this](Vector3 point) { _agent->SetDestination(point); });
    // Replaces any glide under way; one without a target ends it.
    _binder.AddListenerObject(Unit::SetInterpolatePosition, [this](const BotGlide& glide) { _glide = glide; });
    _binder.AddListenerObject(Unit::SetCollisionState, this, &BotAvatarControllerView::SetCollisionState);
    _binder.AddListenerObject(Unit::SetMoveState, [this](bool isMoving) { _agent->SetStopped(!isMoving); });
    _binder.AddListenerObject(Unit::SetNavMeshAgentState, [this](bool state) { _agent->SetEnabled(state); });
    _binder.AddListenerObject(Unit::SetVisible, this, &BotAvatarControllerView::SetVisible);
    _binder.AddListenerObject(Unit::SetFlashing, [this](float seconds) { _flashing.Start(seconds); });
    _binder.AddListenerObject(Unit::SetAudioSource, [this](AudioSource& source) {
        // Hung at the bot's own origin, so that the sound travels with it.
        source.Object().SetParent(&Object());
        source.Object().SetLocalPosition({});
    });
    _binder.AddListenerObject(Unit::Destroy, [this] { Object().Destroy(); });
}

void BotAvatarControllerView::SetPosition(Vector3 position)
{
    // Or it would head back to where it was gliding before the jump.
    _glide = {};
    _body->SetPosition(position);
}

void BotAvatarControllerView::SetCollisionState(bool state)
{
    _capsule->SetEnabled(state);
    // Without its capsule a body under gravity would sink through the ground, so gravity goes off
    // and the body turns kinematic.
    _body->SetUseGravity(state);
    _body->SetKinematic(!state);
}

void BotAvatarControllerView::SetVisible(bool visible)
{
    _avatarVisible = visible;
    // Stopped before the renderers are switched, so that the state asked for here has the last
    // word.
    if (!visible)
        _flashing.Stop();
    SetVisibleObjectState(visible);
}

void BotAvatarControllerView::SetVisibleObjectState(bool state)
{
    for (const auto& renderer : _renderers)
        renderer->SetEnabled(state);
}

void BotAvatarControllerView::OnUpdate(float deltaTime)
{
    // Called even when the agent's velocity is used, because this is what moves the object. Coming
    // first, it lets the reports below carry this frame's position.
    const Vector3 glideVelocity = Glide(deltaTime);
    const Vector3 velocity = _agent->IsActiveAndEnabled() ? _agent->Velocity() : glideVelocity;
    _binder.InvokeEvent(Unit::SetVelocityFromView, velocity);
    // Turned into the bot's own axes: running straight ahead gives the same direction whatever way
    // the bot faces.
    _binder.InvokeEvent(Unit::SetMoveDirectionFromView, Inverse(Object().Rotation()) * velocity);
    _binder.InvokeEvent(Unit::SetPositionFromView, Object().Position());
    _binder.InvokeEvent(Unit::SetRotationFromView, Object().EulerAngles());
    _flashing.Step(deltaTime);
}

Vector3 BotAvatarControllerView::Glide(float deltaTime)
{
    // A frame without time would divide by zero below.
    if (!_glide.Target || deltaTime <= 0)
        return {};
    const Vector3 before = Object().Position();
    // Stops at the target instead of passing it. At speed 4 and 0.1 s a step is 0.4, but with 0.3
    // left it is 0.3, and the velocity returned is 3 rather than 4.
    const Vector3 after = MoveTowards(before, *_glide.Target, _glide.Speed * deltaTime);
    Object().SetPosition(after);
    if (Distance(after, *_glide.Target) <= GlideArrivalDistance)
        _glide = {};
    return (after - before) / deltaTime;
}

} // namespace vexmoor
