/*
 * Refers to a character's default weapon and the one in hand through plain pointers, either of
 * which may be null.
 */
#pragma once

#include "contracts/characters/IWeaponsContainer.h"

namespace vexmoor
{

class WeaponsContainer final : public IWeaponsContainer, public Tracked
{
public:
    ICharacter& Owner() const override { return *_owner; }
    IWeapon* DefaultWeapon() const override { return _defaultWeapon; }
    IWeapon* CurrentWeapon() const override { return _currentWeapon; }
    bool HasWeapon() const override { return _currentWeapon != nullptr; }

    void SetDefaultWeapon(IWeapon* weapon) override { _defaultWeapon = weapon; }
    void SetCurrentWeapon(IWeapon* weapon) override;
    // Has to be called before Owner and SetWeaponsVisibleState, which dereference the pointer.
    void SetOwner(ICharacter& owner) override { _owner = &owner; }
    void SetWeaponsVisibleState(bool isVisible) override;
    void Dispose() override;

private:
    void PutAway(IWeapon& weapon);
    void TakeUp(IWeapon& weapon);

    ICharacter* _owner = nullptr;
    // Can also be the current weapon, as SetCurrentWeapon takes it like any other.
    IWeapon* _defaultWeapon = nullptr;
    IWeapon* _currentWeapon = nullptr;
};

} // namespace vexmoor
