/*
 * Connects the collider component on the same object to the hitting binder. Contacts travel
 * outward: each collider callback becomes a binder event, with the area flag choosing between the
 * enter and the leave event. Requests travel inward: the listeners switch the colliders, store the
 * id, or answer a request for a free place by sending a second event.
 */
#include "characters/hitting/HittingControllerView.h"

#include "characters/hitting/HitCollider.h"
#include "contracts/world/IDropItem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

using Unit = EHittingLogicUnit;

void HittingControllerView::OnCreated()
{
    _hitCollider = Object().RequireComponent<HitCollider>();
    const auto onCollision = [this](int ownerId, int damage, const WeaponData* weaponData, EHitType hitType,
                                    const Action<>& bulletAction) {
        // Sent ahead of the hit, so the action that removes the bullet is delivered before the hit
        // is handled.
        _binder.InvokeEvent(Unit::SetBulletAction, bulletAction);
        _binder.InvokeEvent(Unit::Hit, HitInfo{ownerId, damage, weaponData, hitType, EDamageType::Weapon});
    };
    const auto onDropItemArea = [this](IDropItem& dropItem, bool inArea) {
        _binder.InvokeEvent(inArea ? Unit::OnEnterDropItemArea : Unit::OnLeaveDropItemArea, dropItem);
    };
    const auto onDeathArea = [this](bool inArea) {
        _binder.InvokeEvent(inArea ? Unit::OnEnterDeathArea : Unit::OnLeaveDeathArea);
    };
    _hitCollider->SetCollisionAction({this, onCollision});
    _hitCollider->SetOnDropItemAreaAction({this, onDropItemArea});
    _hitCollider->SetOnLeaveDeathArea({this, onDeathArea});
    _hitCollider->SetOnTouchGroundAction(_binder.Invoker(Unit::OnTouchGroundFromView));
}

void HittingControllerView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::GetFreePlaceAround,
                              [this] { _binder.InvokeEvent(Unit::SetFreePlaceFromView, FindFreePlace()); });
    _binder.AddListenerObject(Unit::SetHitColliderState,
                              [this](bool state) { _hitCollider->SetCollidersState(state); });
    _binder.AddListenerObject(Unit::SetId, [this](int id) { _id = id; });
}

// Tries forward, left, right and back, in that order, with a ray that starts one up vector above
// the avatar's position. The ray is 2.5 long and the place 2 away, so a free direction has at
// least 0.5 to spare. With all four blocked, the avatar's own position is the answer.
Vector3 HittingControllerView::FindFreePlace() const
{
    const GameObject& avatar = Object();
    for (const Vector3 direction : {avatar.Forward(), -avatar.Right(), avatar.Right(), -avatar.Forward()})
        if (!GetEngine().Get<Physics>().Raycast({avatar.Position() + avatar.Up(), direction}, RaycastDistance))
            return avatar.Position() + direction * FreePlaceOffsetFromPlayer;
    return avatar.Position();
}

} // namespace vexmoor
