/*
 * Keeps the number of characters in a deathmatch room at a configured limit by adding and removing
 * bots. A player who joins an overfull room costs one bot, and one who leaves during a round is
 * replaced by one, while a change of master triggers a full recount. Each handler acts only on the
 * master client, so the room has a single decision maker.
 */
#include "bots/keepers/BotDeathmatchController.h"

#include "bots/keepers/BotCount.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IPlayer.h"
#include "network/events/INetworkEventSystem.h"

namespace vexmoor
{

BotDeathmatchController::BotDeathmatchController(ICharactersStorage& characters, IBotManager& bots,
                                                 IGameRoundController& round, INetworkEventSystem& network,
                                                 IConfigsProvider<EConfigProperty>& config)
    : _characters(characters), _bots(bots), _round(round), _network(network),
      _maxCharactersCount(config.GetIntegerValue(EConfigProperty::MaxCharactersCountInDeathmatch))
{
    // Bound here and not in Initialization, so a change of master is handled from construction on.
    _network.OnChangeMaster += {this, &BotDeathmatchController::OnChangeMaster};
}

void BotDeathmatchController::Initialization()
{
    _characters.OnAddPlayer += {this, &BotDeathmatchController::OnAddPlayer};
    _characters.OnRemovePlayer += {this, &BotDeathmatchController::OnRemovePlayer};
}

void BotDeathmatchController::OnAddPlayer()
{
    if (_network.LocalPlayerIsMaster() && _characters.CharactersCount() > _maxCharactersCount)
        _bots.RemoveRandomBot();
}

void BotDeathmatchController::OnRemovePlayer()
{
    if (_network.LocalPlayerIsMaster() && _round.RoundInProgress() &&
        _characters.CharactersCount() < _maxCharactersCount)
        _bots.CreateSpawnDetmatchBot(true);
}

void BotDeathmatchController::OnChangeMaster()
{
    if (!_network.LocalPlayerIsMaster())
        return;
    RemoveSurplusBots(_bots, _characters, _maxCharactersCount);
    // The loop relies on each new bot counting as a character: with a limit of 8 and 5 characters,
    // three bots are made.
    while (_characters.CharactersCount() < _maxCharactersCount)
        _bots.CreateSpawnDetmatchBot(true);
}

void BotDeathmatchController::Dispose()
{
    _network.OnChangeMaster.RemoveAll(this);
    _characters.OnAddPlayer.RemoveAll(this);
    _characters.OnRemovePlayer.RemoveAll(this);
}

} // namespace vexmoor
