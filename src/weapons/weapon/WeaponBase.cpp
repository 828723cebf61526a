/*
 * Holds what weapons have in common: it passes requests to the view as binder events and keeps
 * track of whether a view exists. BinderInitialize marks the view as present, and LetGoOfView
 * marks it as gone, either on Dispose or when the view reports that its model was destroyed.
 * Disposal also ends the subscription to the owner.
 */
#include "weapons/weapon/WeaponBase.h"

#include "contracts/characters/ICharacter.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "network/objects/INetworkObjects.h"

namespace vexmoor
{

// Dispose is virtual, so when the owner is disposed the derived class's version runs, not just the
// one here.
WeaponBase::WeaponBase(ICharacter& owner, const vexmoor::WeaponData& weaponData, InventoryItemData itemData,
                       vexmoor::WeaponAnimatorController& animatorController, IWeaponAimBehavior& aimBehavior)
    : AbstractInventoryItem(std::move(itemData)), _owner(owner), _weaponData(weaponData),
      _animatorController(animatorController), _aimBehavior(aimBehavior)
{
    // A character that leaves disposes only the weapon in its hands; the others would be updated for ever.
    owner.OnDispose += {this, &WeaponBase::Dispose};
}

void WeaponBase::SetRotationToPosition(Vector3 position)
{
    Send(EWeaponLogicUnit::SetLookAtPosition, position);
}

void WeaponBase::SetVisible(bool visible)
{
    _visible = visible;
    Send(EWeaponLogicUnit::SetVisible, visible);
}

void WeaponBase::SetVisibleHands(bool visible)
{
    Send(EWeaponLogicUnit::SetVisibleHands, visible);
}

void WeaponBase::SetHandsMaterial(const Material* material)
{
    Send(EWeaponLogicUnit::SetHandsMaterial, material);
}

void WeaponBase::SetParent(GameObject& parent)
{
    Send(EWeaponLogicUnit::SetParent, parent);
}

void WeaponBase::SetRpcController(INetworkRPCController* controller)
{
    Send(EWeaponLogicUnit::SetRpcController, controller);
}

void WeaponBase::SetViewportShotValues(Vector2 point)
{
    Send(EWeaponLogicUnit::SetViewportShotValues, point);
}

void WeaponBase::NetworkShot(Vector3 position, Vector3 direction, double shotTime)
{
    // A NaN or infinite value from another client would spread into positions and times, so such a
    // shot is dropped whole, as is one without a view.
    if (_hasView && IsFinite(position) && IsFinite(direction) && std::isfinite(shotTime))
        ReplayShot(position, direction, shotTime);
}

void WeaponBase::Dispose()
{
    // The view is told first, so that it can return its model to the pool. Removing the owner's
    // subscription keeps the owner from calling a weapon that is already disposed.
    Send(EWeaponLogicUnit::Dispose);
    LetGoOfView();
    _aimBehavior.Dispose();
    _owner.OnDispose.RemoveAll(this);
    OnShot.Clear();
}

void WeaponBase::BinderInitialize()
{
    _hasView = true;
    // If the view loses its model, the weapon itself lives on, but it can no longer shoot or
    // replay shots.
    _binder.AddListenerObject(EWeaponLogicUnit::Dispose, this, &WeaponBase::LetGoOfView);
}

// Runs on both ways of losing the view, and detaches the animator controller along with it.
void WeaponBase::LetGoOfView()
{
    _hasView = false;
    _animatorController.Detach();
}

} // namespace vexmoor
