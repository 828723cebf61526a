#pragma once

#include "contracts/weapons/EWeaponType.h"

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

class Texture;

/// The key of the bare fists, every player's default weapon.
inline constexpr std::string_view FistsWeaponKey = "Fistattack";

/// One row of the weapon table, shared by everything made from it.
struct WeaponData
{
    EWeaponType WeaponType = EWeaponType::None;
    /// The weapon's key: also the name of its inventory item and of its model's template.
    std::string WeaponName;
    int Id = 0;
    const Texture* WeaponIcon = nullptr;
    /// The calibre: the name of the ammo it draws on and of its bullet's template.
    std::string BulletName;
    /// The magazine's capacity.
    int BulletCount = 0;
    int PelletsCount = 0;
    int Damage = 0;
    float Cooldown = 0;
    /// For the fists, the pause after each blow.
    float ReloadTime = 0;
    /// The largest random offset on each axis of the shot's direction.
    float Dispersion = 0;
    std::string SoundShot;
    std::string SoundReload;
    std::string SoundBulletImpact;
    bool Enable = false;
};
BOOST_DESCRIBE_STRUCT(WeaponData, (),
                      (WeaponType, WeaponName, Id, WeaponIcon, BulletName, BulletCount, PelletsCount, Damage, Cooldown,
                       ReloadTime, Dispersion, SoundShot, SoundReload, SoundBulletImpact, Enable))

class IWeaponDataProvider
{
public:
    virtual ~IWeaponDataProvider() = default;

    virtual void LoadData(std::string_view weaponJsonPath) = 0;
    virtual const WeaponData& GetWeaponData(std::string_view weaponKey) const = 0;
    virtual const WeaponData& GetWeaponDataById(int id) const = 0;
    /// Null for an unknown key: for names that come from another client.
    virtual const WeaponData* FindWeaponData(std::string_view weaponKey) const = 0;
    /// Null for an unknown id: for ids that come from another client.
    virtual const WeaponData* FindWeaponDataById(int id) const = 0;
    /// The enabled weapons, in the order of the file.
    virtual std::vector<const WeaponData*> GetAllWeaponDatas() const = 0;
    /// An enabled weapon other than the fists.
    virtual const std::string& GetRandomWeaponKey() = 0;
};

} // namespace vexmoor
