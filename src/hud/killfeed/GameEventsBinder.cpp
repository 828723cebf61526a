/*
 * Turns joins, exits and kills into entries for the kill feed. BindEvents subscribes the handlers
 * and Dispose removes the same three. OnKill picks a kill's kind from the hit, the damage and then
 * the weapon, with KillEventOf as the last resort.
 */
#include "hud/killfeed/GameEventsBinder.h"

#include "contracts/characters/ICharacter.h"

namespace vexmoor
{

EGameEvent GameEventsBinder::KillEventOf(EWeaponType weaponType)
{
    switch (weaponType)
    {
    case EWeaponType::Default:
        return EGameEvent::PlayerKillDefault;
    case EWeaponType::Melee:
        return EGameEvent::PlayerKillMelee;
    case EWeaponType::Pistol:
        return EGameEvent::PlayerKillPistol;
    case EWeaponType::Shotgun:
        return EGameEvent::PlayerKillShotgun;
    case EWeaponType::Sniper:
        return EGameEvent::PlayerKillSniper;
    // These three share one feed entry.
    case EWeaponType::Rifle:
    case EWeaponType::SubmashineGun:
    case EWeaponType::MashineGun:
        return EGameEvent::PlayerKillRifle;
    case EWeaponType::None:
        break;
    }
    // Reached for None and for values outside the enum; a new weapon type needs a case above or
    // its kills throw.
    throw std::out_of_range("weaponType");
}

void GameEventsBinder::BindEvents()
{
    _characterEvents.OnCharacterJoin += {this, &GameEventsBinder::OnJoin};
    _characterEvents.OnCharacterExit += {this, &GameEventsBinder::OnExit};
    _characterEvents.OnKill += {this, &GameEventsBinder::OnKill};
}

void GameEventsBinder::Dispose()
{
    _characterEvents.OnCharacterJoin -= {this, &GameEventsBinder::OnJoin};
    _characterEvents.OnCharacterExit -= {this, &GameEventsBinder::OnExit};
    _characterEvents.OnKill -= {this, &GameEventsBinder::OnKill};
}

void GameEventsBinder::OnJoin(ICharacter& character)
{
    _feed.DrawEvent({.EventType = EGameEvent::PlayerJoin, .PlayerSender = character.Nickname()});
}

void GameEventsBinder::OnExit(ICharacter& character)
{
    // The player does not see his own leaving.
    if (!character.IsLocalPlayer())
        _feed.DrawEvent({.EventType = EGameEvent::PlayerLeave, .PlayerSender = character.Nickname()});
}

void GameEventsBinder::OnKill(ICharacter* killer, ICharacter& victim, std::span<ICharacter* const> /*assists*/,
                              EHitType hitType, EWeaponType weaponType, EDamageType damageType)
{
    // An entry needs the killer's nickname, so a null killer draws nothing. Weapon damage without
    // a weapon type is dropped too, even for a headshot.
    if (!killer || (weaponType == EWeaponType::None && damageType == EDamageType::Weapon))
        return;
    // The order sets the priority: a sniper headshot is drawn as a headshot. A barrel kill with
    // weapon type None stops at the barrel line, so KillEventOf is not called and does not throw.
    const EGameEvent kind = hitType == EHitType::Headshot          ? EGameEvent::PlayerKillHeadshot
                            : damageType == EDamageType::DeathArea ? EGameEvent::PlayerKillDeathArea
                            : damageType == EDamageType::Barrel    ? EGameEvent::PlayerKillBarrel
                                                                   : KillEventOf(weaponType);
    _feed.DrawEvent({.EventType = kind, .PlayerSender = killer->Nickname(), .PlayerTarget = victim.Nickname()});
}

} // namespace vexmoor
