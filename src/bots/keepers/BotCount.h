#pragma once

#include "bots/registry/IBotManager.h"
#include "contracts/characters/ICharactersStorage.h"

namespace vexmoor
{

/// Takes bots out of an overfull room, for as long as there are any.
inline void RemoveSurplusBots(IBotManager& bots, const ICharactersStorage& characters, int maxCharactersCount)
{
    while (characters.CharactersCount() > maxCharactersCount && bots.BotsCount() > 0)
        bots.RemoveRandomBot();
}

} // namespace vexmoor
