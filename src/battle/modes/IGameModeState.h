#pragma once

#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class IPlayer;

/// The rules of the room's mode: it binds the mode's own services, places the local player and ends the battle.
class IGameModeState : public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
};

class IGameModeStateBuilder
{
public:
    virtual ~IGameModeStateBuilder() = default;

    /// The state comes initialised. Throws for a mode that has none.
    virtual IGameModeState& BuildGameModeState(EGameMode mode, IPlayer& localPlayer) = 0;
};

} // namespace vexmoor
