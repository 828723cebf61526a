/*
 * Declares the logic behind the weapon HUD, set between the inventory's weapon group, the weapons
 * container and a view it reaches only through the binder. The weapons, the container and the
 * group are plain pointers that it does not own.
 */
#pragma once

#include "contracts/weapons/IWeaponSelector.h"
#include "frame/binder/Binder.h"
#include "weapons/selector/EWeaponSelectorLogicUnit.h"

namespace vexmoor
{

class IInventoryWeaponGroup;
class IWeaponsContainer;

class WeaponSelector final : public IWeaponSelector, public ILogic<EWeaponSelectorLogicUnit>, public Tracked
{
public:
    explicit WeaponSelector(IWeaponDefaultSelector& weaponDefaultSelector)
        : _weaponDefaultSelector(weaponDefaultSelector)
    {
    }

    void Initialize(IPlayer& player, EWeaponTypeView weaponTypeView) override;
    void SelectWeapon(int index) override;
    void SelectWeapon(std::string_view weaponName) override;
    void UpdateView() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void OnAddWeapon(IWeapon& weapon, int index);
    void OnRemoveWeapon(IWeapon& weapon, int index);
    void OnChangeOrder(int indexFirst, int indexSecond);
    void OnWeaponButton(IWeapon& weapon);

    // For equipped weapons; the fists come in through the default selector or SelectAnew.
    void Select(IWeapon& weapon);
    void SelectAnew();
    void Show(IWeapon& weapon);
    void Hide(IWeapon& weapon);
    // Unlike Hide it sends the view nothing, so Dispose can use it.
    void StopWatching(IWeapon& weapon);

    void RefreshAmmo();
    void RefreshCurrentText();
    void RefreshTexts();
    void RefreshFills();
    void RefreshFistsState();

    IWeaponDefaultSelector& _weaponDefaultSelector;
    // Null until Initialize; Dispose tests it to see whether there are subscriptions to remove.
    IWeaponsContainer* _container = nullptr;
    IInventoryWeaponGroup* _weaponGroup = nullptr;
    // Decides whether magazine fills are sent at all.
    EWeaponTypeView _weaponTypeView = EWeaponTypeView::Default;
    /// In the order in which the view learnt of them, which need not be that of their slots.
    std::vector<IWeapon*> _equipedWeapons;
};

} // namespace vexmoor
