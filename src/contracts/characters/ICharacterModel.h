#pragma once

#include "contracts/characters/HitInfo.h"
#include "contracts/weapons/EWeaponType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"

#include <span>
#include <string>

namespace vexmoor
{

/// (hitType, damageType, weaponType, damageOwnerId, weaponId, the ids of the assisting characters)
using OnDieDelegate = Event<EHitType, EDamageType, EWeaponType, int, int, std::span<const int>>;
/// (hitType, damageType, weaponType, damageOwnerId, damage)
using OnHitDelegate = Event<EHitType, EDamageType, EWeaponType, int, int>;

/// A character's health and motion, with the rules of damage and death. It is dead until a spawn sets its health.
class ICharacterModel : public virtual IDisposable
{
public:
    /// On every client, once for each death.
    OnDieDelegate OnDie;
    /// On the owning client, after the damage is applied and before the death that it may cause.
    OnHitDelegate OnTakeDamage;
    Event<Vector3> OnChangePosition;

    virtual const std::string& Nickname() const = 0;
    virtual int Hp() const = 0;
    virtual int MaxHp() const = 0;
    virtual int Armor() const = 0;
    virtual int MaxArmor() const = 0;
    virtual bool IsLive() const = 0;
    virtual bool IsVisible() const = 0;
    /// The movement input: x sideways, y forward.
    virtual Vector2 MoveDirection() const = 0;
    virtual Vector3 Position() const = 0;
    /// Where the avatar is shown; on a mirror it trails the position.
    virtual Vector3 ViewPosition() const = 0;
    virtual Vector3 Velocity() const = 0;
    /// Euler angles.
    virtual Vector3 Rotation() const = 0;
    virtual Vector3 LookPoint() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual float MoveSpeedFactor() const = 0;

    // These four throw for a negative value, and neither cap it nor raise an event.
    virtual void SetHp(int hp) = 0;
    virtual void SetMaxHp(int hp) = 0;
    virtual void SetArmor(int armor) = 0;
    virtual void SetMaxArmor(int armor) = 0;

    virtual void SetMoveDirection(Vector2 direction) = 0;
    virtual void SetRotation(Vector3 rotation) = 0;
    virtual void SetPosition(Vector3 position, bool invokeOnChange) = 0;
    virtual void SetViewPosition(Vector3 position) = 0;
    virtual void SetVelocity(Vector3 velocity) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetLookPoint(Vector3 lookPoint) = 0;
    virtual void SetMoveSpeed(float moveSpeed) = 0;
    virtual void SetMoveSpeedFactor(float factor) = 0;

    /// Only the client that owns the character calls this. The dead ignore it.
    virtual void TakeDamage(int damage, EHitType hitType, EDamageType damageType, EWeaponType weaponType, int weaponId,
                            int damageOwnerId) = 0;
    /// Repeats on a mirror the death that the owner has announced.
    virtual void RaiseDieEvent(EHitType hitType, EWeaponType weaponType, EDamageType damageType, int damageOwnerId,
                               int weaponId, std::span<const int> assists) = 0;
};

} // namespace vexmoor
