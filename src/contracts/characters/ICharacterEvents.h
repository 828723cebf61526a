#pragma once

#include "contracts/characters/HitInfo.h"
#include "contracts/weapons/EWeaponType.h"
#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

#include <span>

namespace vexmoor
{

class ICharacter;

using CharacterEventDelegate = Event<ICharacter&>;
/// (killer, killed, assists, hitType, weaponType, damageType). A killer or assistant who has left is null; the zone's
/// victims are their own killers.
using CharacterKillDelegate =
    Event<ICharacter*, ICharacter&, std::span<ICharacter* const>, EHitType, EWeaponType, EDamageType>;

class ICharacterEvents : public virtual IDisposable
{
public:
    CharacterEventDelegate OnCharacterJoin;
    CharacterEventDelegate OnCharacterExit;
    /// On every client, for every death.
    CharacterKillDelegate OnKill;

    /// Starts watching the registry; those already in it count as having just joined.
    virtual void Initialize() = 0;
};

/// Turns kills into statistics and daily-task progress.
class ICharacterEventsBinder
{
public:
    virtual ~ICharacterEventsBinder() = default;

    virtual void Bind() = 0;
};

} // namespace vexmoor
