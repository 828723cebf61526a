/*
 * Sets up the hub's HUD and the step that follows the intro. Build hides a list of battle
 * elements, initializes the HUD and subscribes to the player's weapons and to the seeker; from
 * then on the handlers adjust buttons and crosshair as those report changes. OnControlTaken offers
 * one of two windows when the player takes over.
 */
#include "hub/intro/HubBuilders.h"

#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "economy/crosspromo/ICrossPromoWindow.h"
#include "economy/rateme/IRateMeWindow.h"
#include "hub/pickup/WeaponPickup.h"

namespace vexmoor
{

void HudControllerBuilderBase::Build(IPlayer& player)
{
    using enum EHudControllerElement;
    for (const EHudControllerElement element :
         {RoomTime, PlayerHp, PlayerArmor, PlayerStats, PlayersTableButton, InventoryButton, SniperScope, ActionButton,
          AirdropButton, AidKitButton})
        _hud.SetElementState(element, false);
    _hud.Initialize();

    IWeaponsContainer& weapons = player.WeaponsContainer();
    weapons.OnChangeCurrentWeapon += {this, [this, &player] { OnChangeCurrentWeapon(player); }};
    weapons.OnChangeAimState += {this, [this, &player](bool aiming) { OnChangeAimState(player, aiming); }};
    // Hidden at first, the action button then follows the seeker: shown while a weapon is under
    // the cursor, hidden otherwise.
    _seeker.OnChangeWeaponUnderCursor += {this, [this](bool found) { _hud.SetElementState(ActionButton, found); }};
}

namespace
{

bool HoldsSniper(const IPlayer& player)
{
    // A null current weapon counts as not holding a sniper rifle, so both handlers then leave the
    // crosshair as it is.
    const IWeapon* weapon = player.WeaponsContainer().CurrentWeapon();
    return weapon && weapon->WeaponData().WeaponType == EWeaponType::Sniper;
}

} // namespace

void HudControllerBuilderBase::OnChangeCurrentWeapon(const IPlayer& player)
{
    using enum EHudControllerElement;
    const IWeaponsContainer& weapons = player.WeaponsContainer();
    const bool armed = weapons.CurrentWeapon() != weapons.DefaultWeapon();
    _hud.SetWeaponButtonsState(armed);
    // A drawn weapon puts the fists' button away; the fists bring it back.
    _hud.SetElementState(FistAttackButton, !armed);
    if (armed)
        _hud.SetElementState(ShotButtonForSniper, true);
    if (HoldsSniper(player))
        _hud.SetElementState(Crosshire, true);
    _hud.SetElementState(InventoryButton, false);
}

void HudControllerBuilderBase::OnChangeAimState(const IPlayer& player, bool aiming)
{
    // Aiming hides the sniper's crosshair and leaving the aim brings it back; for other weapons
    // this handler changes nothing.
    if (HoldsSniper(player))
        _hud.SetElementState(EHudControllerElement::Crosshire, !aiming);
}

// The rate-me builder is not even fetched when the first window reports that it was shown.
void WalkingCameraBuilderBase::OnControlTaken()
{
    // Never both on one visit: the rate-me window waits while the other game is advertised.
    if (!Get<ICrossPromoWindowBuilder>().TryShowCrossPromoWindow())
        Get<IRateMeWindowBuilder>().Build();
}

} // namespace vexmoor
