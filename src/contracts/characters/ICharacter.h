#pragma once

#include "contracts/characters/ECameraControllerType.h"
#include "contracts/characters/ICharacterModel.h"
#include "frame/common/IHavePosition.h"

namespace vexmoor
{

class AvatarTransformPoints;
class IAvatarAnimationController;
class IAvatarHittingController;
class IInventory;
class IStatisticContainer;
class IWeaponsContainer;

/// A human player or a bot. The scene owns it, so it stays valid after it has left the battle.
class ICharacter : public virtual IHavePosition, public virtual IDisposable
{
public:
    Event<> OnDie;
    Event<> OnSpawn;
    Event<> OnDispose;

    /// The same on every client: a player's actor number, or from 1000 up for a bot.
    virtual int Id() const = 0;
    /// Whether this client simulates it and applies its damage: its own player and, on the master, every bot.
    virtual bool IsLocal() const = 0;
    virtual bool IsBot() const = 0;
    /// Whether it is the human who plays on this client.
    bool IsLocalPlayer() const { return IsLocal() && !IsBot(); }
    virtual bool IsInvulnerability() const = 0;
    virtual const std::string& Nickname() const = 0;
    virtual ECameraControllerType CameraControllerType() const = 0;

    virtual ICharacterModel& Model() const = 0;
    virtual IWeaponsContainer& WeaponsContainer() const = 0;
    virtual IStatisticContainer& StatisticContainer() const = 0;
    virtual IInventory& Inventory() const = 0;
    virtual IAvatarHittingController& AvatarHittingController() const = 0;
    virtual IAvatarAnimationController& AvatarAnimationController() const = 0;
    /// Throws once the avatar's object is gone.
    virtual vexmoor::AvatarTransformPoints& AvatarTransformPoints() const = 0;

    /// Shows the death; the model has raised its own event before.
    virtual void Die() = 0;
    /// Shows the character; health, place and invulnerability are the spawner's business.
    virtual void Spawn() = 0;
    virtual void Destroy() = 0;
    virtual void StartInvulnerability() = 0;
    virtual void BreakInvulnerability() = 0;
    virtual void SetAvatarTransformPoints(vexmoor::AvatarTransformPoints& points) = 0;
    virtual void SetCameraControllerType(ECameraControllerType type) = 0;
};

} // namespace vexmoor
