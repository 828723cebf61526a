#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <utility>
#include <vector>

namespace vexmoor
{

class IWeapon;

/// Between a weapon selector and its HUD panel.
enum class EWeaponSelectorLogicUnit
{
    InitializeView,
    /// IWeapon&
    AddWeapon,
    /// IWeapon&
    RemoveWeapon,
    /// A text.
    SetCurrentWeaponBulletCount,
    /// WeaponBulletStrings
    SetWeaponBulletStrings,
    /// WeaponMagazineFills; only in the alternative layout.
    SetWeaponsMagazineFullnessValues,
    /// IWeapon*: the current weapon, which may be the fists or null.
    SelectWeapon,
    /// From the view: the IWeapon& whose button was tapped.
    SelectWeaponFromView,
    /// A bool: whether the fists are held.
    SetDefaultWeaponSelectState,
    /// From the view.
    DefaultWeaponButtonPress
};
BOOST_DESCRIBE_ENUM(EWeaponSelectorLogicUnit, InitializeView, AddWeapon, RemoveWeapon, SetCurrentWeaponBulletCount,
                    SetWeaponBulletStrings, SetWeaponsMagazineFullnessValues, SelectWeapon, SelectWeaponFromView,
                    SetDefaultWeaponSelectState, DefaultWeaponButtonPress)

// One entry for each equipped weapon.
using WeaponBulletStrings = std::vector<std::pair<IWeapon*, std::string>>;
using WeaponMagazineFills = std::vector<std::pair<IWeapon*, float>>;

} // namespace vexmoor
