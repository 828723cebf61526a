/*
 * Declares the panel variant that polls a counter on each update, rather than subscribing to
 * events.
 */
#pragma once

#include "hud/playerinfo/PlayerInfoController.h"

namespace vexmoor
{

class IAliveCounterBehavior;

/// The player panel with the number of characters still alive.
class PlayerInfoControllerSurvival final : public PlayerInfoController
{
public:
    PlayerInfoControllerSurvival(IAliveCounterBehavior& aliveCounterBehavior, ITranslator& translator)
        : PlayerInfoController(translator), _aliveCounterBehavior(aliveCounterBehavior)
    {
    }

    void Initialization(ICharacterModel& model, IStatisticContainer& statistics) override;
    void CustomUpdate(float deltaTime) override;

private:
    IAliveCounterBehavior& _aliveCounterBehavior;
    // The last count polled, not the 1 sent by Initialization. While the counter still gives 0
    // nothing differs, so that 1 stays on the screen.
    int _currentAlive = 0;
};

} // namespace vexmoor
