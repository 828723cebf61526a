#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace vexmoor
{

class GameObject;
struct WeaponData;

/// The component of a pooled projectile, whose object is tagged "Bullet". What it strikes reads the damage from it.
class IBullet
{
public:
    virtual ~IBullet() = default;

    virtual int OwnerId() const = 0;
    virtual int Damage() const = 0;
    virtual const WeaponData* OwnerWeaponData() const = 0;
    /// None until it is launched.
    virtual std::optional<Vector3> Direction() const = 0;
    /// The spread that the weapon's view adds to the direction.
    virtual Vector3 Dispersion() const = 0;
    virtual void SetDispersion(Vector3 dispersion) = 0;
    virtual Vector3 Position() const = 0;

    virtual void InitializationLogic(int ownerId, int damage, const WeaponData& weaponData) = 0;
    /// Tells it whose body to pass through.
    virtual void SetShooter(GameObject* avatar) = 0;
    /// Launches it. `shotTime` is the network time of the shot, which a replayed bullet catches up with.
    virtual void InitializationView(Vector3 position, Vector3 direction, double shotTime) = 0;
    /// Runs once, at the next contact.
    virtual void SetOnCollisionCallback(Action<> callback) = 0;
    /// Takes it out of play: after the contact that is being reported, it strikes nothing more.
    virtual void Despawn() = 0;
};

class IBulletFactory
{
public:
    virtual ~IBulletFactory() = default;

    virtual IBullet& CreateBullet(std::string_view bulletName) = 0;
};

} // namespace vexmoor
