/*
 * Turns each death into statistics and daily task progress. Bind subscribes to the kill event, and
 * OnKill then credits the killer, the victim and the assistants, touching only local characters.
 * Each counter is read, raised by one and written back through its setter.
 */
#include "characters/registry/CharacterEventBinder.h"

#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"

#include <optional>

namespace vexmoor
{

namespace
{

// A type without a task of its own here, such as Default, gives nothing, and the caller skips that
// step.
std::optional<EDailyTasksType> SurvivalTaskOf(EWeaponType weaponType)
{
    using enum EDailyTasksType;
    switch (weaponType)
    {
    case EWeaponType::Pistol:
        return KillEnemiesWithPistolsInBatlleRoyale;
    case EWeaponType::Shotgun:
        return KillEnemiesWithShotgunInBatlleRoyale;
    case EWeaponType::Sniper:
        return KillEnemiesWitchSniperRifleInBatlleRoyale;
    case EWeaponType::Rifle:
        return KillEnemiesWithRifleInBatlleRoyale;
    case EWeaponType::SubmashineGun:
        return KillEnemiesWithSubmashineGunInBatlleRoyale;
    case EWeaponType::MashineGun:
        return KillEnemiesWithMashineGunInBatlleRoyale;
    default:
        return std::nullopt;
    }
}

} // namespace

void CharacterEventBinder::Bind()
{
    _events.OnKill += {this, &CharacterEventBinder::OnKill};
}

void CharacterEventBinder::OnKill(ICharacter* killer, ICharacter& killed, std::span<ICharacter* const> assists,
                                  EHitType hitType, EWeaponType weaponType, EDamageType /*damageType*/)
{
    // The zone and one's own barrel name the victim as the attacker, which earns it nothing.
    const auto earnsCredit = [&](const ICharacter* character) {
        // Null stands for a character that the registry does not hold, as CharacterEvents passes
        // it.
        return character && character != &killed && character->IsLocal();
    };

    if (earnsCredit(killer))
    {
        // A local killer other than the local player gets the kill but advances no task.
        if (killer == _storage.GetLocalCharacter())
            AdvanceDailyTasks(hitType, weaponType);
        killer->StatisticContainer().SetKills(killer->StatisticContainer().Kills() + 1);
    }
    // A death counts even when its killer has left the room since: the victim died all the same.
    if (killed.IsLocal())
        killed.StatisticContainer().SetDeaths(killed.StatisticContainer().Deaths() + 1);
    // The victim can be among its own assistants after hurting itself earlier, so the same check
    // applies.
    for (ICharacter* assistant : assists)
        if (earnsCredit(assistant))
            assistant->StatisticContainer().SetAssists(assistant->StatisticContainer().Assists() + 1);
}

// A pistol headshot advances three tasks in Survival (headshots, kills in the mode, pistol kills)
// and two in Deathmatch (headshots, kills in the mode). In another mode only the headshot and
// melee tasks can advance.
void CharacterEventBinder::AdvanceDailyTasks(EHitType hitType, EWeaponType weaponType)
{
    if (hitType == EHitType::Headshot)
        _dailyTasks.AddProgress(EDailyTasksType::MakeHeadshots, 1);
    if (weaponType == EWeaponType::Default)
        _dailyTasks.AddProgress(EDailyTasksType::KillEnemiesWithMelee, 1);

    if (_round.CurrentGameMode() == EGameMode::Deathmatch)
        _dailyTasks.AddProgress(EDailyTasksType::KillEnemiesInDeatmatch, 1);
    else if (_round.CurrentGameMode() == EGameMode::Survival)
    {
        _dailyTasks.AddProgress(EDailyTasksType::KillEnemiesInBattleRoyale, 1);
        if (const auto task = SurvivalTaskOf(weaponType))
            _dailyTasks.AddProgress(*task, 1);
    }
}

} // namespace vexmoor
