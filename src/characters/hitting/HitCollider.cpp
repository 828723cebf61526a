/*
 * Sorts physics contacts and trigger overlaps by tag and hands them to the callbacks set from
 * outside. A bullet contact becomes damage scaled by the body part it struck, while a contact with
 * neither a player nor an excluded object counts as ground. Drop items in reach are kept in a list
 * and each listed item also carries a subscription, so entering and leaving must change both
 * together.
 */
#include "characters/hitting/HitCollider.h"

#include "contracts/weapons/IBullet.h"
#include "contracts/world/IDropItem.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view BulletTag = "Bullet";
constexpr std::string_view PlayerTag = "Player";
constexpr std::string_view NotAGroundTag = "NotAGround";
constexpr std::string_view DropItemTag = "DropItem";
constexpr std::string_view DeathAreaTag = "DeathArea";

// Null both for an object without the tag and for a view that shows no item; the trigger handlers
// then test for the death area instead.
IDropItem* DropItemOf(const GameObject& object)
{
    const auto* view = object.HasTag(DropItemTag) ? object.GetComponentInParent<IDropItemView>() : nullptr;
    return view ? view->DropItem() : nullptr;
}

} // namespace

VX_COMPONENT(HitCollider);

void HitCollider::ReadFields(FieldReader& fields)
{
    fields.Require("hitColliderInfos", _hitColliderInfos);
}

void HitCollider::OnCreated()
{
    // A sphere that is not a trigger is left alone, and the handle then stays empty, which
    // SetCollidersState allows for.
    if (auto* sphere = Object().GetComponent<SphereCollider>(); sphere && sphere->IsTrigger())
        _triggerCollider = sphere;
}

void HitCollider::SetCollidersState(bool state)
{
    if (_triggerCollider)
        _triggerCollider->SetEnabled(state);
    for (const HitColliderInfo& info : _hitColliderInfos)
        info.Collider->SetEnabled(state);
}

void HitCollider::Hit(int ownerId, const WeaponData& weaponData, int damage)
{
    _onCollision(ownerId, damage, &weaponData, EHitType::Normal, {});
}

void HitCollider::OnContact(const Contact& contact)
{
    if (contact.Other.HasTag(BulletTag))
        OnBullet(contact);
    else if (!contact.Other.HasTag(PlayerTag) && !contact.Other.HasTag(NotAGroundTag))
        _onTouchGround();
}

void HitCollider::OnBullet(const Contact& contact) const
{
    const auto part = std::ranges::find_if(
        _hitColliderInfos, [&](const HitColliderInfo& info) { return info.Collider == &contact.OwnCollider; });
    auto* bullet = contact.Other.GetComponent<IBullet>();
    // A bullet that touches a collider outside the list does no damage and is not despawned from
    // here.
    if (part == _hitColliderInfos.end() || !bullet)
        return;
    // The cast drops the fraction: 25 damage with a factor of 1.5 gives 37.5, reported as 37.
    const auto damage = static_cast<int>(static_cast<float>(bullet->Damage()) * part->DamageModidier);
    _onCollision(bullet->OwnerId(), damage, bullet->OwnerWeaponData(), part->HitType, {bullet, &IBullet::Despawn});
}

void HitCollider::OnTriggerEnter(Collider& other)
{
    if (IDropItem* dropItem = DropItemOf(other.Object()))
        EnterDropItem(*dropItem);
    else if (other.Object().HasTag(DeathAreaTag))
        _onDeathArea(true);
}

void HitCollider::OnTriggerExit(Collider& other)
{
    if (IDropItem* dropItem = DropItemOf(other.Object()))
        LeaveDropItem(*dropItem);
    else if (other.Object().HasTag(DeathAreaTag))
        _onDeathArea(false);
}

void HitCollider::EnterDropItem(IDropItem& dropItem)
{
    _onDropItemArea(dropItem, true);
    // An item already listed is reported again above but gets no second subscription, so its
    // destruction calls LeaveDropItem once.
    if (std::ranges::find(_dropItems, &dropItem) != _dropItems.end())
        return;
    _dropItems.push_back(&dropItem);
    // A backpack that vanishes raises no trigger exit.
    dropItem.OnItemDestroy += {this, [this, &dropItem] { LeaveDropItem(dropItem); }};
}

void HitCollider::LeaveDropItem(IDropItem& dropItem)
{
    _onDropItemArea(dropItem, false);
    std::erase(_dropItems, &dropItem);
    dropItem.OnItemDestroy.RemoveAll(this);
}

} // namespace vexmoor
