/*
 * Holds the table of moves allowed between a battle's windows and what each move does to the
 * windows and locks. Initialize fills the table, and Advance then asks the state machine for a
 * move and tells the listeners of OnChangeWindow. Most moves go through Enter, which replaces
 * whatever is open.
 */
#include "hud/windows/GameWindowFsm.h"

#include "characters/input/IInputController.h"

namespace vexmoor
{

void GameWindowFsm::Initialize(EGameWindowType start)
{
    using enum EGameWindowType;
    // SettingsControls is missing here because it is reached only from SettingsGeneral. Each
    // window can go back to NothingWindow, and each one but BattleResultsWindow itself can give
    // way to the results.
    Allow(NothingWindow, {BattleResultsWindow, InventoryWindow, PlayersTableWindow, SettingsGeneral, TakeBackpackWindow,
                          FullScreenMap});
    Allow(BattleResultsWindow, {NothingWindow});
    Allow(InventoryWindow, {NothingWindow, BattleResultsWindow});
    Allow(PlayersTableWindow, {NothingWindow, BattleResultsWindow, TakeBackpackWindow});
    Allow(SettingsControls, {NothingWindow, BattleResultsWindow, SettingsGeneral, TakeBackpackWindow});
    Allow(SettingsGeneral, {NothingWindow, BattleResultsWindow, SettingsControls, TakeBackpackWindow});
    Allow(TakeBackpackWindow,
          {NothingWindow, BattleResultsWindow, InventoryWindow, PlayersTableWindow, SettingsGeneral, FullScreenMap});
    Allow(FullScreenMap, {NothingWindow, BattleResultsWindow, TakeBackpackWindow});
    // These two do not list TakeBackpackWindow above, since here the backpack must not close the
    // window beneath it.
    AllowBackpackAbove(BattleResultsWindow);
    AllowBackpackAbove(InventoryWindow);
    _fsmController.Initialize(start);
}

void GameWindowFsm::Advance(EGameWindowType target)
{
    _fsmController.Advance(target);
    OnChangeWindow(target);
}

void GameWindowFsm::Allow(EGameWindowType from, std::initializer_list<EGameWindowType> targets)
{
    // The target is captured by value, because the action runs long after this loop has ended.
    for (const EGameWindowType target : targets)
        _fsmController.AddTransition(from, target, {this, [this, target] { Enter(target); }});
}

void GameWindowFsm::AllowBackpackAbove(EGameWindowType window)
{
    const auto show = [this] { _windowController.ShowWindow(EGameWindowType::TakeBackpackWindow); };
    _fsmController.AddTransition(window, EGameWindowType::TakeBackpackWindow, {this, show});
}

void GameWindowFsm::Enter(EGameWindowType window)
{
    // Closing comes first, or the window just shown would be closed as well.
    _windowController.CloseAllWindows();
    _windowController.ShowWindow(window);
    const bool isOpen = window != EGameWindowType::NothingWindow;
    // The two locks are opposites: InventoryWindow frees the cursor and locks the input,
    // NothingWindow does the reverse.
    _inputController.SetCursorLockState(!isOpen);
    // The player goes on fighting while looting.
    if (window != EGameWindowType::TakeBackpackWindow)
        _inputController.SetInputLockState(isOpen);
}

} // namespace vexmoor
