/*
 * Turns an EGameMode into a mode state: the matching class is created through the container,
 * initialised with the local player and returned as the common interface.
 */
#include "battle/modes/GameModeStateDeathmatch.h"
#include "battle/modes/GameModeStatePolygon.h"
#include "battle/modes/GameModeStateSurvival.h"
#include "battle/modes/IGameModeState.h"
#include "engine/core/Enum.h"

#include <fmt/format.h>

namespace vexmoor
{

IGameModeState* GameModeStateBuilder::BuildGameModeState(EGameMode mode, IPlayer& localPlayer,
                                                         const GameModeViews& views)
{
    IGameModeState* state = nullptr;
    switch (mode)
    {
    case EGameMode::Deathmatch:
        state = &_container.Create<GameModeStateDeathmatch>(_container, views.PlayerInfo);
        break;
    case EGameMode::Polygon:
        state = &_container.Create<GameModeStatePolygon>(_container, views.PlayerInfo, views.PolygonSpawnPoints);
        break;
    case EGameMode::Survival:
        state = &_container.Create<GameModeStateSurvival>(_container, views.PlayerInfo);
        break;
    // Creates no state, so it ends in the throw below, just as a value outside the listed cases
    // does.
    case EGameMode::Nothing:
        break;
    }
    if (!state)
        throw std::runtime_error(fmt::format("Error. Not implemented for EGameMode: {}", EnumName(mode)));
    // Done before returning, so the caller receives a state that is already initialised.
    state->Initialize(localPlayer);
    return state;
}

} // namespace vexmoor
