#pragma once

#include "contracts/characters/ICharacterEvents.h"

namespace vexmoor
{

class ICharactersStorage;
class IDailyTasksProgressStorage;
class IGameRoundController;

/// Every client hears of every death, so each changes only the counters of the characters that it owns.
class CharacterEventBinder final : public ICharacterEventsBinder, public Tracked
{
public:
    CharacterEventBinder(ICharacterEvents& events, IGameRoundController& round, ICharactersStorage& storage,
                         IDailyTasksProgressStorage& dailyTasks)
        : _events(events), _round(round), _storage(storage), _dailyTasks(dailyTasks)
    {
    }

    void Bind() override;

private:
    void OnKill(ICharacter* killer, ICharacter& killed, std::span<ICharacter* const> assists, EHitType hitType,
                EWeaponType weaponType, EDamageType damageType);
    void AdvanceDailyTasks(EHitType hitType, EWeaponType weaponType);

    ICharacterEvents& _events;
    IGameRoundController& _round;
    ICharactersStorage& _storage;
    IDailyTasksProgressStorage& _dailyTasks;
};

} // namespace vexmoor
