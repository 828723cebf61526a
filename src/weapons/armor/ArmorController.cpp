/*
 * Wears the local player's armor from slot 0 and keeps the model and HUD matched to it. A new item
 * triggers a choice of the best armor, a changed order only re-reads slot 0, and damage wears the
 * item down until it is removed. Initialize must run before the other methods, except for Dispose,
 * which does nothing without a player.
 */
#include "weapons/armor/ArmorController.h"

#include "contracts/characters/IPlayer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IArmor.h"
#include "contracts/weapons/IInventory.h"

namespace vexmoor
{

namespace
{

constexpr int WornSlot = 0;

} // namespace

void ArmorController::Initialize(IPlayer& localPlayer)
{
    _player = &localPlayer;
    localPlayer.Model().OnTakeDamage += {
        this, [this](EHitType, EDamageType damageType, EWeaponType, int, int damage) { WearDown(damageType, damage); }};
    auto& group = localPlayer.Inventory().Armor();
    group.OnAddItem += {this, &ArmorController::FindAndSelectBestArmor};
    group.OnChangeOrder += {this, &ArmorController::WearFirstSlot};
}

void ArmorController::FindAndSelectBestArmor()
{
    auto& group = _player->Inventory().Armor();
    // With 40 points in slot 0 and 75 in slot 1, the two are swapped and 75 is worn. On a tie the
    // first one found wins.
    if (const auto items = group.GetContainsItems(); !items.empty())
        if (const int best = group.GetIndexByItem(std::ranges::max(items, {}, &IArmor::Quantity)); best != WornSlot)
            group.Transpose(best, WornSlot);
    // Needed even without a swap, because the new item may itself have landed in slot 0.
    WearFirstSlot();
}

void ArmorController::Dispose()
{
    if (!_player)
        return;
    _player->Model().OnTakeDamage.RemoveAll(this);
    _player->Inventory().Armor().OnAddItem.RemoveAll(this);
    _player->Inventory().Armor().OnChangeOrder.RemoveAll(this);
}

void ArmorController::WearFirstSlot()
{
    // An empty slot yields null, which sets the model's armor to 0 and hides the HUD element.
    const IArmor* worn = _player->Inventory().Armor().GetItem(WornSlot);
    _player->Model().SetArmor(worn ? worn->Quantity() : 0);
    _hudController.SetElementState(EHudControllerElement::PlayerArmor, worn != nullptr);
}

// The model has already taken the hit on its own armor. A spare in the other slot waits for the next selection.
void ArmorController::WearDown(EDamageType damageType, int damage)
{
    auto& group = _player->Inventory().Armor();
    IArmor* worn = group.GetItem(WornSlot);
    // Damage from a death area leaves the armor item untouched.
    if (damageType == EDamageType::DeathArea || !worn)
        return;

    worn->Data().ChangeQuantity(-damage);
    // Listeners are told while the item is still in the group, even when this hit uses it up.
    group.OnChangeItemQuantity(*worn);
    if (worn->Quantity() > 0)
        return;
    group.Remove(worn);
    _hudController.SetElementState(EHudControllerElement::PlayerArmor, false);
}

} // namespace vexmoor
