#pragma once

namespace vexmoor
{

class GameObject;
class IPlayer;

/// Gives a player its hitting, avatar, animation and skin controllers.
class IAvatarsContainerBuilder
{
public:
    virtual ~IAvatarsContainerBuilder() = default;

    virtual void BuildLocalAvatarsContainer(IPlayer& owner, GameObject& playerView) = 0;
    virtual void BuildRemoteAvatarsContainer(IPlayer& owner, GameObject& playerView) = 0;
};

} // namespace vexmoor
