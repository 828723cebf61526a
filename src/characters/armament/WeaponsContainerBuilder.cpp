/*
 * Carries a player's weapons to other clients through two network properties and rebuilds them
 * there. For the local player, inventory and hand events write the properties. For a mirror, a
 * change of a property updates the inventory or the weapon in hand and then places the weapons on
 * the avatar again. Bots use no properties, so a change of weapon only places theirs anew.
 */
#include "characters/armament/WeaponsContainerBuilder.h"

#include "characters/avatar/IAvatarAnimationController.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/economy/ISkins.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/Separators.h"
#include "engine/core/Strings.h"
#include "frame/profile/SharedData.h"
#include "network/properties/INetworkProperties.h"

namespace vexmoor
{

namespace
{

void Publish(const IPlayer& owner, std::string_view key, std::string text)
{
    // The hub's builder attaches no network, so the properties may be null, and the text is then
    // dropped.
    if (INetworkProperties* properties = owner.NetworkContainer().NetworkPlayerProperties())
        properties->SetProperty(key, std::move(text));
}

/// Empty when it is missing or not a text.
std::string Published(const IPlayer& owner, std::string_view key)
{
    const auto* text = owner.NetworkContainer().NetworkPlayerProperties()->GetProperty(key).TryAs<std::string>();
    return text ? *text : std::string();
}

// Sends the whole list after each change, so a receiver needs no earlier message to make sense of
// this one.
void PublishWeapons(const IPlayer& owner)
{
    std::vector<std::string> entries;
    for (const IWeapon* weapon : owner.Inventory().Weapons().GetContainsItems())
        entries.push_back(weapon->Data().Serialize());
    Publish(owner, WeaponsContainerBuilder::WeaponsPropName, Join(entries, {&Separators::Entries, 1}));
}

void HideFists(const IPlayer& owner)
{
    if (IWeapon* fists = owner.WeaponsContainer().DefaultWeapon())
        fists->SetVisibleHands(false);
}

} // namespace

void WeaponsContainerBuilder::BuildLocalPlayerWeapons(IPlayer& owner)
{
    owner.WeaponsContainer().OnChangeCurrentWeapon +=
        {this, [this, &owner](const std::string& name) { PublishCurrentWeapon(owner, name); }};
    const auto publishWeapons = [&owner] { PublishWeapons(owner); };
    owner.Inventory().Weapons().OnAddItem += {this, publishWeapons};
    owner.Inventory().Weapons().OnRemoveItem += {this, publishWeapons};
}

void WeaponsContainerBuilder::PublishCurrentWeapon(IPlayer& owner, const std::string& name)
{
    Publish(owner, CurrentWeaponPropName, name);
    // The skin name comes from the shared data and not from the owner, which is why this handler
    // is attached for the local player only.
    if (IWeapon* weapon = owner.WeaponsContainer().CurrentWeapon())
        weapon->SetHandsMaterial(_skins.GetSkinData(_sharedData.SkinName).HandsMaterial);
}

void WeaponsContainerBuilder::BuildRemotePlayerWeapons(IPlayer& owner)
{
    // The properties are dereferenced at once, so the network has to be attached to the player
    // before this runs.
    INetworkProperties& properties = *owner.NetworkContainer().NetworkPlayerProperties();
    properties.SubscribeChangeProperty(WeaponsPropName, {this, [this, &owner] { ReceiveWeapons(owner); }});
    properties.SubscribeChangeProperty(CurrentWeaponPropName, {this, [this, &owner] { ReceiveCurrentWeapon(owner); }});
    owner.OnSpawn += {this, [this, &owner] { PlaceWeapons(owner); }};
}

// Brings the mirror's inventory to the published list by difference. If it holds A and B and
// receives B and C, A is removed, B keeps its object, and B and C are then offered to the slot
// check, which decides what gets created.
void WeaponsContainerBuilder::ReceiveWeapons(IPlayer& owner)
{
    const std::string text = Published(owner, WeaponsPropName);
    std::vector<std::string> names;
    // An entry that does not parse, or whose weapon this client has no data for, is skipped
    // without spoiling the rest of the list.
    for (const std::string_view entry : Split(text, Separators::Entries))
        if (const auto item = InventoryItemData::TryDeserialize(entry);
            item && _weaponData.FindWeaponData(item->Name()))
            names.push_back(item->Name());

    IInventoryWeaponGroup& weapons = owner.Inventory().Weapons();
    // Removal goes first, so that a new weapon can take the slot that an old one leaves.
    for (IWeapon* weapon : weapons.GetContainsItems())
        if (std::ranges::find(names, weapon->Name()) == names.end())
            weapons.Remove(weapon);
    for (const std::string& name : names)
        if (weapons.CheckAvailablePush(_weaponData.GetWeaponData(name).WeaponType, name))
            weapons.Push(&_weaponFactory.CreateWeapon(name, owner));
    PlaceWeapons(owner);
    HideFists(owner);
}

void WeaponsContainerBuilder::ReceiveCurrentWeapon(IPlayer& owner)
{
    const std::string name = Published(owner, CurrentWeaponPropName);
    IWeapon* fists = owner.WeaponsContainer().DefaultWeapon();
    // The fists are compared first because they are kept in the weapons container and are not
    // pushed into the inventory here.
    owner.WeaponsContainer().SetCurrentWeapon(
        fists && fists->Name() == name ? fists : owner.Inventory().Weapons().GetWeaponByName(name));
    // Has to follow SetCurrentWeapon, since the placer goes by the selected state that it changes.
    PlaceWeapons(owner);
    owner.AvatarAnimationController().OnWeaponChange();
    HideFists(owner);
}

void WeaponsContainerBuilder::BuildBotWeapons(ICharacter& owner)
{
    owner.WeaponsContainer().OnChangeCurrentWeapon += {this, [this, &owner] { PlaceWeapons(owner); }};
}

void WeaponsContainerBuilder::PlaceWeapons(ICharacter& owner) const
{
    _placer.UpdateWeaponsStates(owner.Inventory().Weapons().GetContainsItems());
}

} // namespace vexmoor
