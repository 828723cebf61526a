#include "battle/modes/GameModeStateDeathmatch.h"
#include "battle/modes/IGameModeState.h"
#include "engine/core/Enum.h"

#include <fmt/format.h>

namespace vexmoor
{

IGameModeState& GameModeStateBuilder::BuildGameModeState(EGameMode mode, IPlayer& localPlayer,
                                                         PlayerInfoView* playerInfoView)
{
    IGameModeState* state = nullptr;
    if (mode == EGameMode::Deathmatch)
        state = &_container.Create<GameModeStateDeathmatch>(_container, playerInfoView);
    if (!state)
        throw std::runtime_error(fmt::format("Error. Not implemented for EGameMode: {}", EnumName(mode)));
    state->Initialize(localPlayer);
    return *state;
}

} // namespace vexmoor
