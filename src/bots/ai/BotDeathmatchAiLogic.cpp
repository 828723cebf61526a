/*
 * Starts a Deathmatch bot roaming and searching for a target each time it spawns.
 */
#include "bots/ai/BotDeathmatchAiLogic.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

BotDeathmatchAiLogic::BotDeathmatchAiLogic(IBot& bot, ICharactersStorage& characters,
                                           ISpawnPointProviderPlayer& playerPoints, IEngineAPI& engine, Random& random)
    : BotFighterAiLogic(bot, characters, playerPoints, engine, random)
{
    bot.OnSpawn += {this, &BotDeathmatchAiLogic::OnSpawn};
}

void BotDeathmatchAiLogic::OnSpawn()
{
    // Done for copies too, so that the machines are already in the right states if this client
    // takes the bot over later.
    Advance(EBotAiState::Moving, EBotAiState::FindsTarget);
    if (!_bot.IsLocal())
        return;
    // From here on only the bot's own client decides and announces.
    IBotAiModel& ai = _bot.AiModel();
    ai.RaiseCurrentAiMoveState(EBotAiState::Moving,
                               _moveTargets.FindMoveTargetPosition(_bot, CompleteDistanceToTargetPoint));
    ai.ChangeAim(EBotAiState::FindsTarget, ai.TargetCharacter());
}

} // namespace vexmoor
