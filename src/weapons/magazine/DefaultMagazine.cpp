/*
 * Tracks how many rounds are loaded and how many the owner carries for one weapon. Shots lower
 * both counts and the stack in the inventory, and events of the ammo group lead back here to
 * recount the stock. Loading moves no items: the loaded rounds are a part of the carried total, so
 * _bulletCount stays within _totalBulletCount.
 */
#include "weapons/magazine/DefaultMagazine.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/WeaponData.h"
#include "frame/access/IEngineEventMediator.h"

#include <limits>

namespace vexmoor
{

DefaultMagazine::DefaultMagazine(ICharacter& owner, const WeaponData& weaponData, IEngineEventMediator& eventMediator)
    : _owner(owner), _weaponData(weaponData), _eventMediator(eventMediator)
{
    eventMediator.Register(*this);
    auto& ammos = owner.Inventory().Ammos();
    // Stock already carried is not read here; the counts stay 0 until one of these events or
    // OnChangeAmmoInvoke brings them in.
    ammos.OnAddItem += {this, &DefaultMagazine::OnAddAmmo};
    ammos.OnRemoveItem += {this, &DefaultMagazine::TakeStock};
    ammos.OnChangeQuantity += {this, &DefaultMagazine::OnChangeAmmoQuantity};
    owner.OnDie += {this, &DefaultMagazine::OnOwnerDie};
}

int DefaultMagazine::BulletCountInMagazine() const
{
    return _weaponData.BulletCount;
}

float DefaultMagazine::ReloadProgress() const
{
    // With a ReloadTime of 2 and 0.5 left this gives 0.75; a zero ReloadTime counts as finished
    // instead of dividing by zero.
    return _weaponData.ReloadTime > 0 ? 1 - _reloadTimer / _weaponData.ReloadTime : 1;
}

void DefaultMagazine::PopAmmo()
{
    if (!_ammoItem)
        return;

    auto& ammos = _owner.Inventory().Ammos();
    if (_bulletCount > 0)
    {
        // Both counts drop before the group is told, so the recount finds nothing new: from 5
        // loaded of 20, it sees 4 and 19 and returns without a second OnChangeBullet.
        --_bulletCount;
        --_totalBulletCount;
        _ammoItem->Data().ChangeQuantity(-1);
        ammos.OnChangeItemQuantity(*_ammoItem);
        OnChangeBullet();
    }
    if (_bulletCount == 0 && CanLoad())
        _secondsToAutoReload = _weaponData.Cooldown;
    // The last round's own notice has usually removed its stack by now.
    if (_totalBulletCount == 0 && _ammoItem && _ammoItem->Quantity() == 0)
        ammos.Remove(_ammoItem);
}

void DefaultMagazine::Reload()
{
    // With 7 loaded and 7 carried there is nothing to gain, even if the magazine holds 30.
    if (_bulletCount < _totalBulletCount)
        ReloadInternal();
}

void DefaultMagazine::OnChangeAmmoInvoke()
{
    Load();
    TakeStock();
    if (_ammoItem)
        ReloadInternal();
    OnChangeBullet();
    OnChangeAmmo();
}

void DefaultMagazine::CustomUpdate(float deltaTime)
{
    if (_reloadInProgress)
    {
        _reloadTimer -= deltaTime;
        if (_reloadTimer < 0)
        {
            _reloadInProgress = false;
            OnReload(EReloadState::Done);
        }
    }
    if (_secondsToAutoReload)
    {
        *_secondsToAutoReload -= deltaTime;
        if (*_secondsToAutoReload < 0)
        {
            _secondsToAutoReload.reset();
            // ReloadInternal checks again, so a magazine filled in the meantime is left alone.
            ReloadInternal();
        }
    }
}

// Needs the owner and its inventory alive, since it detaches from both.
void DefaultMagazine::Dispose()
{
    _eventMediator.UnRegister(*this);
    auto& ammos = _owner.Inventory().Ammos();
    ammos.OnAddItem.RemoveAll(this);
    ammos.OnRemoveItem.RemoveAll(this);
    ammos.OnChangeQuantity.RemoveAll(this);
    _owner.OnDie.RemoveAll(this);
    OnReload.Clear();
    OnChangeAmmo.Clear();
}

std::vector<IAmmo*> DefaultMagazine::AmmoItems() const
{
    auto items = _owner.Inventory().Ammos().GetContainsItems();
    std::erase_if(items, [this](const IAmmo* item) { return item->Name() != _weaponData.BulletName; });
    return items;
}

void DefaultMagazine::TakeStock()
{
    _ammoItem = _owner.Inventory().Ammos().GetByName(_weaponData.BulletName);
    UpdateTotalBulletCount();
}

void DefaultMagazine::UpdateTotalBulletCount()
{
    int total = 0;
    // Caps the sum at the largest int, so huge stacks cannot overflow it.
    for (const IAmmo* item : AmmoItems())
        total += std::min(item->Quantity(), std::numeric_limits<int>::max() - total);
    // Another weapon may have shot from the shared stock: 10 loaded with 6 left becomes 6.
    const int loaded = std::min(_bulletCount, total);
    if (total == _totalBulletCount && loaded == _bulletCount)
        return;
    _totalBulletCount = total;
    _bulletCount = loaded;
    OnChangeBullet();
}

void DefaultMagazine::ReloadInternal()
{
    if (!CanLoad())
        return;
    _reloadInProgress = true;
    _reloadTimer = _weaponData.ReloadTime;
    // Loaded before the events go out, so listeners read the new counts.
    Load();
    OnReload(EReloadState::Start);
    OnChangeAmmo();
    OnChangeBullet();
}

bool DefaultMagazine::CanLoad() const
{
    return _bulletCount < BulletCountInMagazine() && _totalBulletCount > 0;
}

void DefaultMagazine::Load()
{
    _bulletCount = std::min(BulletCountInMagazine(), _totalBulletCount);
}

void DefaultMagazine::OnAddAmmo()
{
    TakeStock();
    if (_bulletCount == 0)
        ReloadInternal();
}

void DefaultMagazine::OnChangeAmmoQuantity(IAmmo& item, int /*index*/)
{
    if (!_ammoItem || item.Name() != _ammoItem->Name())
        return;
    // Removal raises OnRemoveItem, and TakeStock then looks for another stack and recounts, so
    // this branch needs no update of its own.
    if (_ammoItem->Quantity() == 0)
        _owner.Inventory().Ammos().Remove(_ammoItem);
    else
        UpdateTotalBulletCount();
}

void DefaultMagazine::OnOwnerDie()
{
    if (!CanLoad())
        return;
    // Fills the magazine without a timer or an OnReload event.
    Load();
    OnChangeAmmo();
}

} // namespace vexmoor
