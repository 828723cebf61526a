#pragma once

#include "characters/hitting/IHitCollider.h"
#include "contracts/characters/HitInfo.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace vexmoor
{

class IDropItem;

struct HitColliderInfo
{
    Handle<vexmoor::Collider> Collider;
    EHitType HitType = EHitType::Normal;
    float DamageModidier = 1;
};
BOOST_DESCRIBE_STRUCT(HitColliderInfo, (), (Collider, HitType, DamageModidier))

/// On an avatar's root: sorts what its body and its trigger touch into bullets, ground, backpacks and the zone.
/// Field: "hitColliderInfos", the body parts.
class HitCollider final : public Component, public IHitCollider
{
public:
    /// (attacker's id, damage, weapon, hit type, what removes the bullet)
    using CollisionAction = Action<int, int, const WeaponData*, EHitType, const Action<>&>;

    void SetCollisionAction(CollisionAction action) { _onCollision = std::move(action); }
    /// The flag tells whether the avatar is now within the area, here and for the zone.
    void SetOnDropItemAreaAction(Action<IDropItem&, bool> action) { _onDropItemArea = std::move(action); }
    void SetOnLeaveDeathArea(Action<bool> action) { _onDeathArea = std::move(action); }
    void SetOnTouchGroundAction(Action<> action) { _onTouchGround = std::move(action); }

    /// Switches the body parts and the trigger.
    void SetCollidersState(bool state);
    void Hit(int ownerId, const WeaponData& weaponData, int damage) override;

    void ReadFields(FieldReader& fields) override;
    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreated() override;
    void OnBullet(const Contact& contact) const;
    void EnterDropItem(IDropItem& dropItem);
    void LeaveDropItem(IDropItem& dropItem);

    std::vector<HitColliderInfo> _hitColliderInfos;
    Handle<Collider> _triggerCollider;
    /// The backpacks themselves, since a pooled view goes on to show another.
    std::vector<IDropItem*> _dropItems;
    CollisionAction _onCollision;
    Action<IDropItem&, bool> _onDropItemArea;
    Action<bool> _onDeathArea;
    Action<> _onTouchGround;
};

} // namespace vexmoor
