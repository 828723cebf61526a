/*
 * Puts players together step by step and hands them to the character storage. A player is created
 * on its avatar's object, joined to the network in battle, armed, registered for updates and
 * finally built into the storage. The network has to come before the arming, because a mirror's
 * weapons subscribe to network properties at once. Update registrations end through the player's
 * OnDispose event.
 */
#include "characters/assembly/PlayerBuilders.h"

#include "characters/armament/IWeaponsContainerBuilder.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/avatar/IAvatarsContainerBuilder.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/player/PlayerPresence.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"
#include "engine/scene/GameObject.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/profile/SharedData.h"
#include "network/objects/INetworkObjects.h"
#include "network/properties/INetworkProperties.h"

#include <fmt/core.h>

namespace vexmoor
{

IPlayer& PlayerBuilderBase::BuildLocalPlayer(std::string nickname, GameObject& playerView)
{
    IPlayer& player = CreateOnAvatar(std::move(nickname), true, playerView);
    Arm(player);
    RegisterUpdates(player);
    return player.Build(_characters);
}

IPlayer& PlayerBuilderBase::CreateOnAvatar(std::string nickname, bool isLocal, GameObject& playerView)
{
    IPlayer& player = _playerFactory.CreatePlayer(std::move(nickname), isLocal);
    // Weapons find their places on the avatar through these points, so the object must carry the
    // component.
    player.SetAvatarTransformPoints(playerView.RequireComponent<AvatarTransformPoints>());
    // The nickname Rook gives Player_Rook_LOCAL for the local player and Player_Rook for a mirror.
    playerView.SetName(fmt::format("Player_{}{}", player.Nickname(), isLocal ? "_LOCAL" : ""));
    playerView.SetSiblingIndex(0);
    if (isLocal)
        _avatarsBuilder.BuildLocalAvatarsContainer(player, playerView);
    else
        _avatarsBuilder.BuildRemoteAvatarsContainer(player, playerView);
    return player;
}

void PlayerBuilderBase::Arm(IPlayer& player)
{
    player.AvatarHittingController().Initialize();
    // Set before a mirror subscribes to its properties, because a received weapon name is compared
    // with the default weapon first.
    player.WeaponsContainer().SetDefaultWeapon(&_weaponFactory.CreateWeapon(FistsWeaponKey, player));
    if (player.IsLocal())
        _weaponsBuilder.BuildLocalPlayerWeapons(player);
    else
        _weaponsBuilder.BuildRemotePlayerWeapons(player);
}

void PlayerBuilderBase::RegisterUpdates(IPlayer& player)
{
    // The inner handler runs when the player is disposed, long after this method has returned. It
    // therefore refers to the controller itself and not to a local variable, and the controller
    // has to live until then.
    const auto update = [&](IUpdatable& controller) {
        _eventMediator.Register(controller);
        player.OnDispose += {this, [this, &controller] { _eventMediator.UnRegister(controller); }};
    };
    update(player.AvatarAnimationController());
    // A mirror's hitting controller is initialized in Arm but not registered for updates here.
    if (player.IsLocal())
        update(player.AvatarHittingController());
}

void PlayerBuilderGame::Initialize()
{
    _networkObjects.OnNetworkObjectCreated += {this, &PlayerBuilderGame::BuildRemotePlayer};
    _networkObjects.OnNetworkOjectDestroyed += {this, &PlayerBuilderGame::OnObjectDestroyed};
}

// Leaves out the update registration and the final Build, so that each caller can finish its own
// settings first.
IPlayer& PlayerBuilderGame::Assemble(std::string nickname, bool isLocal, GameObject& playerView)
{
    IPlayer& player = CreateOnAvatar(std::move(nickname), isLocal, playerView);
    _networkBuilder.BuildNetworkWithPlayer(player, playerView);
    Arm(player);
    player.StatisticContainer().SetNetworkPlayerProperties(player.NetworkContainer().NetworkPlayerProperties());
    return player;
}

IPlayer& PlayerBuilderGame::BuildLocalPlayer(std::string nickname, GameObject& playerView)
{
    IPlayer& player = Assemble(std::move(nickname), true, playerView);
    // The danger values wait until Assemble is done: its network step clears the local player's
    // properties, and the statistics receive theirs at its end.
    player.StatisticContainer().SetInternalDanger(_sharedData.PlayerDangerInternal);
    player.StatisticContainer().SetPublicDanger(_sharedData.PlayerDangerPublic);
    RegisterUpdates(player);
    // The properties are looked up at disposal and not captured now, since they may be gone by
    // then; in that case there is nothing to clear.
    const auto clearProperties = [&player] {
        if (INetworkProperties* properties = player.NetworkContainer().NetworkPlayerProperties())
            properties->ClearProperties();
    };
    player.OnDispose += {this, clearProperties};
    return player.Build(Characters());
}

IPlayer* PlayerBuilderGame::BuildRemotePlayer(std::string nickname, GameObject& playerView)
{
    IPlayer& player = Assemble(std::move(nickname), false, playerView);
    // Being built is not being spawned, so a mirror starts out as not present.
    SetPlayerPresent(player, false);
    player.SetCameraControllerType(ECameraControllerType::ThirdPerson);
    RegisterUpdates(player);
    return &player.Build(Characters());
}

// The player is found by the actor number of its network object, and a number without a character
// is ignored. Local and remote objects are treated alike.
void PlayerBuilderGame::OnObjectDestroyed(GameObject& /*object*/, int actorNumber, bool /*isLocal*/)
{
    if (ICharacter* character = Characters().GetCharacterById(actorNumber))
        character->Dispose();
}

} // namespace vexmoor
