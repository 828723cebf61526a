/*
 * Makes backpacks whose contents are either drawn at random or parsed from text. Every path ends
 * in Create, which takes a view from the pool, makes the logic in the arena, binds the two and
 * sets the position. What comes back is not built yet: the caller has to call Build before
 * anything can be taken from it.
 */
#include "world/dropitems/DropItemFactory.h"

#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/Separators.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/core/Arena.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "frame/pooling/IPoolWrapper.h"
#include "world/dropitems/DropItemView.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view StartTemplateName = "BackpackDropItemGold";
constexpr std::string_view PlayerTemplateName = "BackpackDropItemSilver";
constexpr std::string_view StartAidKitKey = "MEDIUM_AID_KIT";

} // namespace

IDropItem& DropItemFactory::CreateDropStartItem()
{
    // The position is a default one, for the caller to replace.
    return Create(EDropItemType::WeaponBackpackStart, DrawStartContents(), {});
}

IDropItem& DropItemFactory::CreateDropStartItem(Vector3 position, std::string_view value)
{
    return Create(EDropItemType::WeaponBackpackStart, Parse(value), position);
}

IDropItem& DropItemFactory::CreateDropCharacterItem(Vector3 position, std::string_view value)
{
    return Create(EDropItemType::WeaponBackpackPlayer, Parse(value), position);
}

IInventoryItemData& DropItemFactory::CreateItemData(std::string_view text)
{
    return _arena.Make<InventoryItemData>(InventoryItemData::Deserialize(text, _resources));
}

// Yields two to four records: a random weapon and its ammo without fail, then perhaps an aid kit
// and perhaps one armor.
DropItemFactory::Items DropItemFactory::DrawStartContents()
{
    Items items;
    const auto add = [&](const std::string& name, const Texture* icon, EInventoryItemType type, int quantity) {
        items.push_back(&_arena.Make<InventoryItemData>(name, icon, type, quantity));
    };
    // Each call draws anew: with a chance of 0.25, a draw of 0.2 succeeds and one of 0.3 fails.
    const auto isDrawn = [&](const auto* record) { return _random.Range(0.0f, 1.0f) < record->ChanceToDrop; };

    const WeaponData& weapon = _weapons.GetWeaponData(_weapons.GetRandomWeaponKey());
    add(weapon.WeaponName, weapon.WeaponIcon, EInventoryItemType::Weapon, 1);

    const AmmoData& ammo = _ammo.GetAmmoData(weapon.BulletName);
    add(ammo.Name, ammo.Icon, EInventoryItemType::Ammo, ammo.Quantity);

    if (const AidKitData& aidKit = _aidKits.GetAidKitData(StartAidKitKey); isDrawn(&aidKit))
        add(aidKit.Name, aidKit.Icon, EInventoryItemType::AidKit, aidKit.Quantity);

    std::vector<const ArmorData*> armors = _armor.GetAllArmorsData();
    std::ranges::stable_sort(armors, std::greater(), &ArmorData::ChanceToDrop);
    // The likeliest armor is tried first and the search stops at the first success, so at most one
    // drops. With chances of 0.5 and 0.2, the second drops in 0.5 * 0.2 = 0.1 of cases, and none
    // in 0.4.
    if (const auto armor = std::ranges::find_if(armors, isDrawn); armor != armors.end())
        add((*armor)->Name, (*armor)->Icon, EInventoryItemType::Armor, (*armor)->RestoredArmor);
    return items;
}

// Expects the form that ValueTextOf writes, with the same separator between items.
DropItemFactory::Items DropItemFactory::Parse(std::string_view value)
{
    Items items;
    for (const std::string_view text : Split(value, Separators::Items))
        items.push_back(&CreateItemData(text));
    return items;
}

IDropItem& DropItemFactory::Create(EDropItemType type, Items items, Vector3 position)
{
    // The type picks the pooled template; whatever is not a start backpack gets the player's.
    auto& view = _pool.SpawnView<DropItemView>(type == EDropItemType::WeaponBackpackStart ? StartTemplateName
                                                                                          : PlayerTemplateName);
    view.SetDependences(_pool);
    _parents.AttachObject(DropItemsParentName, view.Object());

    auto& dropItem = _arena.Make<BackpackDropItem>(type, std::move(items), _itemFactory, _weapons);
    BinderExtension::Bind(dropItem, view);
    // Has to follow Bind, because the view learns the position from a binder event; set earlier,
    // it would reach the logic alone.
    dropItem.SetPosition(position);
    return dropItem;
}

} // namespace vexmoor
