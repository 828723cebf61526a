/*
 * Joins a player's model, weapons, avatar and network parts and moves them together through its
 * life. Build enters it in the registry, Die and Spawn switch the avatar and weapons between their
 * dead and live states, and Dispose takes the parts down. The avatar's controllers are fetched
 * from the container at each use, so they must be set there before a method needs them.
 */
#include "characters/player/Player.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "network/objects/INetworkObjects.h"

namespace vexmoor
{

Player::Player(bool isLocal, ICharacterModel& model, INetworkContainer& networkContainer,
               IAvatarsContainer& avatarsContainer, IWeaponsContainer& weaponsContainer, IInventory& inventory)
    : CharacterParts(isLocal, model, weaponsContainer, inventory), _networkContainer(networkContainer),
      _avatarsContainer(avatarsContainer)
{
    _weaponsContainer.SetOwner(*this);
    _weaponsContainer.OnChangeAimState += {this, &Player::OnChangeAimState};
}

int Player::NetworkdId() const
{
    return _networkContainer.NetworkdId();
}

IAvatarHittingController& Player::AvatarHittingController() const
{
    return _avatarsContainer.AvatarHittingController();
}

IAvatarAnimationController& Player::AvatarAnimationController() const
{
    return _avatarsContainer.AvatarAnimationController();
}

IPlayer& Player::Build(ICharactersStorage& storage)
{
    // Kept so that Dispose can take the player out of the same registry.
    _charactersStorage = &storage;
    storage.AddCharacter(this);
    return *this;
}

void Player::Die()
{
    // Raises no OnDie on the model, so CharacterEvents does not report a second kill.
    _model.SetHp(0);
    AvatarAnimationController().SetAnimationState(EAnimationType::Die, true);
    _avatarsContainer.AvatarController().SetCollisionState(false);
    _weaponsContainer.SetWeaponsVisibleState(false);
    OnDie();
}

// Health is not restored here; it has to come through the model's SetHp.
void Player::Spawn()
{
    // Only the local player's camera is reset, and even that one may be missing.
    if (IAvatarCameraController* camera = _isLocal ? _avatarsContainer.AvatarCameraController() : nullptr)
        camera->SetFovState(ECameraFovState::Normal);
    AvatarAnimationController().SetAnimationState(EAnimationType::Die, false);
    _avatarsContainer.AvatarController().SetCollisionState(true);
    _avatarsContainer.AvatarController().SetVisible(true);
    _weaponsContainer.SetWeaponsVisibleState(true);
    OnSpawn();
}

void Player::OnChangeAimState(bool isAiming)
{
    _model.SetMoveSpeedFactor(isAiming ? AimingMoveSpeedFactor : DefaultMoveSpeedFactor);
}

void Player::SetInvulnerability(float seconds)
{
    AvatarHittingController().SetInvulnerability(seconds);
    // The flashing shows the protection on other players' avatars, not on one's own; zero seconds
    // is passed on as well.
    if (!_isLocal)
        _avatarsContainer.AvatarController().SetFlashing(seconds);
}

void Player::Dispose()
{
    // Leaves the registry first, before the parts are disposed of, since removal handlers may read
    // them. Null when Build was never called.
    if (_charactersStorage)
        _charactersStorage->RemoveCharacter(this);
    // Raised before the events are cleared, or no one would hear it.
    OnDispose();
    OnDie.Clear();
    OnSpawn.Clear();
    OnDispose.Clear();

    _model.Dispose();
    _statisticContainer.Dispose();
    _weaponsContainer.Dispose();
    if (INetworkModelSync* modelSync = _networkContainer.NetworkModelSync())
        modelSync->Dispose();
    AvatarHittingController().Dispose();
    _avatarsContainer.AvatarController().Dispose();
    _inventory.Dispose();
}

} // namespace vexmoor
