/*
 * Adds the battle's window buttons to the shared on-foot set. Each press asks the window state
 * machine to advance to one window.
 */
#include "characters/routing/GameInputBuilder.h"

namespace vexmoor
{

void GameInputBuilder::SubscribeSceneButtons()
{
    OnPress(EInputEvents::TabButton, [this] { _windows.Advance(EGameWindowType::PlayersTableWindow); });
    OnPress(EInputEvents::EscButton, [this] { _windows.Advance(EGameWindowType::SettingsGeneral); });
    OnPress(EInputEvents::InventoryButton, [this] { _windows.Advance(EGameWindowType::InventoryWindow); });
}

} // namespace vexmoor
