#pragma once

#include "contracts/weapons/IInventoryItem.h"
#include "contracts/weapons/IWeaponAimBehavior.h"
#include "contracts/weapons/IWeaponAnimatorController.h"
#include "contracts/weapons/IWeaponMagazine.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/core/Math.h"

namespace vexmoor
{

class GameObject;
class ICharacter;
class INetworkRPCController;
struct Material;

/// A firearm, or the fists.
class IWeapon : public IInventoryItem
{
public:
    /// At the start of every shot: the player's, a bot's or a replayed one.
    Event<> OnShot;

    virtual const vexmoor::WeaponData& WeaponData() const = 0;
    virtual ICharacter& Owner() const = 0;
    virtual IWeaponAnimatorController& WeaponAnimatorController() const = 0;
    /// Null for the fists.
    virtual IWeaponMagazine* WeaponMagazine() const = 0;
    virtual IWeaponAimBehavior& AimBehavior() const = 0;
    /// Whether it is the owner's current weapon.
    virtual bool Selected() const = 0;
    virtual bool Visible() const = 0;

    /// Points the muzzle at a place in the world; bots aim this way.
    virtual void SetRotationToPosition(Vector3 position) = 0;
    virtual void SetVisible(bool visible) = 0;
    /// The first-person hands that are part of the model.
    virtual void SetVisibleHands(bool visible) = 0;
    virtual void SetHandsMaterial(const Material* material) = 0;
    /// Hangs the model on one of the avatar's points.
    virtual void SetParent(GameObject& parent) = 0;
    /// With a channel, shots and reloads are announced to the other clients.
    virtual void SetRpcController(INetworkRPCController* controller) = 0;
    /// The point of the viewport that an aimed shot goes through.
    virtual void SetViewportShotValues(Vector2 point) = 0;
    virtual void SetSelectedState(bool state) = 0;

    /// Ask before firing: the shots themselves do not.
    virtual bool GetShootAvailable() const = 0;
    /// The local player's shot, at what lies under the crosshair.
    virtual void ShotToCameraDirection() = 0;
    /// A bot's shot, along the barrel.
    virtual void ShotToWeaponDirection() = 0;
    /// Replays a shot that another client announced; one with a number that is not finite is dropped.
    virtual void NetworkShot(Vector3 position, Vector3 direction, double shotTime) = 0;
};

class IWeaponFactory
{
public:
    virtual ~IWeaponFactory() = default;

    /// A complete weapon, hidden and not selected; an unknown key throws.
    virtual IWeapon& CreateWeapon(std::string_view weaponKey, ICharacter& owner) = 0;
};

} // namespace vexmoor
