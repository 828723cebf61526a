#pragma once

#include <string>

namespace vexmoor
{

class GameObject;
class IPlayer;

class IPlayerFactory
{
public:
    virtual ~IPlayerFactory() = default;

    /// A player with no avatar, who is not registered yet.
    virtual IPlayer& CreatePlayer(std::string nickname, bool isLocal) = 0;
};

/// Assembles and registers players on their avatars' objects.
class IPlayerBuilder
{
public:
    virtual ~IPlayerBuilder() = default;

    /// From now on, mirrors come and go with the other players' network objects.
    virtual void Initialize() = 0;
    virtual IPlayer& BuildLocalPlayer(std::string nickname, GameObject& playerView) = 0;
    /// Null in the hub, which has no mirrors.
    virtual IPlayer* BuildRemotePlayer(std::string nickname, GameObject& playerView) = 0;
};

class IPlayerNetworkContainerBuilder
{
public:
    virtual ~IPlayerNetworkContainerBuilder() = default;

    virtual void BuildNetworkWithPlayer(IPlayer& player, GameObject& playerView) = 0;
};

} // namespace vexmoor
