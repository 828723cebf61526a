/*
 * Declares the avatar's body in two variants over a shared base. The base leaves
 * SetVisibleObjectState to the variants, and both the visibility event and the blinking go through
 * it. Each variant has to step the blinking in its own OnUpdate.
 */
#pragma once

#include "characters/avatar/AvatarFlashingAnimation.h"
#include "characters/avatar/EAvatarLogicUnit.h"
#include "characters/avatar/IAvatarControllerView.h"
#include "frame/binder/View.h"

#include <vector>

namespace vexmoor
{

class AudioSource;
class RigidBody;
class SkinnedMeshRenderer;

/// What the local player's avatar and a mirror do alike: show, blink, collide and carry the footsteps.
class AvatarControllerView : public View<EAvatarLogicUnit>, public IAvatarControllerView
{
public:
    bool AvatarVisible() const override { return _avatarVisible; }

protected:
    void OnCreated() override;
    void BinderInitialize() override;

    Handle<RigidBody> _rigidBody;
    // Keeps a reference to this view, through which it switches the figure and asks which
    // visibility to return to.
    AvatarFlashingAnimation _avatarFlashingAnimation{*this};

private:
    void SetCollisionState(bool state);
    void SetVisible(bool visible);
    void CarryAudioSource(AudioSource& source);

    Handle<Collider> _capsuleCollider;
    // The lasting visibility, which blinking leaves untouched while it switches the figure on and
    // off.
    bool _avatarVisible = false;
};

/// Walks, turns and jumps by the player's input, and reports the outcome.
class AvatarControllerLocalView final : public AvatarControllerView
{
public:
    static constexpr float GroundRaycastPointYOffset = 0.5f;
    // Has to exceed the offset above, or the ray would end before it reaches the object's own
    // height and miss level ground there.
    static constexpr float GroundRaycastLength = 0.55f;
    static constexpr float LookPointDistance = 100;

    void SetVisibleObjectState(bool state) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void OnFixedUpdate(float step) override;
    void OnUpdate(float deltaTime) override;
    void TryJump(float force);

    std::vector<Handle<SkinnedMeshRenderer>> _allMeshRenderers;
    // Velocity along the object's right and forward axes. It stays in force until the next event,
    // so stopping takes an event with zero.
    Vector2 _moveAxisDirection;
    // While off, physics steps neither move the body by input nor report a velocity; turning by
    // aim still works.
    bool _fixedUpdateState = true;
};

/// Glides after the positions that its owner sends.
class AvatarControllerRemoteView final : public AvatarControllerView
{
public:
    static constexpr float TeleportDistance = 5;
    static constexpr float FollowSpeed = 10;

    void SetVisibleObjectState(bool state) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void OnFixedUpdate(float step) override;
    void OnUpdate(float deltaTime) override;
    void SetTarget(Vector3 position);

    Handle<GameObject> _visibleObject;
    // The last target received, which the body follows and the next target is measured against.
    Vector3 _position;
};

} // namespace vexmoor
