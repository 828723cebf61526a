/*
 * Ties a networked object to its player: RPC sends a named call with its arguments, Receive takes
 * one in by name, and the On methods carry the values of a shot, a reload, a spawn or a death. The
 * view and the player are held by plain pointers and not owned.
 */
#pragma once

#include "engine/scene/Component.h"
#include "network/objects/INetworkObjects.h"

#include <span>

namespace vexmoor
{

class IPlayer;
class NetworkView;

/// Sends a player's remote calls, and carries out on a mirror those that arrive.
class RealtimeRPCController final : public Component, public INetworkRPCController
{
public:
    void SetPlayer(IPlayer& player) { _player = &player; }
    void RPC(std::string rpcName, ERPCTargets targets, NetworkValues parameters = {}) override;

    void OnWeaponShot(Vector3 position, Vector3 direction, double shotTime) const;
    void OnPlayerReload() const;
    void OnPlayerSpawn(bool isAirdropSpawn, bool invulnerability) const;
    // The span only refers to the caller's ids, so it must not be kept beyond the call.
    void OnPlayerDie(int weaponType, int hitType, int damageType, int damageOwnerId, int weaponId,
                     std::span<const int> assistsIds) const;

private:
    void OnCreated() override;
    void Receive(const std::string& name, const NetworkValues& arguments) const;

    NetworkView* _view = nullptr;
    // Null until SetPlayer is called.
    IPlayer* _player = nullptr;
};

} // namespace vexmoor
