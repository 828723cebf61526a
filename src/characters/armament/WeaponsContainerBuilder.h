/*
 * Wires a character's weapons by the role it plays: a local player publishes them, a remote one
 * receives them and a bot only has them placed.
 */
#pragma once

#include "characters/armament/IWeaponsContainerBuilder.h"
#include "characters/armament/WeaponPlacers.h"
#include "engine/core/Handle.h"

#include <string>

namespace vexmoor
{

class ISkinsDataProvider;
class IWeaponDataProvider;
class IWeaponFactory;
class SharedData;

class WeaponsContainerBuilder final : public IWeaponsContainerBuilder, public Tracked
{
public:
    /// The item texts of the weapons that a player holds, in slot order.
    static constexpr std::string_view WeaponsPropName = "Weapons";
    // The name of the weapon in hand, or an empty text when there is none.
    static constexpr std::string_view CurrentWeaponPropName = "CurrentWeapon";

    WeaponsContainerBuilder(IWeaponFactory& weaponFactory, IWeaponDataProvider& weaponData, SharedData& sharedData,
                            ISkinsDataProvider& skins)
        : _weaponFactory(weaponFactory), _weaponData(weaponData), _sharedData(sharedData), _skins(skins)
    {
    }

    void BuildLocalPlayerWeapons(IPlayer& owner) override;
    void BuildRemotePlayerWeapons(IPlayer& owner) override;
    void BuildBotWeapons(ICharacter& owner) override;

private:
    void PublishCurrentWeapon(IPlayer& owner, const std::string& name);
    // Runs when the list of weapons changes, while its neighbour below runs when the weapon in
    // hand does; each reads its property anew.
    void ReceiveWeapons(IPlayer& owner);
    void ReceiveCurrentWeapon(IPlayer& owner);
    void PlaceWeapons(ICharacter& owner) const;

    // The services are held by reference and must outlive the builder.
    IWeaponFactory& _weaponFactory;
    IWeaponDataProvider& _weaponData;
    SharedData& _sharedData;
    ISkinsDataProvider& _skins;
    // Mirrors and bots are seen from outside, so they share the third person placer.
    WeaponThirdPersonCameraUpdateStates _placer{Vector2(0, 0)};
};

} // namespace vexmoor
