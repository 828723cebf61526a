/*
 * Puts a player on a spawn point with full health, either at once or behind a screen fade. All
 * three public entry points end in Spawn, which places the figure, restores health, spawns,
 * announces, and only then unlocks input. The faded path locks input and hides the player first,
 * and does the rest in a callback once the screen is dark. The virtual hooks let the battle
 * version add the round check, the HUD and the network call without changing that order.
 */
#include "characters/spawning/PlayerSpawnerBehaviors.h"

#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/input/IInputController.h"
#include "characters/player/PlayerPresence.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/world/SpawnPointInfo.h"
#include "frame/fade/IScreenFadeController.h"
#include "network/objects/INetworkObjects.h"

namespace vexmoor
{

void PlayerSpawnerBehaviorBase::SpawnPlayer(IPlayer& player, const SpawnPointInfo& spawnPoint, bool invulnerability)
{
    Spawn(player, spawnPoint, false, invulnerability);
}

void PlayerSpawnerBehaviorBase::SpawnPlayerAirdrop(IPlayer& player, const SpawnPointInfo& spawnPoint)
{
    // An airdrop spawn is never invulnerable: the false is what the other clients receive, and
    // StartInvulnerability is skipped.
    Spawn(player, spawnPoint, true, false);
}

void PlayerSpawnerBehaviorBase::SpawnPlayerWithFade(IPlayer& player, const SpawnPointInfo& spawnPoint,
                                                    bool invulnerability, Action<> onSpawning)
{
    _input.SetInputLockState(true);
    SetHudShown(false);
    SetPlayerPresent(player, false);

    // The callback runs after this method may have returned, so the spawn point is captured by
    // value. The player is captured by reference and must outlive the fade.
    const auto onFaded = [this, &player, spawnPoint, invulnerability, onSpawning = std::move(onSpawning)] {
        // Asked here and not at the start, since the round may end during the fade. On refusal the
        // input also stays locked and onSpawning is not called.
        if (!MaySpawn())
            return;
        onSpawning();
        SpawnPlayer(player, spawnPoint, invulnerability);
        if (const IWeapon* weapon = player.WeaponsContainer().CurrentWeapon())
            weapon->AimBehavior().StopAim();
        SetHudShown(true);
        _fade.FinishFastFade();
    };
    _fade.BeginFastFade({this, onFaded});
}

void PlayerSpawnerBehaviorBase::Spawn(IPlayer& player, const SpawnPointInfo& spawnPoint, bool isAirdropSpawn,
                                      bool invulnerability)
{
    player.Model().SetPosition(spawnPoint.Position, true);
    player.AvatarsContainer().AvatarController().SetRotation(ToEuler(spawnPoint.Rotation));
    player.Model().SetHp(player.Model().MaxHp());
    player.Spawn();
    Announce(player, isAirdropSpawn, invulnerability);
    if (invulnerability)
        player.StartInvulnerability();
    ShowRemotePlayers();
    _input.SetInputLockState(false);
}

void PlayerSpawnerBehaviorBase::ShowRemotePlayers()
{
    for (IPlayer* player : _characters.GetPlayers())
        if (!player->IsLocalPlayer())
        {
            SetPlayerPresent(*player, true);
            player->AvatarAnimationController().OnWeaponChange();
        }
}

bool PlayerSpawnerBehaviorGame::MaySpawn() const
{
    // Either countdown is enough: with the landing area's running and the round's not, the spawn
    // still goes ahead.
    return _round.RoundInProgress() || _landingArea.RoundInProgress();
}

void PlayerSpawnerBehaviorGame::SetHudShown(bool isShown)
{
    if (isShown)
        _hud.ActivateHudRoot();
    else
        _hud.DeactivateHudRoot();
}

void PlayerSpawnerBehaviorGame::Announce(IPlayer& player, bool isAirdropSpawn, bool invulnerability)
{
    // Sent to Others only, as this client has just spawned the player itself. Without an RPC
    // controller nothing is sent.
    if (INetworkRPCController* remoteCalls = player.NetworkContainer().NetworkRpcController())
        remoteCalls->RPC(RemoteCalls::OnPlayerSpawn, ERPCTargets::Others, {isAirdropSpawn, invulnerability});
}

} // namespace vexmoor
