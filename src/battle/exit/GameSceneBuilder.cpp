/*
 * Closes the battle's screen when the scene logic announces the exit: Build subscribes to the
 * event, and the handler clears the window, disposes the round, switches off the HUD root and
 * frees the cursor.
 */
#include "battle/exit/BattleExitBuilders.h"
#include "characters/input/IInputController.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameSceneLogic.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/hud/IHudController.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

void GameSceneBuilder::Build()
{
    Get<IGameSceneLogic>().OnExit += {this, &GameSceneBuilder::OnExit};
}

void GameSceneBuilder::OnExit()
{
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::NothingWindow);
    Get<IGameRoundController>().Dispose();
    Get<IHudController>().DeactivateHudRoot();
    Get<IInputController>().SetCursorLockState(false);
}

} // namespace vexmoor
