/*
 * Turns what happens to a character's body into damage, events and a list of drop items within
 * reach. Bullets, drop items and zone changes arrive from the view as binder events, while melee
 * hits, item taking and the per-frame update are direct calls. Weapon damage passes through
 * ApplyDamage, which checks the damage switch and invulnerability. Zone damage builds up in
 * CustomUpdate instead. The character's spawn and death switch the hit colliders on and off.
 */
#include "characters/hitting/AvatarHittingController.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/weapons/WeaponData.h"
#include "contracts/world/IDropItem.h"

namespace vexmoor
{

using Unit = EHittingLogicUnit;

AvatarHittingController::AvatarHittingController(ICharacter& character) : _character(character)
{
    character.OnSpawn += {this, [this] { _binder.InvokeEvent(Unit::SetHitColliderState, true); }};
    character.OnDie += {this, &AvatarHittingController::OnCharacterDie};
}

void AvatarHittingController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Hit, this, &AvatarHittingController::Hit);
    _binder.AddListenerObject(Unit::SetBulletAction, [this](const Action<>& action) { _bulletAction = action; });
    _binder.AddListenerObject(Unit::OnEnterDropItemArea, this, &AvatarHittingController::OnEnterDropItemArea);
    _binder.AddListenerObject(Unit::OnLeaveDropItemArea, this, &AvatarHittingController::OnLeaveDropItemArea);
    _binder.AddListenerObject(Unit::OnTouchGroundFromView, [this] { OnTouchGround(); });
    _binder.AddListenerVector3(Unit::SetFreePlaceFromView, [this](Vector3 place) { _freePlaceAround = place; });
    _binder.AddListenerObject(Unit::OnEnterDeathArea, [this] { _inDeathArea = true; });
    _binder.AddListenerObject(Unit::OnLeaveDeathArea, [this] { _inDeathArea = false; });
}

void AvatarHittingController::Initialize()
{
    _binder.InvokeEvent(Unit::SetId, _character.Id());
}

void AvatarHittingController::OnCharacterDie()
{
    // Death empties the list without waiting for leave events. Listeners are told even if it was
    // empty already.
    _dropItemsInArea.clear();
    OnDropItemsArea(false);
    _binder.InvokeEvent(Unit::SetHitColliderState, false);
}

void AvatarHittingController::Hit(const HitInfo& hitInfo)
{
    // A character's own bullets do nothing to it. MeleeHit makes no such check.
    if (hitInfo.OwnerId == _character.Id())
        return;
    // Listeners hear of a bullet before its damage is dealt, but of a melee blow after it. Both
    // are announced even when ApplyDamage deals nothing.
    OnHit(hitInfo.OwnerId);
    ApplyDamage(hitInfo, EDamageType::Weapon);
    _bulletAction();
}

void AvatarHittingController::MeleeHit(const HitInfo& hitInfo)
{
    ApplyDamage(hitInfo, hitInfo.DamageType);
    OnHit(hitInfo.OwnerId);
}

void AvatarHittingController::ApplyDamage(const HitInfo& hitInfo, EDamageType damageType)
{
    if (_activeTakeDamage && !IsInvulnerability())
        _character.Model().TakeDamage(hitInfo.Damage, hitInfo.HitType, damageType, hitInfo.WeaponData->WeaponType,
                                      hitInfo.WeaponData->Id, hitInfo.OwnerId);
}

void AvatarHittingController::CustomUpdate(float deltaTime)
{
    if (IsInvulnerability())
    {
        // While this runs down, the zone neither deals damage nor saves any up for later.
        _invulnerabilityTime -= deltaTime;
        return;
    }
    // Zone damage falls on a living local character outside the safe zone. A fraction saved up so
    // far is kept when it goes back in.
    if (_inDeathArea || !_character.IsLocal() || !_character.Model().IsLive())
        return;
    _deathAreaCountDamage += _deathAreaTakeDamage * deltaTime;
    // Damage is dealt in whole points: at a rate of 2.5 and frames of 0.1 s, 0.25 is added each
    // time, so every fourth frame costs one point. A call deals one at most.
    if (_deathAreaCountDamage >= 1)
    {
        _character.Model().TakeDamage(1, EHitType::Normal, EDamageType::DeathArea, EWeaponType::None, 0,
                                      _character.Id());
        // Taking off 1 instead of resetting keeps the surplus, so the rate holds over time.
        _deathAreaCountDamage -= 1;
    }
}

void AvatarHittingController::OnEnterDropItemArea(IDropItem& dropItem)
{
    // An item that is reported twice is listed once, so a single leave event removes it.
    if (std::ranges::find(_dropItemsInArea, &dropItem) != _dropItemsInArea.end())
        return;
    _dropItemsInArea.push_back(&dropItem);
    OnDropItemsArea(true);
}

void AvatarHittingController::OnLeaveDropItemArea(IDropItem& dropItem)
{
    // Announces that an item has gone, not that none is left; DropItemsInAreaCount tells that.
    if (std::erase(_dropItemsInArea, &dropItem) > 0)
        OnDropItemsArea(false);
}

void AvatarHittingController::TakeItem(IInventoryItemData& itemData)
{
    // Goes through a copy, because the loop erases from the list itself.
    for (IDropItem* dropItem : std::vector(_dropItemsInArea))
    {
        dropItem->Take(_character, itemData);
        // An item that was taken only in part stays in the world and in the list.
        if (dropItem->Count() > 0)
            continue;
        dropItem->Destroy();
        std::erase(_dropItemsInArea, dropItem);
        OnDropItemsArea(false);
    }
}

// Asks the view, whose answer comes as SetFreePlaceFromView and has to arrive before InvokeEvent
// returns. Without an answer, the last place is returned again.
Vector3 AvatarHittingController::GetFreePlaceAround()
{
    _binder.InvokeEvent(Unit::GetFreePlaceAround);
    return _freePlaceAround;
}

void AvatarHittingController::Dispose()
{
    OnHit.Clear();
    OnDropItemsArea.Clear();
    OnTouchGround.Clear();
}

} // namespace vexmoor
