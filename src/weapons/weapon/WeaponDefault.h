#pragma once

#include "engine/scene/Routine.h"
#include "weapons/weapon/WeaponBase.h"

namespace vexmoor
{

class AudioSource;
class IAudioController;
class ICharactersStorage;
class IEngineAPI;
class IEngineEventMediator;

/// The bare fists. Every client that sees a blow looks for its target; only the target's own client deals the damage.
class WeaponDefault final : public WeaponBase, public virtual IUpdatable
{
public:
    WeaponDefault(ICharacter& owner, vexmoor::WeaponAnimatorController& animatorController,
                  const vexmoor::WeaponData& weaponData, IWeaponAimBehavior& aimBehavior, InventoryItemData itemData,
                  IAudioController& audioController, ICharactersStorage& charactersStorage, IEngineAPI& engineApi,
                  IEngineEventMediator& eventMediator);

    IWeaponMagazine* WeaponMagazine() const override { return nullptr; }
    /// The blow itself keeps the pause.
    bool GetShootAvailable() const override { return true; }
    void ShotToCameraDirection() override { Strike(); }
    void ShotToWeaponDirection() override { Strike(); }
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void ReplayShot(Vector3 position, Vector3 direction, double shotTime) override;
    void Strike();
    void TryAttack();
    ICharacter* FindTarget() const;
    Routine LandBlow(ICharacter& target);
    void ShowFx(const ICharacter* target);

    IAudioController& _audioController;
    ICharactersStorage& _charactersStorage;
    IEngineAPI& _engineApi;
    IEngineEventMediator& _eventMediator;
    /// What is left of the pause after a blow.
    std::optional<float> _reloadTimer;
    Ray _spawnBulletPoint;
    // Only the local player's fists are heard.
    Handle<AudioSource> _missHitAudioSource;
    Handle<AudioSource> _hitAudioSource;
};

} // namespace vexmoor
