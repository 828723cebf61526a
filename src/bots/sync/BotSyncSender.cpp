/*
 * Turns what happens to the bots into network events for the other clients. BindSendEvents hooks
 * the network and the character storage, and a bot added after that gets handlers on its life and
 * its AI, which send a small record at each change. Health and position go out in timed batches
 * from CustomUpdate instead. The full list is sent when a player connects and when this client
 * becomes the master, whose copies then turn local so that their handlers begin to speak.
 */
#include "bots/sync/BotSyncSender.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"
#include "network/bots/BotRecords.h"
#include "network/events/INetworkEventSystem.h"
#include "realtime/client/CustomTypes.h"

namespace vexmoor
{

namespace
{

/// Not zero, which is stored as no target at all: a bot that waits for the echo of its next target must think itself
/// far from the stored one, or it would choose another in every frame.
constexpr Vector3 NoMoveTarget{1, 1, 1};
/// Positions are sent this far ahead, so that a copy has somewhere to glide to until the next batch.
constexpr float PredictedSeconds = 0.5f;

// An absent target travels as -1, because a record holds an id and not a pointer that could be
// null.
int IdOf(const ICharacter* character)
{
    return character ? character->Id() : -1;
}

RealtimeStartBotData StartDataOf(const IBot& bot)
{
    const IBotAiModel& ai = bot.AiModel();
    const IStatisticContainer& statistic = bot.StatisticContainer();
    const IWeapon* weapon = bot.WeaponsContainer().CurrentWeapon();
    // A bot with empty hands is listed with weapon id 0, and one without a move target with a zero
    // position, where the move event would send NoMoveTarget.
    return {.Id = bot.Id(),
            .Kills = statistic.Kills(),
            .Deaths = statistic.Deaths(),
            .Assits = statistic.Assists(),
            .ShotAvailable = ai.ShotAvaialble(),
            .TargetCharacterId = IdOf(ai.TargetCharacter()),
            .WeaponId = weapon ? weapon->WeaponData().Id : 0,
            .Position = bot.Position(),
            .TargetPosition = ai.TargetPosition().value_or(Vector3()),
            .AimMoveState = ai.CurrentAiMoveState(),
            .AimAimState = ai.CurrentAiAimState()};
}

} // namespace

template <class Record>
void BotSyncSender::Send(const IBot& bot, ENetworkEvents code, const Record& record, ETargetGroup group)
{
    // Asked when an event fires, not when its handler is attached: a copy's handlers stay silent
    // until OnChangeMaster makes the bot local.
    if (bot.IsLocal())
        _network.MasterRaiseEvent(code, _network.Records().Pack(record), group);
}

void BotSyncSender::BindSendEvents()
{
    _network.OnPlayerConnected += {this, &BotSyncSender::SendBotList};
    _network.OnChangeMaster += {this, &BotSyncSender::OnChangeMaster};
    // Characters already in the storage are not visited here, so this has to be bound before the
    // first bot is added.
    _characters.OnAddCharacter += {this, &BotSyncSender::OnAddCharacter};
    _characters.OnRemoveCharacter += {this, &BotSyncSender::OnRemoveCharacter};
}

// Copies are followed as well, so that a new master is already listening to all of its bots.
void BotSyncSender::OnAddCharacter(ICharacter& character)
{
    auto* bot = dynamic_cast<IBot*>(&character);
    if (!bot)
        return;
    // Goes out ahead of the weapon, so that the others hear of the bot before an event that refers
    // to it.
    _network.MasterRaiseEvent(ENetworkEvents::AddBot, bot->Id(), ETargetGroup::Others);
    FollowLife(*bot);
    FollowAi(*bot);
    SendWeapon(*bot);
}

void BotSyncSender::OnRemoveCharacter(ICharacter& character)
{
    if (character.IsBot())
        _network.MasterRaiseEvent(ENetworkEvents::RemoveBot, character.Id(), ETargetGroup::Others);
}

void BotSyncSender::FollowLife(IBot& bot)
{
    bot.OnSpawn +=
        {this, [this, &bot] { Send(bot, ENetworkEvents::BotSpawn, RealtimeSpawnBotData{bot.Id(), bot.Position()}); }};
    bot.Model().OnDie +=
        {this, [this, &bot](EHitType hitType, EDamageType damageType, EWeaponType weaponType, int killerId,
                            int weaponId, std::span<const int> assists) {
             // The fields stand in another order than the parameters. The ids of the killer and
             // the weapon are both ints, so the compiler would not notice them swapped.
             Send(bot, ENetworkEvents::BotDie,
                  RealtimeDieBotData{
                      bot.Id(), killerId, hitType, weaponType, damageType, weaponId, {assists.begin(), assists.end()}});
         }};
    bot.StatisticContainer().OnChange +=
        {this, [this, &bot] {
             const IStatisticContainer& statistic = bot.StatisticContainer();
             Send(bot, ENetworkEvents::BotStatistic,
                  RealtimeStatBotData{bot.Id(), statistic.Kills(), statistic.Deaths(), statistic.Assists()});
         }};
    bot.WeaponsContainer().OnChangeCurrentWeapon += {this, [this, &bot] { SendWeapon(bot); }};
}

void BotSyncSender::FollowAi(IBot& bot)
{
    IBotAiModel& ai = bot.AiModel();
    ai.OnAirdrop += {this, [this, &bot](Vector3 start, Vector3 finish) {
                         Send(bot, ENetworkEvents::BotAirdrop, RealtimeAirdropBotData{bot.Id(), start, finish});
                     }};
    ai.OnChangeMoveAiState +=
        {this, [this, &bot](EBotAiState state, std::optional<Vector3> target) {
             // Sent to All, not Others: the master's own bot takes its target from the echo and
             // would otherwise wait for it in vain.
             Send(bot, ENetworkEvents::BotChangeMoveAiState,
                  RealtimeAiMoveBotData{bot.Id(), target.value_or(NoMoveTarget), state}, ETargetGroup::All);
         }};
    ai.OnChangeAimAiState +=
        {this, [this, &bot](EBotAiState state, ICharacter* target) {
             Send(bot, ENetworkEvents::BotChangeAimAiState, RealtimeAiAimBotData{bot.Id(), IdOf(target), state});
         }};
    ai.OnChangeShotAvaialble +=
        {this, [this, &bot](bool available) {
             Send(bot, ENetworkEvents::BotChangeShotAvailable, RealtimeBoolBotData{bot.Id(), available});
         }};
}

void BotSyncSender::OnChangeMaster()
{
    if (!_network.LocalPlayerIsMaster())
        return;
    // Whoever joined while the old master was already gone has never been told of the bots.
    SendBotList();
    // Runs over a copy, so the manager's list may change during the calls. The bots turn local
    // after the list has gone out, so what they send next concerns bots already announced.
    for (IBot* bot : std::vector(_bots.GetBots()))
        bot->SetIsLocal(true);
}

void BotSyncSender::SendWeapon(const IBot& bot)
{
    if (const IWeapon* weapon = bot.WeaponsContainer().CurrentWeapon())
        Send(bot, ENetworkEvents::BotChangeWeapon, RealtimeWeaponBotData{bot.Id(), weapon->WeaponData().Id});
}

void BotSyncSender::SendBotList()
{
    if (_bots.BotsCount() == 0 || !_network.LocalPlayerIsMaster())
        return;
    std::vector<RealtimeStartBotData> records;
    // Copies are listed too, because OnChangeMaster calls this before it makes them local.
    for (const IBot* bot : _bots.GetBots())
        records.push_back(StartDataOf(*bot));
    _network.MasterRaiseEvent(ENetworkEvents::BotList, _network.Records().Pack(records), ETargetGroup::Others);
}

void BotSyncSender::CustomUpdate(float deltaTime)
{
    if (_bots.BotsCount() == 0 || !_network.LocalPlayerIsMaster())
        return;
    // With frames of 0.06 s the timer runs 0.15, 0.09, 0.03, -0.03, and the batch leaves on the
    // third frame. It is then set afresh, not added to, so one long frame yields one batch and not
    // a burst.
    _batchTimer -= deltaTime;
    if (_batchTimer > 0)
        return;
    _batchTimer = SyncBotDataDelay;
    SendBotsData();
}

void BotSyncSender::SendBotsData()
{
    std::vector<RealtimeUpdateBotData> records;
    // A bot at x = 10 that moves at 4 per second is reported at x = 12.
    for (const IBot* bot : _bots.GetBots())
        if (bot->IsLocal())
            records.push_back(
                {bot->Id(), bot->Model().Hp(), bot->Position() + bot->Model().Velocity() * PredictedSeconds});
    if (!records.empty())
        _network.MasterRaiseEvent(ENetworkEvents::BotsData, _network.Records().Pack(records), ETargetGroup::Others);
}

void BotSyncSender::Dispose()
{
    // Mirrors BindSendEvents: a source hooked there has to be released here.
    _network.OnPlayerConnected.RemoveAll(this);
    _network.OnChangeMaster.RemoveAll(this);
    _characters.OnAddCharacter.RemoveAll(this);
    _characters.OnRemoveCharacter.RemoveAll(this);
}

} // namespace vexmoor
