/*
 * Runs a firearm: decides when it may shoot, creates the bullets of a shot, and plays its sounds
 * and animations. For each pellet, Fire prepares a bullet with its damage, impact sound and
 * dispersion, then sends it to the view, which launches it. Shots from other clients take a
 * separate path through ReplayShot. Fire does not test readiness itself, so callers ask
 * GetShootAvailable first.
 */
#include "weapons/weapon/Weapon.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/camera/IAvatarCameraController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IBullet.h"
#include "frame/access/IEngineTimeProvider.h"
#include "frame/audio/IAudioController.h"
#include "weapons/spread/IDispersionBehavior.h"

namespace vexmoor
{

Weapon::Weapon(ICharacter& owner, const vexmoor::WeaponData& weaponData, InventoryItemData itemData,
               IBulletFactory& bulletFactory, IDispersionBehavior& dispersionBehavior, IWeaponMagazine& magazine,
               vexmoor::WeaponAnimatorController& animatorController, IWeaponAimBehavior& aimBehavior,
               IEngineTimeProvider& timeProvider, IAudioController& audioController)
    : WeaponBase(owner, weaponData, std::move(itemData), animatorController, aimBehavior),
      _bulletFactory(bulletFactory), _dispersionBehavior(dispersionBehavior), _magazine(magazine),
      _timeProvider(timeProvider), _audioController(audioController),
      _player(owner.IsLocal() ? dynamic_cast<IPlayer*>(&owner) : nullptr)
{
    aimBehavior.SetWeapon(*this);
    // In this order: the first loading is neither heard nor announced.
    magazine.OnChangeAmmoInvoke();
    magazine.OnReload += {this, &Weapon::OnReload};
}

// After a shot at 10.0 with a cooldown of 0.5, the next is possible from 10.5, provided there is a
// view, no reload is running and bullets are left.
bool Weapon::GetShootAvailable() const
{
    return HasView() && _timeProvider.Time() >= _lastShotTime + WeaponData().Cooldown && !_magazine.IsReloading() &&
           _magazine.TotalBulletCount() > 0;
}

void Weapon::ShotToCameraDirection()
{
    Fire(EWeaponLogicUnit::ShotToCameraDirection);
    KickScopedCamera();
}

void Weapon::ShotToWeaponDirection()
{
    Fire(EWeaponLogicUnit::ShotToWeaponDirection);
}

void Weapon::Dispose()
{
    // The handle is emptied as the source is returned, so a second Dispose cannot return it twice.
    _audioController.AudioController2D().ReturnAudioSource(std::exchange(_reloadAudioSource, nullptr));
    _dispersionBehavior.Dispose();
    _magazine.Dispose();
    WeaponBase::Dispose();
}

// The shooter announces each pellet, and each is replayed with a whole load: a shotgun's pellets are squared here.
void Weapon::ReplayShot(Vector3 position, Vector3 direction, double shotTime)
{
    // A replay spends no ammo and does not start the cooldown, as both are matters for the
    // shooter's client.
    OnShot();
    PlaySound(WeaponData().SoundShot, Owner().Position());
    for (int pellet = 0; pellet < WeaponData().PelletsCount; ++pellet)
    {
        IBullet& bullet = CreateBullet();
        // A replayed bullet is heard where it strikes, as the shooter's own is, not back at the shooter.
        bullet.SetOnCollisionCallback(
            {this, [this, &bullet] { PlaySound(WeaponData().SoundBulletImpact, bullet.Position()); }});
        // The direction is passed on as received, and no dispersion is drawn for it.
        Send(EWeaponLogicUnit::NetworkShot, NetworkShotData{position, direction, bullet, shotTime});
    }
}

// Both kinds of shot come through here and differ only in the unit sent to the view, which decides
// how the bullet is aimed.
void Weapon::Fire(EWeaponLogicUnit launch)
{
    OnShot();
    WeaponAnimatorController().Shot();
    PlaySound(WeaponData().SoundShot, Owner().Position());
    for (int pellet = 0; pellet < WeaponData().PelletsCount; ++pellet)
    {
        IBullet& bullet = CreateBullet();
        bullet.SetOnCollisionCallback(
            {this, [this, &bullet] { PlaySound(WeaponData().SoundBulletImpact, bullet.Position()); }});
        // Shoot comes first so that its growth already counts for this pellet. The dispersion must
        // be on the bullet before Send, because the view reads it while launching.
        _dispersionBehavior.Shoot();
        bullet.SetDispersion(_dispersionBehavior.CalculateDispersion());
        _lastShotTime = _timeProvider.Time();
        Send(launch, bullet);
    }
    // Outside the loop, so a shot with eight pellets calls this once.
    _magazine.PopAmmo();
}

// Gives the bullet what does not depend on its path: owner id, damage, weapon data and the
// shooter's object. Fire and ReplayShot add the rest.
IBullet& Weapon::CreateBullet()
{
    IBullet& bullet = _bulletFactory.CreateBullet(WeaponData().BulletName);
    bullet.InitializationLogic(Owner().Id(), WeaponData().Damage, WeaponData());
    bullet.SetShooter(&Owner().AvatarTransformPoints().Object());
    return bullet;
}

void Weapon::KickScopedCamera()
{
    // Only the local player's sniper rifle kicks the camera, and only while aiming.
    if (!_player || !AimBehavior().AimState() || WeaponData().WeaponType != EWeaponType::Sniper)
        return;
    if (IAvatarCameraController* camera = _player->AvatarsContainer().AvatarCameraController())
        camera->ShotUp();
}

void Weapon::OnReload(EReloadState state)
{
    // Any state other than Done is treated as the start of a reload: it is sent to the view and
    // animated.
    if (state == EReloadState::Done)
    {
        WeaponAnimatorController().ResetTriggers();
        return;
    }
    // The reload sound is 2D, without a place in the world, so it is kept to the local player's
    // selected weapon.
    if (_player && Selected())
        PlayReloadSound();
    Send(EWeaponLogicUnit::Reload);
    WeaponAnimatorController().Reload();
}

void Weapon::PlaySound(const std::string& name, Vector3 position)
{
    // An empty name stands for no sound.
    if (!name.empty())
        _audioController.AudioController3D().PlayOneSound(name, position);
}

void Weapon::PlayReloadSound()
{
    // The source is fetched at the first reload and kept until Dispose. If none was given, the
    // next reload asks again.
    if (!_reloadAudioSource)
        _reloadAudioSource = _audioController.AudioController2D().GetAudioSource(WeaponData().SoundReload, 1);
    if (_reloadAudioSource)
        _reloadAudioSource->Play();
}

} // namespace vexmoor
