/*
 * Declares the firearm built on WeaponBase, which combines a magazine, a dispersion behavior and a
 * bullet factory. The public shot methods lead into Fire, while shots from the network enter
 * through ReplayShot.
 */
#pragma once

#include "weapons/weapon/WeaponBase.h"

namespace vexmoor
{

class AudioSource;
class IAudioController;
class IBulletFactory;
class IDispersionBehavior;
class IEngineTimeProvider;
class IPlayer;

/// A firearm. It makes the bullets and spends the rounds; its view aims and launches them.
class Weapon final : public WeaponBase
{
public:
    Weapon(ICharacter& owner, const vexmoor::WeaponData& weaponData, InventoryItemData itemData,
           IBulletFactory& bulletFactory, IDispersionBehavior& dispersionBehavior, IWeaponMagazine& magazine,
           vexmoor::WeaponAnimatorController& animatorController, IWeaponAimBehavior& aimBehavior,
           IEngineTimeProvider& timeProvider, IAudioController& audioController);

    // Points to the magazine given to the constructor, so it is never null for a firearm.
    IWeaponMagazine* WeaponMagazine() const override { return &_magazine; }
    bool GetShootAvailable() const override;
    void ShotToCameraDirection() override;
    void ShotToWeaponDirection() override;
    void Dispose() override;

private:
    // Reached through NetworkShot of the base class, which has already checked the view and the
    // numbers.
    void ReplayShot(Vector3 position, Vector3 direction, double shotTime) override;
    void Fire(EWeaponLogicUnit launch);
    IBullet& CreateBullet();
    void KickScopedCamera();
    void OnReload(EReloadState state);
    void PlaySound(const std::string& name, Vector3 position);
    void PlayReloadSound();

    // Held by reference, so these must outlive the weapon. Dispose also disposes the dispersion
    // behavior and the magazine, but not the factory or the providers.
    IBulletFactory& _bulletFactory;
    IDispersionBehavior& _dispersionBehavior;
    IWeaponMagazine& _magazine;
    IEngineTimeProvider& _timeProvider;
    IAudioController& _audioController;
    /// The owner, when that is the local player.
    IPlayer* _player;
    // Starting at zero, it holds back the first shot only while the clock is below one cooldown.
    float _lastShotTime = 0;
    // Null until the first audible reload, and again after Dispose.
    Handle<AudioSource> _reloadAudioSource;
};

} // namespace vexmoor
