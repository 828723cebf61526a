#pragma once

#include "bots/avatar/EBotAvatarControllerLogicUnit.h"
#include "characters/avatar/AvatarFlashingAnimation.h"
#include "characters/avatar/IAvatarControllerView.h"
#include "frame/binder/View.h"

#include <vector>

namespace vexmoor
{

class NavMeshAgent;
class RigidBody;
class SkinnedMeshRenderer;

/// Added to a bot's object, which must have a rigid body, a capsule and a navigation agent.
class BotAvatarControllerView final : public View<EBotAvatarControllerLogicUnit>, public IAvatarControllerView
{
public:
    bool AvatarVisible() const override { return _avatarVisible; }
    void SetVisibleObjectState(bool state) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;

    void SetPosition(Vector3 position);
    void SetCollisionState(bool state);
    void SetVisible(bool visible);
    /// Returns the velocity of this frame's step.
    Vector3 Glide(float deltaTime);

    Handle<RigidBody> _body;
    Handle<Collider> _capsule;
    Handle<NavMeshAgent> _agent;
    std::vector<Handle<SkinnedMeshRenderer>> _renderers;
    AvatarFlashingAnimation _flashing{*this};
    BotGlide _glide;
    bool _avatarVisible = false;
};

} // namespace vexmoor
