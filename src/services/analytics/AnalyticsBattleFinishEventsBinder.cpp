/*
 * Subscribes to weapon, character and kill notices and turns the local player's part in them into
 * per-weapon counts in the collector. The constructor hooks up what already exists and then
 * listens for later additions, so weapons picked up and characters joining mid-battle are counted
 * too. Shots come from the weapons themselves, while hits, damage and kills are credited to the
 * weapon in the player's hands when the notice arrives.
 */
#include "services/analytics/AnalyticsBattleFinishEventsBinder.h"

#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

AnalyticsBattleFinishEventsBinder::AnalyticsBattleFinishEventsBinder(IAnalyticsBattleFinishController& collector,
                                                                     IPlayer& localPlayer,
                                                                     ICharacterEvents& characterEvents,
                                                                     ICharactersStorage& charactersStorage)
    : _collector(collector), _localPlayer(localPlayer)
{
    IInventoryWeaponGroup& weapons = localPlayer.Inventory().Weapons();
    for (IWeapon* weapon : weapons.GetContainsItems())
        WatchWeapon(*weapon);
    // The loop above covers weapons held now; this covers those added later. The slot plays no
    // part.
    weapons.OnAddItem += {this, [this](IWeapon& weapon, int /*slot*/) { WatchWeapon(weapon); }};

    for (ICharacter* character : charactersStorage.GetCharacters())
        WatchCharacter(*character);
    charactersStorage.OnAddCharacter += {this, &AnalyticsBattleFinishEventsBinder::WatchCharacter};
    charactersStorage.OnRemoveCharacter += {this, &AnalyticsBattleFinishEventsBinder::ForgetCharacter};

    characterEvents.OnKill += {this, &AnalyticsBattleFinishEventsBinder::OnKill};
}

void AnalyticsBattleFinishEventsBinder::WatchWeapon(IWeapon& weapon)
{
    // The name is copied into the callback, so counting a shot does not read the weapon again.
    weapon.OnShot += {this, [this, name = weapon.WeaponData().WeaponName] { _collector.AddUseWeaponShot(name, 1); }};
}

void AnalyticsBattleFinishEventsBinder::WatchCharacter(ICharacter& character)
{
    character.Model().OnTakeDamage += {this, &AnalyticsBattleFinishEventsBinder::OnTakeDamage};
}

void AnalyticsBattleFinishEventsBinder::ForgetCharacter(ICharacter& character)
{
    // Undoes WatchCharacter for a character leaving the storage; RemoveAll goes by the owner given
    // at subscription.
    character.Model().OnTakeDamage.RemoveAll(this);
}

void AnalyticsBattleFinishEventsBinder::OnTakeDamage(EHitType /*hitType*/, EDamageType damageType,
                                                     EWeaponType /*weaponType*/, int damageOwnerId, int damage)
{
    // The zone names its victim as the owner of its damage.
    if (damageType == EDamageType::DeathArea || damageOwnerId != _localPlayer.Id())
        return;
    // With empty hands there is no name to count under, so the hit is dropped. One notice of 30
    // damage adds 30 damage and 1 hit.
    if (const IWeapon* weapon = _localPlayer.WeaponsContainer().CurrentWeapon())
    {
        _collector.AddUseWeaponDamage(weapon->WeaponData().WeaponName, damage);
        _collector.AddUseWeaponHit(weapon->WeaponData().WeaponName, 1);
    }
}

void AnalyticsBattleFinishEventsBinder::OnKill(ICharacter* killer, ICharacter& killed,
                                               std::span<ICharacter* const> /*assists*/, EHitType /*hitType*/,
                                               EWeaponType /*weaponType*/, EDamageType /*damageType*/)
{
    // A kill without a killer arrives as null and fails the first test. The second leaves out
    // suicides.
    if (killer != &_localPlayer || &killed == killer)
        return;
    if (const IWeapon* weapon = killer->WeaponsContainer().CurrentWeapon())
        _collector.AddUseWeaponKill(weapon->WeaponData().WeaponName, 1);
}

} // namespace vexmoor
