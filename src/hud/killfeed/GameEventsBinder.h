#pragma once

#include "contracts/characters/ICharacterEvents.h"
#include "contracts/weapons/EWeaponType.h"
#include "engine/core/Handle.h"
#include "hud/killfeed/IGameEventsInfoController.h"

namespace vexmoor
{

class GameEventsBinder final : public IGameEventsBinder, public Tracked
{
public:
    GameEventsBinder(ICharacterEvents& characterEvents, IGameEventsInfoController& feed)
        : _characterEvents(characterEvents), _feed(feed)
    {
    }

    /// The feed's row for a kill by a weapon of that type, when it is neither a headshot, the zone nor a barrel.
    static EGameEvent KillEventOf(EWeaponType weaponType);

    void BindEvents() override;
    void Dispose() override;

private:
    void OnJoin(ICharacter& character);
    void OnExit(ICharacter& character);
    void OnKill(ICharacter* killer, ICharacter& victim, std::span<ICharacter* const> assists, EHitType hitType,
                EWeaponType weaponType, EDamageType damageType);

    ICharacterEvents& _characterEvents;
    IGameEventsInfoController& _feed;
};

} // namespace vexmoor
