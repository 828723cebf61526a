#include "hud/playerinfo/PlayerInfoControllerSurvival.h"

#include "contracts/battle/IAliveCounterBehavior.h"

namespace vexmoor
{

void PlayerInfoControllerSurvival::Initialization(ICharacterModel& model, IStatisticContainer& statistics)
{
    PlayerInfoController::Initialization(model, statistics);
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetAliveTextState, true);
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetRankTextState, false);
    // Until the counter has started, the player is the only one known to be there.
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetAlive, 1);
}

void PlayerInfoControllerSurvival::CustomUpdate(float deltaTime)
{
    PlayerInfoController::CustomUpdate(deltaTime);
    if (const int alive = _aliveCounterBehavior.CurrentAlive(); std::exchange(_currentAlive, alive) != alive)
        _binder.InvokeEvent(EPlayerInfoLogicUnit::SetAlive, alive);
}

} // namespace vexmoor
