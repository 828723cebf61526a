#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

enum class EReloadState
{
    Start,
    Done
};

/// Holds no rounds of its own: it counts the owner's ammo of its calibre and knows how much of that is loaded.
class IWeaponMagazine : public virtual IUpdatable, public virtual IDisposable
{
public:
    Event<EReloadState> OnReload;
    /// The loaded or the total count changed.
    Event<> OnChangeBullet;
    /// The counts changed by a reload, a stock-taking or the owner's death.
    Event<> OnChangeAmmo;

    /// All that the owner carries, the loaded rounds included.
    virtual int TotalBulletCount() const = 0;
    /// The loaded rounds.
    virtual int BulletCount() const = 0;
    /// The capacity.
    virtual int BulletCountInMagazine() const = 0;
    virtual bool IsReloading() const = 0;
    virtual float ReloadProgress() const = 0;
    /// Uses up the round of one shot.
    virtual void PopAmmo() = 0;
    /// The player's request; ignored when there is nothing more to load.
    virtual void Reload() = 0;
    /// Takes stock of the owner's ammo, and starts loading if there is any.
    virtual void OnChangeAmmoInvoke() = 0;
};

} // namespace vexmoor
