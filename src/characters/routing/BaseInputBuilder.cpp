/*
 * Adds the hub's buttons to the shared on-foot set: two switch windows and one tries to collect a
 * weapon. The base class calls this during its build.
 */
#include "characters/routing/BaseInputBuilder.h"

#include "contracts/hub/IBaseWindowFSM.h"
#include "contracts/weapons/IWeaponCollectorBase.h"

namespace vexmoor
{

void BaseInputBuilder::SubscribeSceneButtons()
{
    OnPress(EInputEvents::EscButton, [this] { _windows.Switch(EBaseWindowType::SettingsGeneral); });
    OnPress(EInputEvents::InventoryButton, [this] { _windows.Switch(EBaseWindowType::InventoryWindow); });
    OnPress(EInputEvents::ActionButton, [this] { _weaponCollector.TryToCollectWeapon(); });
}

} // namespace vexmoor
