#pragma once

#include "contracts/hub/IBaseWindowFSM.h"
#include "frame/fsm/AbstractControllerFSM.h"
#include "support/game/GameTest.h"

namespace vexmoor
{

class GameClient;

/// A hub whose scene holds only the economy's windows, each opened by a window machine that does no more than show
/// the one asked for.
class EconomyWindowsTest : public GameTest
{
protected:
    EconomyWindowsTest();

    /// A new player in the fixture hub.
    GameClient& Enter();
    /// Starts the game again on the same profile and comes back to the hub.
    void ReEnter();
    /// Shows one of the windows as the hub's machine would.
    void Open(EBaseWindowType window);
    /// Plays a rewarded video to its end, or closes it at once.
    void WatchVideo(bool toTheEnd = true);

    GameClient* client = nullptr;
};

} // namespace vexmoor
