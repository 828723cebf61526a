#pragma once

#include "contracts/weapons/IWeaponMagazine.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IAmmo;
class ICharacter;
class IEngineEventMediator;
struct WeaponData;

/// A reload loads its rounds at once; its timer only holds the trigger back. Weapons of one calibre share the owner's
/// stacks, so each magazine follows every change of the ammo group, its own shots included.
class DefaultMagazine final : public IWeaponMagazine, public Tracked
{
public:
    DefaultMagazine(ICharacter& owner, const WeaponData& weaponData, IEngineEventMediator& eventMediator);

    int TotalBulletCount() const override { return _totalBulletCount; }
    int BulletCount() const override { return _bulletCount; }
    int BulletCountInMagazine() const override;
    bool IsReloading() const override { return _reloadInProgress; }
    float ReloadProgress() const override;
    void PopAmmo() override;
    void Reload() override;
    void OnChangeAmmoInvoke() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::vector<IAmmo*> AmmoItems() const;
    void TakeStock();
    void UpdateTotalBulletCount();
    void ReloadInternal();
    bool CanLoad() const;
    void Load();

    void OnAddAmmo();
    void OnChangeAmmoQuantity(IAmmo& item, int index);
    void OnOwnerDie();

    ICharacter& _owner;
    const WeaponData& _weaponData;
    IEngineEventMediator& _eventMediator;
    int _totalBulletCount = 0;
    int _bulletCount = 0;
    bool _reloadInProgress = false;
    float _reloadTimer = 0;
    std::optional<float> _secondsToAutoReload;
    /// The stack that shots are taken from.
    IAmmo* _ammoItem = nullptr;
};

} // namespace vexmoor
