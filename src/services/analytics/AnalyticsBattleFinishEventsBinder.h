#pragma once

#include "contracts/characters/HitInfo.h"
#include "contracts/weapons/EWeaponType.h"
#include "engine/core/Handle.h"

#include <span>

namespace vexmoor
{

class IAnalyticsBattleFinishController;
class ICharacter;
class ICharacterEvents;
class ICharactersStorage;
class IPlayer;
class IWeapon;

/// Counts the local player's shots, hits, damage and kills, by weapon, from its construction to its destruction.
class AnalyticsBattleFinishEventsBinder final : public Tracked
{
public:
    AnalyticsBattleFinishEventsBinder(IAnalyticsBattleFinishController& collector, IPlayer& localPlayer,
                                      ICharacterEvents& characterEvents, ICharactersStorage& charactersStorage);

private:
    void WatchWeapon(IWeapon& weapon);
    void WatchCharacter(ICharacter& character);
    void ForgetCharacter(ICharacter& character);
    void OnTakeDamage(EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId, int damage);
    void OnKill(ICharacter* killer, ICharacter& killed, std::span<ICharacter* const> assists, EHitType hitType,
                EWeaponType weaponType, EDamageType damageType);

    IAnalyticsBattleFinishController& _collector;
    // Used only inside the notices of its own scene, which end with it.
    IPlayer& _localPlayer;
};

} // namespace vexmoor
