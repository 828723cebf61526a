#include "hud/elements/HudControllerBuilderGame.h"

#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/IHudController.h"

namespace vexmoor
{

void HudControllerBuilderGame::Build(IPlayer& player)
{
    using enum EHudControllerElement;
    // Each waits for its moment: a scope, a loot area, the jump area, a kit or a plate.
    for (const EHudControllerElement element : {SniperScope, ActionButton, AirdropButton, AidKitButton, PlayerArmor})
        _hudController.SetElementState(element, false);
    _hudController.Initialize();
    player.WeaponsContainer().OnChangeCurrentWeapon += {this, [this, &player] { ShowButtonsFor(player); }};
}

void HudControllerBuilderGame::ShowButtonsFor(const IPlayer& player)
{
    const IWeaponsContainer& weapons = player.WeaponsContainer();
    const bool holdsFists = weapons.CurrentWeapon() == weapons.DefaultWeapon();
    _hudController.SetWeaponButtonsState(!holdsFists);
    _hudController.SetElementState(EHudControllerElement::FistAttackButton, holdsFists);
}

} // namespace vexmoor
