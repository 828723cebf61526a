#pragma once

#include "frame/common/GameEnums.h"

namespace vexmoor
{

class IStartModeGameController
{
public:
    virtual ~IStartModeGameController() = default;

    /// Finds or opens a room of that mode, then loads its battle scene. Returns at once.
    virtual void StartGame(EGameMode mode) = 0;
};

} // namespace vexmoor
