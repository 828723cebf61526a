/*
 * Sends a player's remote calls through its NetworkView and carries out those that arrive on this
 * client's copy of the player. Receive chooses a method by the call's name and number of
 * arguments, unpacks the arguments and passes them on; that method then acts on _player. OnCreated
 * has to run before anything is sent or received, as it finds the view and hooks its OnCall.
 */
#include "network/objects/RealtimeRPCController.h"

#include "contracts/battle/IParachuteController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "network/objects/NetworkView.h"

namespace vexmoor
{

namespace
{

constexpr float ParachuteDelay = 1;

// Turns a number from a peer into an enumerator and throws when there is none, so that the game
// code never meets a value its enum lacks.
template <DescribedEnum E> E MemberOf(int number)
{
    if (const auto member = EnumFromNumber<E>(number))
        return *member;
    throw std::invalid_argument(fmt::format("Error. A remote call holds the unknown value {}", number));
}

} // namespace

void RealtimeRPCController::OnCreated()
{
    // RPC uses this pointer without a check, so no call can be sent before the component is
    // created.
    _view = &Object().RequireComponent<NetworkView>();
    _view->OnCall += {this, &RealtimeRPCController::Receive};
}

void RealtimeRPCController::RPC(std::string rpcName, ERPCTargets targets, NetworkValues parameters)
{
    _view->Call(std::move(rpcName), targets, std::move(parameters));
}

// While _player is not set, a call is lost, not kept for later.
void RealtimeRPCController::Receive(const std::string& name, const NetworkValues& arguments) const
{
    // A call to all comes back to its sender, who has done it already.
    if (!_player || _view->IsMine())
        return;
    // The name and the count must both match, which also keeps the indexing below within the
    // arguments. An OnPlayerReload with one argument, for example, matches nothing and ends in the
    // throw.
    const auto is = [&](std::string_view call, size_t count) { return name == call && arguments.size() == count; };
    if (is(RemoteCalls::OnWeaponShot, 3))
        OnWeaponShot(arguments[0].As<Vector3>(), arguments[1].As<Vector3>(), arguments[2].As<double>());
    else if (is(RemoteCalls::OnPlayerReload, 0))
        OnPlayerReload();
    else if (is(RemoteCalls::OnPlayerSpawn, 2))
        OnPlayerSpawn(arguments[0].As<bool>(), arguments[1].As<bool>());
    else if (is(RemoteCalls::OnPlayerDie, 6))
        OnPlayerDie(arguments[0].As<int>(), arguments[1].As<int>(), arguments[2].As<int>(), arguments[3].As<int>(),
                    arguments[4].As<int>(), arguments[5].As<std::vector<int>>());
    else
        throw std::invalid_argument(fmt::format("Error. Player {} made an unknown remote call", _player->Id()));
}

void RealtimeRPCController::OnWeaponShot(Vector3 position, Vector3 direction, double shotTime) const
{
    // The current weapon is this client's own view of the player; with none in hand the shot is
    // dropped.
    if (IWeapon* weapon = _player->WeaponsContainer().CurrentWeapon())
        weapon->NetworkShot(position, direction, shotTime);
}

void RealtimeRPCController::OnPlayerReload() const
{
    // Only the animation is started here; the call changes nothing else about the weapon.
    if (const IWeapon* weapon = _player->WeaponsContainer().CurrentWeapon())
        weapon->WeaponAnimatorController().Reload();
}

void RealtimeRPCController::OnPlayerSpawn(bool isAirdropSpawn, bool invulnerability) const
{
    // A slow client may not have handed out the parachutes yet; the player appears all the same.
    if (IParachuteController* parachute = isAirdropSpawn ? _player->AvatarsContainer().ParachuteController() : nullptr)
        parachute->InitializeAirdrop(ParachuteDelay);
    // Comes before Spawn, as does the parachute, so that both have been started when the player is
    // spawned.
    if (invulnerability)
        _player->StartInvulnerability();
    _player->Spawn();
}

void RealtimeRPCController::OnPlayerDie(int weaponType, int hitType, int damageType, int damageOwnerId, int weaponId,
                                        std::span<const int> assistsIds) const
{
    // The call has the weapon type first, while the event takes the hit type first, so mind the
    // order when changing either. All three numbers are converted before the event is raised: if
    // one is unknown, the throw comes before RaiseDieEvent and Die, and the player stays as it
    // was.
    _player->Model().RaiseDieEvent(MemberOf<EHitType>(hitType), MemberOf<EWeaponType>(weaponType),
                                   MemberOf<EDamageType>(damageType), damageOwnerId, weaponId, assistsIds);
    _player->Die();
}

} // namespace vexmoor
