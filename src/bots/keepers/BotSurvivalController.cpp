/*
 * Runs the bots of a survival match from the waiting phase to their removal. Until the landing
 * area reports completion, the master trades one bot for each player who joins or leaves.
 * StartFlight then creates the airdrop, which CustomUpdate drives until the airplane leaves the
 * jump area. A bot that dies on its owner's client drops its inventory at once and is removed
 * after a delay. A change of master corrects the head count before the flight and clears out the
 * dead once the flight has begun.
 */
#include "bots/keepers/BotSurvivalController.h"

#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "bots/keepers/BotCount.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "contracts/battle/IAirplaneController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/InventoryItemData.h"
#include "contracts/weapons/Separators.h"
#include "engine/core/Strings.h"
#include "frame/access/IEngineAPI.h"
#include "network/events/INetworkEventSystem.h"
#include "world/dropitems/IDropItems.h"

namespace vexmoor
{

BotSurvivalController::BotSurvivalController(IGameRoundLandingAreaController& landingArea,
                                             ISpawnPointProviderPlayer& playerPoints, IBotManager& bots,
                                             IDropItemSyncManager& dropItemSync, IDropItemSpawner& dropItemSpawner,
                                             INetworkEventSystem& network, ICharactersStorage& characters,
                                             IEngineAPI& engine, IConfigsProvider<EConfigProperty>& config)
    : _landingArea(landingArea), _playerPoints(playerPoints), _bots(bots), _dropItemSync(dropItemSync),
      _dropItemSpawner(dropItemSpawner), _network(network), _characters(characters), _engine(engine), _config(config)
{
}

void BotSurvivalController::Initialization()
{
    _landingArea.AddOnComplete({this, &BotSurvivalController::LangingComplete});
    _characters.OnAddPlayer += {this, &BotSurvivalController::OnAddPlayer};
    _characters.OnRemovePlayer += {this, &BotSurvivalController::OnRemovePlayer};
    _network.OnChangeMaster += {this, &BotSurvivalController::OnChangeMaster};
}

void BotSurvivalController::OnAddPlayer()
{
    // No limit is checked, unlike in deathmatch: the room is taken to be full, so one player in
    // means one bot out.
    if (_network.LocalPlayerIsMaster())
        _bots.RemoveRandomBot();
}

void BotSurvivalController::OnRemovePlayer()
{
    if (_network.LocalPlayerIsMaster())
        _bots.CreateSpawnSurvivalBot();
}

void BotSurvivalController::StopFollowingPlayers()
{
    _characters.OnAddPlayer.RemoveAll(this);
    _characters.OnRemovePlayer.RemoveAll(this);
}

void BotSurvivalController::LangingComplete()
{
    // From here on a leaving player is not replaced and a joining one pushes no bot out.
    StopFollowingPlayers();
    for (IBot* bot : _bots.GetBots())
    {
        bot->Avatar().SetVisible(false);
        bot->OnDie += {this, [this, bot] { OnBotDie(*bot); }};
    }
}

void BotSurvivalController::StartFlight(IAirplaneController& airplane)
{
    _airplane = &airplane;
    airplane.OnJumpArea += {this, &BotSurvivalController::OnJumpArea};
    // The airdrop must exist before the flag is set, since CustomUpdate, OnJumpArea and
    // OnChangeMaster use it unchecked while the flag is true.
    _airdrop.emplace(airplane, _playerPoints, _bots.GetBots(), _engine);
    _isDropping = true;
}

void BotSurvivalController::OnJumpArea(bool isInside)
{
    // Once the airplane has left the area the drop is over, and later jump area events are
    // ignored.
    if (!_isDropping)
        return;
    _isDropping = isInside;
    _airdrop->SetAirplaneCanJumpState(isInside);
}

void BotSurvivalController::CustomUpdate(float deltaTime)
{
    if (_isDropping)
        _airdrop->CustomUpdate(deltaTime);
}

void BotSurvivalController::OnBotDie(IBot& bot)
{
    // Only the owner acts, so a death seen by several clients yields one backpack and one removal.
    if (!bot.IsLocal())
        return;
    // The id is passed, not the bot: the bot may be gone before the delay ends, and removing an
    // unknown id does nothing.
    _engine.StartRoutineDelegate(RemoveLater(bot.Id()));
    if (bot.Inventory().ItemsCount() > 0)
        DropLoot(bot);
}

Routine BotSurvivalController::RemoveLater(int botId)
{
    co_await WaitSeconds(ExitBotDealy);
    _bots.RemoveBot(botId);
}

void BotSurvivalController::DropLoot(const IBot& bot)
{
    std::vector<std::string> items;
    for (const IInventoryItemData* item : bot.Inventory().GetAllIInventoryItemData())
        items.push_back(item->Serialize());
    // A bot at height 10 drops its items at 11.15.
    const Vector3 position = bot.Position() + Axis::Up * BackpackDropItemYOffset;
    _dropItemSync.SendCreateItem(
        _dropItemSpawner.CreateAndSpawnDropItem(position, Join(items, {&Separators::Items, 1})));
}

void BotSurvivalController::OnChangeMaster()
{
    // Comes before the master check, so it runs whatever role this client now has.
    if (_isDropping)
        _airdrop->CheckLocalBots();
    if (!_network.LocalPlayerIsMaster())
        return;
    ProtectBotsThatHaveNotLanded();

    const int maxCharactersCount = _config.GetIntegerValue(EConfigProperty::MaxCharactersCountInSurvival);
    RemoveSurplusBots(_bots, _characters, maxCharactersCount);
    // Once the flight has started no bots are added. The dead are cleared instead, because the
    // removal that the former master scheduled was a routine on its own client.
    if (_airplane)
        RemoveTheDead();
    else
        while (_characters.CharactersCount() < maxCharactersCount)
            _bots.CreateSpawnSurvivalBot();
}

// Taking a bot over makes it vulnerable, which nobody is in this mode before touching the ground.
void BotSurvivalController::ProtectBotsThatHaveNotLanded()
{
    // Before the flight there is no airdrop and each bot is protected. Afterwards only those still
    // aloft are, so a bot already on the ground stays vulnerable.
    for (IBot* bot : _bots.GetBots())
        if (!_airdrop || _airdrop->IsAloft(*bot))
            bot->AvatarHittingController().SetActiveTakeDamage(false);
}

// Each removal changes the list that it comes from, hence the copies.
void BotSurvivalController::RemoveTheDead()
{
    const auto players = _characters.GetPlayers();
    for (IPlayer* player : std::vector(players.begin(), players.end()))
        if (!player->Model().IsLive())
            _characters.RemoveCharacter(player);
    for (IBot* bot : std::vector(_bots.GetBots()))
        if (!bot->Model().IsLive())
            _bots.RemoveBot(bot->Id());
}

void BotSurvivalController::Dispose()
{
    // Cleared first so that CustomUpdate no longer ticks the airdrop, which stays in its optional
    // after being disposed of.
    _isDropping = false;
    if (_airdrop)
        _airdrop->Dispose();
    if (_airplane)
        _airplane->OnJumpArea.RemoveAll(this);
    _network.OnChangeMaster.RemoveAll(this);
    StopFollowingPlayers();
}

} // namespace vexmoor
