#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

#include <string>

namespace vexmoor
{

class ICharacter;
class IWeapon;

/// What a character holds in its hands.
class IWeaponsContainer : public virtual IDisposable
{
public:
    /// The new weapon's name, which is empty for none.
    Event<const std::string&> OnChangeCurrentWeapon;
    // Forwarded from whichever weapon is current.
    Event<bool> OnChangeAimState;
    Event<> OnCurrentWeaponShot;

    virtual ICharacter& Owner() const = 0;
    /// The fists, which are not in the inventory. Bots have none.
    virtual IWeapon* DefaultWeapon() const = 0;
    virtual IWeapon* CurrentWeapon() const = 0;
    /// The fists count.
    virtual bool HasWeapon() const = 0;

    virtual void SetDefaultWeapon(IWeapon* weapon) = 0;
    /// Both the old and the new weapon stop aiming. Setting the current one again does nothing.
    virtual void SetCurrentWeapon(IWeapon* weapon) = 0;
    virtual void SetOwner(ICharacter& owner) = 0;
    /// Shows or hides the fists and the equipped weapons.
    virtual void SetWeaponsVisibleState(bool isVisible) = 0;
};

} // namespace vexmoor
