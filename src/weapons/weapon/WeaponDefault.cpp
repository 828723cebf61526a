/*
 * Bare-handed melee that picks its victim by distance and angle instead of firing a projectile. A
 * blow enters either through `Strike`, which respects the pause and tells the view, or through
 * `ReplayShot`, which does neither. Both end in `TryAttack`, where `FindTarget` chooses a
 * character, `LandBlow` delivers delayed damage and `ShowFx` gives the immediate response. The
 * pause is held in `_reloadTimer`, set by `Strike` and run down by `CustomUpdate`.
 */
#include "weapons/weapon/WeaponDefault.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "frame/access/IEngineAPI.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

namespace
{

// Half the hitting distance: a wall 2 units away is too far for ground effects, while a character
// there can still be hit.
constexpr float MaxDistanceToShowGroundFx = 1.4f;
constexpr float MaxDistanceToHit = 2.8f;
// The target is chosen before this wait and not checked again, so stepping out of reach meanwhile
// does not avoid the damage.
constexpr float TimeBeforeToHit = 0.35f;
// Counted to either side of the aim, so the whole arc is 45 wide.
constexpr float MaxAngleToDetectAttack = 22.5f;

/// At eye height, and turning with the aim.
GameObject& EyesOf(const ICharacter& character)
{
    return character.AvatarTransformPoints().RequireTransform(ETransformPointKeys::FirstPersonWeaponRotatePoint);
}

void Play(const Handle<AudioSource>& source)
{
    // The handles stay empty when the owner is not the local player, and this check turns their
    // sounds into nothing.
    if (source)
        source->Play();
}

} // namespace

WeaponDefault::WeaponDefault(ICharacter& owner, vexmoor::WeaponAnimatorController& animatorController,
                             const vexmoor::WeaponData& weaponData, IWeaponAimBehavior& aimBehavior,
                             InventoryItemData itemData, IAudioController& audioController,
                             ICharactersStorage& charactersStorage, IEngineAPI& engineApi,
                             IEngineEventMediator& eventMediator)
    : WeaponBase(owner, weaponData, std::move(itemData), animatorController, aimBehavior),
      _audioController(audioController), _charactersStorage(charactersStorage), _engineApi(engineApi),
      _eventMediator(eventMediator)
{
    // Undone by `UnRegister` in `Dispose`.
    eventMediator.Register(*this);
    aimBehavior.SetWeapon(*this);
    if (owner.IsLocalPlayer())
    {
        _missHitAudioSource = audioController.AudioController2D().GetAudioSource(weaponData.SoundShot, 1);
        _hitAudioSource = audioController.AudioController2D().GetAudioSource(weaponData.SoundBulletImpact, 1);
    }
}

void WeaponDefault::CustomUpdate(float deltaTime)
{
    if (!_reloadTimer)
        return;
    *_reloadTimer -= deltaTime;
    // The timer is emptied, not left at zero, because `Strike` only asks whether it exists. With a
    // pause of 0.5 and updates of 0.2 it goes 0.3, 0.1, -0.1 and is cleared on the third; the
    // overshoot is not carried over.
    if (*_reloadTimer <= 0)
        _reloadTimer.reset();
}

void WeaponDefault::Dispose()
{
    // `std::exchange` empties each handle as its source goes back, so a later `Play` cannot touch
    // a source that has been returned.
    _audioController.AudioController2D().ReturnAudioSource(std::exchange(_missHitAudioSource, nullptr));
    _audioController.AudioController2D().ReturnAudioSource(std::exchange(_hitAudioSource, nullptr));
    _eventMediator.UnRegister(*this);
    WeaponBase::Dispose();
}

void WeaponDefault::BinderInitialize()
{
    WeaponBase::BinderInitialize();
    // `Strike` sends this same unit without a payload; here it arrives with a ray, which is kept
    // for the raycast in `ShowFx`.
    _binder.AddListenerObject(EWeaponLogicUnit::GetSpawnBulletPointFromView,
                              [this](const Ray& point) { _spawnBulletPoint = point; });
}

// The arguments go unused because the target is sought from the owner's present position and aim.
// `_reloadTimer` is neither checked nor set.
void WeaponDefault::ReplayShot(Vector3 /*position*/, Vector3 /*direction*/, double /*shotTime*/)
{
    OnShot();
    Owner().AvatarAnimationController().PlayAnimation(EAnimationType::FistAttack);
    TryAttack();
}

void WeaponDefault::Strike()
{
    // Without a view nothing happens at all, and no pause starts either.
    if (_reloadTimer || !HasView())
        return;
    OnShot();
    if (Owner().CameraControllerType() == ECameraControllerType::FirstPerson)
        WeaponAnimatorController().Shot();
    else
        Owner().AvatarAnimationController().PlayAnimation(EAnimationType::FistAttack);
    Send(EWeaponLogicUnit::ShotToCameraDirection);
    // Has to come before `TryAttack`, since `ShowFx` casts whichever ray is stored by then.
    Send(EWeaponLogicUnit::GetSpawnBulletPointFromView);
    TryAttack();
    _reloadTimer = WeaponData().ReloadTime;
}

void WeaponDefault::TryAttack()
{
    ICharacter* target = FindTarget();
    if (target && target->IsLocal())
        _engineApi.StartRoutineDelegate(LandBlow(*target));
    // Runs whether or not damage was started here, so the effects do not wait for the delayed hit.
    ShowFx(target);
}

// Of all within reach, the one nearest to the line of aim; height plays no part in that.
ICharacter* WeaponDefault::FindTarget() const
{
    const Vector3 aim = Horizontal(EyesOf(Owner()).Forward());
    ICharacter* target = nullptr;
    float targetAngle = 0;
    for (ICharacter* candidate : _charactersStorage.GetCharacters())
    {
        const Vector3 offset = candidate->Position() - Owner().Position();
        // Reach is measured on the full offset, height included; only the angle below ignores
        // height.
        if (candidate == &Owner() || Length(offset) > MaxDistanceToHit)
            continue;
        const float angle = Angle(aim, Horizontal(Normalized(offset)));
        // Distance no longer counts here. With candidates at 20, 5 and 30 degrees, the first is
        // taken, the second replaces it and the third is outside the arc. On equal angles the
        // earlier one stays.
        if (angle <= MaxAngleToDetectAttack && (!target || angle < targetAngle))
        {
            target = candidate;
            targetAngle = angle;
        }
    }
    return target;
}

Routine WeaponDefault::LandBlow(ICharacter& target)
{
    // Filled in before the wait, so the hit carries the owner and damage as they were when the
    // blow started.
    const HitInfo hit{.OwnerId = Owner().Id(), .Damage = WeaponData().Damage, .WeaponData = &WeaponData()};
    co_await WaitSeconds(TimeBeforeToHit);
    target.AvatarHittingController().MeleeHit(hit);
}

void WeaponDefault::ShowFx(const ICharacter* target)
{
    if (target)
    {
        Send(EWeaponLogicUnit::ShowBloodFx, EyesOf(*target).Position());
        Play(_hitAudioSource);
        return;
    }
    const auto hit = _engineApi.PhysicsRaycast(_spawnBulletPoint, MaxDistanceToShowGroundFx);
    // Meeting something tagged as a player without having a target counts as a miss: no ground
    // effect, only the miss sound.
    if (!hit || hit->Object().HasTag("Player"))
    {
        Play(_missHitAudioSource);
        return;
    }
    Send(EWeaponLogicUnit::ShowGroundFx, hit->Point);
    Play(_hitAudioSource);
}

} // namespace vexmoor
