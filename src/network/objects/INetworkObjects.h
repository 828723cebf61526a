#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

class GameObject;

class INetworkObjectCreator
{
public:
    virtual ~INetworkObjectCreator() = default;

    /// Makes a player's template on every client, owned by this one, and returns the local copy. Offline it is only
    /// made here, at the template's own pose. The game uses only the interest group 0, which is everybody.
    virtual GameObject& Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                    uint8_t group) = 0;
};

/// (the owner's nickname, the object)
using NetworkPlayerCreatedDeleage = Event<const std::string&, GameObject&>;
/// (the object, its owner's actor number, whether that is the local player)
using NetworkPlayerDestroyedDeleage = Event<GameObject&, int, bool>;

class INetworkObjectEventProvider : public virtual IDisposable
{
public:
    /// Another player's object has been made.
    NetworkPlayerCreatedDeleage OnNetworkObjectCreated;
    /// Any networked object is about to be destroyed; it is still whole.
    NetworkPlayerDestroyedDeleage OnNetworkOjectDestroyed;
};

/// The remote calls on a player's object, with their arguments.
struct RemoteCalls
{
    /// Vector3 position, Vector3 direction, double shotTime
    static constexpr const char* OnWeaponShot = "OnWeaponShot";
    static constexpr const char* OnPlayerReload = "OnPlayerReload";
    /// bool isAirdropSpawn, bool invulnerability
    static constexpr const char* OnPlayerSpawn = "OnPlayerSpawn";
    /// int weaponType, int hitType, int damageType, int damageOwnerId, int weaponId, int[] assistsIds
    static constexpr const char* OnPlayerDie = "OnPlayerDie";
};

class INetworkRPCController
{
public:
    virtual ~INetworkRPCController() = default;

    /// Calls one of RemoteCalls on the copies of this player's object.
    virtual void RPC(std::string rpcName, ERPCTargets targets, NetworkValues parameters = {}) = 0;
};

/// One value that its owner streams to the mirrors.
struct SyncHandler
{
    Callback<NetworkValue()> GetMethodFunc;
    /// With the network time at which it was sent.
    Action<const NetworkValue&, double> SetValueMethod;

    bool operator==(const SyncHandler&) const = default;
};

/// The owner and its mirrors must add the same handlers in the same order.
class INetworkModelSync : public virtual IDisposable
{
public:
    virtual void AddHandler(SyncHandler handler) = 0;
    virtual void RemoveHanlder(const SyncHandler& handler) = 0;
};

} // namespace vexmoor
