#pragma once

#include "engine/core/Enum.h"

namespace vexmoor
{

/// The windows of a battle. Ask for one through IWindowFSM<EGameWindowType>.
BOOST_DEFINE_ENUM_CLASS(EGameWindowType, PlayersTableWindow, InventoryWindow, BattleResultsWindow, TakeBackpackWindow,
                        SettingsGeneral, SettingsControls, NothingWindow, FullScreenMap)

} // namespace vexmoor
