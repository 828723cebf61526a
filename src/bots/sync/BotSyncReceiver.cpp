/*
 * Applies the master's network events to this client's bots. OnReciveEvent picks a record type by
 * event code, Receive or ReceiveEach unpacks it, and an Apply overload carries it out. Records for
 * existing bots first pass through the Apply template, which finds the bot by id, while a start
 * record creates its bot. Enum values, new bot ids and weapon ids are checked before use. Events
 * arrive only between BindReceiveEvents and Dispose.
 */
#include "bots/sync/BotSyncReceiver.h"

#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/creation/ArmBot.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/core/Enum.h"
#include "network/events/INetworkEventSystem.h"
#include "network/rooms/INetworkRooms.h"
#include "realtime/client/CustomTypes.h"

namespace vexmoor
{

namespace
{

// A copy that is this far from where the master says it is jumps there; nearer, it glides; nearer still, it stays.
constexpr float JumpDistance = 5;
constexpr float GlideDistance = 1;

// An enum read from the network may hold a number that no enumerator has. One such value fails the
// whole check.
template <class... Enums> bool AreMembers(Enums... values)
{
    return (EnumFromNumber<Enums>(static_cast<int>(values)).has_value() && ...);
}

// Records have no separate flag for a missing target, so the origin stands for none.
std::optional<Vector3> TargetFrom(Vector3 position)
{
    return SamePoint(position, {}) ? std::nullopt : std::optional(position);
}

void SetStatistic(const IBot& bot, int kills, int deaths, int assists)
{
    bot.StatisticContainer().SetKills(kills);
    bot.StatisticContainer().SetDeaths(deaths);
    bot.StatisticContainer().SetAssists(assists);
}

} // namespace

template <class Record> void BotSyncReceiver::Receive(const NetworkValue& content)
{
    if (const auto record = _network.Records().Unpack<Record>(content))
        Apply(*record);
}

// A batch that cannot be unpacked is dropped whole; within a good one, each record is accepted or
// refused by itself.
template <class Record> void BotSyncReceiver::ReceiveEach(const NetworkValue& content)
{
    if (const auto records = _network.Records().UnpackArray<Record>(content))
        for (const Record& record : *records)
            Apply(record);
}

// Overload resolution prefers the plain Apply for a start record, whose bot does not exist yet.
// Other records land here, and those for an unknown bot are ignored.
template <class Record> void BotSyncReceiver::Apply(const Record& record)
{
    if (IBot* bot = _bots.GetBotById(record.Id))
        Apply(*bot, record);
}

void BotSyncReceiver::BindReceiveEvents()
{
    _network.OnReciveEvent += {this, &BotSyncReceiver::OnReciveEvent};
}

void BotSyncReceiver::Dispose()
{
    _network.OnReciveEvent.RemoveAll(this);
}

void BotSyncReceiver::OnReciveEvent(ENetworkEvents code, const NetworkValue& content, int sender)
{
    // The master alone speaks for the bots, so events from other senders change nothing.
    if (!_network.IsMaster(sender))
        return;
    switch (code)
    {
    case ENetworkEvents::AddBot:
        if (const int* id = content.TryAs<int>())
            CreateCopy(*id);
        return;
    case ENetworkEvents::RemoveBot:
        if (const int* id = content.TryAs<int>())
            _bots.RemoveBot(*id);
        return;
    case ENetworkEvents::BotList:
        return ReceiveEach<RealtimeStartBotData>(content);
    case ENetworkEvents::BotsData:
        return ReceiveEach<RealtimeUpdateBotData>(content);
    case ENetworkEvents::BotSpawn:
        return Receive<RealtimeSpawnBotData>(content);
    case ENetworkEvents::BotDie:
        return Receive<RealtimeDieBotData>(content);
    case ENetworkEvents::BotStatistic:
        return Receive<RealtimeStatBotData>(content);
    case ENetworkEvents::BotChangeMoveAiState:
        return Receive<RealtimeAiMoveBotData>(content);
    case ENetworkEvents::BotChangeAimAiState:
        return Receive<RealtimeAiAimBotData>(content);
    case ENetworkEvents::BotAirdrop:
        return Receive<RealtimeAirdropBotData>(content);
    case ENetworkEvents::BotChangeWeapon:
        return Receive<RealtimeWeaponBotData>(content);
    case ENetworkEvents::BotChangeShotAvailable:
        return Receive<RealtimeBoolBotData>(content);
    default:
        return;
    }
}

IBot* BotSyncReceiver::CreateCopy(int id)
{
    // Accepts 1000 to 9998, so 999 and 9999 are refused. An id already in use, by a player or a
    // bot, is refused too, which keeps a repeated announcement from making a second copy.
    if (id < IBot::LowestId || id > IBot::HighestId || _characters.GetCharacterById(id))
        return nullptr;
    switch (_room.GetGameMode())
    {
    case EGameMode::Deathmatch:
        return &_bots.CreateSpawnDetmatchBot(id, false);
    case EGameMode::Survival:
        return &_bots.CreateSpawnSurvivalBot(id, false);
    default:
        return nullptr;
    }
}

const WeaponData* BotSyncReceiver::FindFirearm(int weaponId) const
{
    const WeaponData* weapon = _weapons.FindWeaponDataById(weaponId);
    // Fists count as no firearm, just like an unknown id.
    return weapon && weapon->WeaponName != FistsWeaponKey ? weapon : nullptr;
}

void BotSyncReceiver::Arm(IBot& bot, const WeaponData& weapon)
{
    // The weapon is given before the animation is told, so that the animation reacts to the new
    // one. Only deathmatch bots get extra ammo.
    ArmBot(bot, _items, weapon.WeaponName, _room.GetGameMode() == EGameMode::Deathmatch ? DeathmatchBotExtraAmmo : 0);
    bot.AvatarAnimationController().OnWeaponChange();
}

// The copy stands at a spawn point until the next batch of positions.
void BotSyncReceiver::Apply(const RealtimeStartBotData& record)
{
    const bool isArmed = _room.GetGameMode() == EGameMode::Deathmatch;
    const WeaponData* weapon = FindFirearm(record.WeaponId);
    // Checked before the copy is made, so a bad record leaves no half-configured bot behind. A
    // missing weapon matters only in deathmatch, since survival bots start unarmed here.
    if ((isArmed && !weapon) || !AreMembers(record.AimMoveState, record.AimAimState))
        return;
    IBot* bot = CreateCopy(record.Id);
    // The bot may already exist, in which case the record is dropped and the present copy keeps
    // its state.
    if (!bot)
        return;
    if (isArmed)
        Arm(*bot, *weapon);
    SetStatistic(*bot, record.Kills, record.Deaths, record.Assits);

    IBotAiModel& ai = bot->AiModel();
    ai.SetShotAvaialble(record.ShotAvailable);
    ai.SetCurrentAiAimState(record.AimAimState, _characters.GetCharacterById(record.TargetCharacterId));
    ai.SetCurrentAiMoveState(record.AimMoveState, TargetFrom(record.TargetPosition));
}

// Mirrors a spawn on the master, but at the position the master sent instead of a point chosen
// here. Health is refilled because the record carries none.
void BotSyncReceiver::Apply(IBot& bot, const RealtimeSpawnBotData& record)
{
    // Spawning switches the agent on again.
    bot.Avatar().SetNavMeshAgentState(false);
    bot.Avatar().SetPosition(record.Position);
    bot.Spawn();
    bot.Model().SetHp(bot.Model().MaxHp());
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeDieBotData& record)
{
    // One unknown value among the three discards the whole death, so listeners never see an
    // invalid enum.
    if (AreMembers(record.HitType, record.WeaponType, record.DamageType))
        bot.Model().RaiseDieEvent(record.HitType, record.WeaponType, record.DamageType, record.KillerId,
                                  record.WeaponId, record.AssistsId);
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeStatBotData& record)
{
    // The record holds totals and not increments, so receiving it twice does no harm.
    SetStatistic(bot, record.Kills, record.Deaths, record.Assists);
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeUpdateBotData& record)
{
    // A negative health discards the position as well. Zero is accepted.
    if (record.Hp < 0)
        return;
    bot.Model().SetHp(record.Hp);
    // Measured before the copy moves. The closer the copy is, the gentler the correction; in the
    // last case an empty target ends a glide still under way.
    const float distance = Distance(bot.Position(), record.Position);
    if (distance >= JumpDistance)
        bot.Avatar().SetPosition(record.Position);
    else if (distance >= GlideDistance)
        bot.Avatar().SetIntepolatePosition(record.Position, bot.Model().MoveSpeed());
    else
        bot.Avatar().SetIntepolatePosition(std::nullopt, 0);
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeAiMoveBotData& record)
{
    // An unknown state leaves the bot in the one it has.
    if (AreMembers(record.AiState))
        bot.AiModel().SetCurrentAiMoveState(record.AiState, TargetFrom(record.TargetPosition));
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeAiAimBotData& record)
{
    // The target travels as an id and is looked up among the characters known on this client.
    if (AreMembers(record.AiState))
        bot.AiModel().ChangeAim(record.AiState, _characters.GetCharacterById(record.TargetCharacterId));
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeAirdropBotData& record)
{
    bot.AiModel().RaiseOnAirdrop(record.StartPosition, record.FinishPosition);
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeWeaponBotData& record)
{
    // For an unknown weapon or fists the bot keeps what it holds.
    if (const WeaponData* weapon = FindFirearm(record.WeaponId))
        Arm(bot, *weapon);
}

void BotSyncReceiver::Apply(IBot& bot, const RealtimeBoolBotData& record)
{
    bot.AiModel().SetShotAvaialble(record.Boolean);
}

} // namespace vexmoor
