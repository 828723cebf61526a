// The game's own handlers under a hostile peer. Setting up a battle takes a while, so one arena serves input after
// input for as long as the peer keeps its seat; the findings replay through HostilePeerTest. The battle is a
// Deathmatch, or a Survival with VEXMOOR_FUZZ_MODE=Survival.

#include "Targets.h"
#include "engine/core/Enum.h"
#include "support/game/HostileArena.h"

#include <cstdio>
#include <cstdlib>

namespace vexmoor::fuzz
{

void Game(Input input)
{
    static std::uint32_t seed = 1;
    // Reachable from here to the end, so that the leak check at exit does not count a whole battle.
    static HostileArena* arena = nullptr;
    if (!arena)
    {
        const char* mode = std::getenv("VEXMOOR_FUZZ_MODE");
        arena = new HostileArena(seed++, EnumFromName<EGameMode>(mode ? mode : "").value_or(EGameMode::Deathmatch));
    }
    if (!arena->Play(input))
    {
        std::fprintf(stderr, "The script put a client out of its battle: %s\n", arena->Where().c_str());
        std::abort();
    }
    if (!arena->StillInTheRoom())
    {
        delete arena;
        arena = nullptr;
    }
}

} // namespace vexmoor::fuzz
