#pragma once

#include "bots/ai/BotFighterAiLogic.h"

namespace vexmoor
{

class ISpawnPointProviderPlayer;

/// Roams between the spawn points and shoots at whoever is nearest.
class BotDeathmatchAiLogic final : public BotFighterAiLogic
{
public:
    BotDeathmatchAiLogic(IBot& bot, ICharactersStorage& characters, ISpawnPointProviderPlayer& playerPoints,
                         IEngineAPI& engine, Random& random);

private:
    void OnSpawn();
};

} // namespace vexmoor
