/*
 * Carries a bot through its life: build, spawn, death and destruction, plus changes of owner. Each
 * step raises an event, and spawning, death and a new owner also switch the avatar, hitting or
 * animation controllers, which the builder has to set first. Death starts in the model, whose
 * OnDie leads to `Die`. `Destroy` disposes the parts and leaves the registry last.
 */
#include "bots/entity/Bot.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"

#include <utility>

namespace vexmoor
{

Bot::Bot(int id, bool isLocal, ICharacterModel& model, IBotControllersContainer& controllersContainer,
         IWeaponsContainer& weaponsContainer, IBotAiModel& aiModel, IInventory& inventory)
    : CharacterParts(isLocal, model, weaponsContainer, inventory), _id(id), _controllersContainer(controllersContainer),
      _aiModel(aiModel)
{
    _weaponsContainer.SetOwner(*this);
    _model.OnDie += {this, &Bot::Die};
}

IAvatarHittingController& Bot::AvatarHittingController() const
{
    return _controllersContainer.AvatarHittingController();
}

IAvatarAnimationController& Bot::AvatarAnimationController() const
{
    return _controllersContainer.AvatarAnimationController();
}

void Bot::SetIsLocal(bool isLocal)
{
    _isLocal = isLocal;
    AvatarHittingController().SetActiveTakeDamage(isLocal);
    // A glide towards the old master's last report would pull against the agent.
    Avatar().SetIntepolatePosition(std::nullopt, 0);
    Avatar().SetNavMeshAgentState(isLocal);
    // Raised last, so listeners find damage and navigation already switched.
    OnChangeLocal(isLocal);
}

// Both get the same duration, so that the flashing shows how long the protection lasts.
void Bot::SetInvulnerability(float seconds)
{
    AvatarHittingController().SetInvulnerability(seconds);
    Avatar().SetFlashing(seconds);
}

IBot& Bot::Build(ICharactersStorage& charactersStorage)
{
    // Kept so that `Destroy` can leave the registry; it also marks the bot as built.
    _charactersStorage = &charactersStorage;
    charactersStorage.AddCharacter(this);
    OnBuilded();
    return *this;
}

void Bot::Spawn()
{
    OnSpawn();
    // Asked for on copies as well, whose avatar controller keeps the agent off.
    Avatar().SetNavMeshAgentState(true);
    Avatar().SetCollisionState(true);
    Avatar().SetVisible(true);
    AvatarAnimationController().SetAnimationState(EAnimationType::Die, false);
    if (IWeapon* weapon = _weaponsContainer.CurrentWeapon())
    {
        _weaponsContainer.SetWeaponsVisibleState(true);
        weapon->SetVisibleHands(false);
    }
    AvatarAnimationController().OnWeaponChange();
}

void Bot::Die()
{
    OnDie();
    // The avatar is not hidden, so the death animation can be seen.
    Avatar().SetCollisionState(false);
    Avatar().SetNavMeshAgentState(false);
    AvatarAnimationController().SetAnimationState(EAnimationType::Die, true);
}

void Bot::Destroy()
{
    // Leaving the registry can end the battle, which removes all bots, this one among them.
    ICharactersStorage* charactersStorage = std::exchange(_charactersStorage, nullptr);
    // Null on a repeated call and for a bot that was never built; neither is disposed here.
    if (!charactersStorage)
        return;
    Dispose();
    Avatar().Destroy();
    charactersStorage->RemoveCharacter(this);
}

void Bot::Dispose()
{
    OnDispose();
    // Detached before the model is disposed, so nothing it raises from here on can call `Die`.
    _model.OnDie.RemoveAll(this);
    _model.Dispose();
    _statisticContainer.Dispose();
    _weaponsContainer.Dispose();
    _aiModel.Dispose();
    AvatarHittingController().Dispose();
    _inventory.Dispose();

    OnDie.Clear();
    OnSpawn.Clear();
    OnDispose.Clear();
    OnBuilded.Clear();
    OnChangeLocal.Clear();
}

} // namespace vexmoor
