#pragma once

#include "contracts/weapons/IWeapon.h"
#include "weapons/animator/WeaponAnimatorController.h"
#include "weapons/items/AbstractInventoryItem.h"
#include "weapons/weapon/EWeaponLogicUnit.h"

namespace vexmoor
{

/// What firearms and fists share: the item, its owner, and the line to the view on the pooled model.
/// A weapon is still spoken to after it is thrown out (it stops aiming then), so without its view it falls silent.
class WeaponBase : public AbstractInventoryItem<IWeapon>, public ILogic<EWeaponLogicUnit>
{
public:
    const vexmoor::WeaponData& WeaponData() const final { return _weaponData; }
    ICharacter& Owner() const final { return _owner; }
    IWeaponAnimatorController& WeaponAnimatorController() const final { return _animatorController; }
    IWeaponAimBehavior& AimBehavior() const final { return _aimBehavior; }
    bool Selected() const final { return _selected; }
    bool Visible() const final { return _visible; }

    void SetRotationToPosition(Vector3 position) final;
    void SetVisible(bool visible) final;
    void SetVisibleHands(bool visible) final;
    void SetHandsMaterial(const Material* material) final;
    void SetParent(GameObject& parent) final;
    void SetRpcController(INetworkRPCController* controller) final;
    void SetViewportShotValues(Vector2 point) final;
    void SetSelectedState(bool state) final { _selected = state; }
    void NetworkShot(Vector3 position, Vector3 direction, double shotTime) final;
    void Dispose() override;

protected:
    WeaponBase(ICharacter& owner, const vexmoor::WeaponData& weaponData, InventoryItemData itemData,
               vexmoor::WeaponAnimatorController& animatorController, IWeaponAimBehavior& aimBehavior);

    void BinderInitialize() override;
    virtual void ReplayShot(Vector3 position, Vector3 direction, double shotTime) = 0;

    bool HasView() const { return _hasView; }
    template <class... Payload> void Send(EWeaponLogicUnit unit, Payload&&... payload) const
    {
        if (_hasView)
            _binder.InvokeEvent(unit, payload...);
    }

private:
    void LetGoOfView();

    ICharacter& _owner;
    const vexmoor::WeaponData& _weaponData;
    vexmoor::WeaponAnimatorController& _animatorController;
    IWeaponAimBehavior& _aimBehavior;
    bool _selected = false;
    bool _visible = false;
    bool _hasView = false;
};

} // namespace vexmoor
