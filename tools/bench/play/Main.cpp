// How battles feel to a player of middling skill, over many seeds on the stepped clock: how soon a fight starts, how
// soon a weapon is in hand, how long a Survival battle lasts, how often a newcomer wins, how many battles buy the first
// skin, and at which range each weapon class kills fastest. One "name value" line a figure.

#include "ScriptedPlayer.h"
#include "WeaponDuel.h"

#include "characters/hitting/IAvatarHittingController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/economy/ISkins.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "engine/ui/Text.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "network/connection/INetworkConnector.h"
#include "support/core/CapturedLog.h"
#include "support/game/Playground.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

namespace vexmoor
{
namespace
{

int SeedsFrom(const char* variable, int fallback)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

// VEXMOOR_SEEDS plays fewer or more battles, VEXMOOR_DUEL_SEEDS fewer or more duels.
const int Seeds = SeedsFrom("VEXMOOR_SEEDS", 16);
constexpr float DeathmatchPlayed = 180;
/// Fewer leave each class's times at the mercy of a few lucky or unlucky duels.
const int DuelSeeds = SeedsFrom("VEXMOOR_DUEL_SEEDS", 96);
/// Each duel seed is a world of its own, so several are played at once; VEXMOOR_THREADS sets how many.
const int DuelThreads = SeedsFrom("VEXMOOR_THREADS", 4);
constexpr float DuelDistances[] = {5, 10, 15, 20, 25, 35, 50, 65};

/// A text of its own in the results that names the place: "Top #1".
constexpr std::string_view Winner = "Top #1";

IPlayer* LocalPlayer(const GameClient& client)
{
    for (IPlayer* player : client.Get<ICharactersStorage>().GetPlayers())
        if (player->IsLocal())
            return player;
    return nullptr;
}

int SoftBalance(const GameClient& client)
{
    CurrencyStorage stored(client.Get<IPlayerPrefsSecure>());
    stored.Load();
    return stored.GetCurrency(ECurrencyType::Soft);
}

float Median(std::vector<float> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

float Mean(const std::vector<float>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

/// A weapon's mean time to kill at one distance, and the standard error of that mean.
struct DuelTime
{
    float Mean = 0;
    float Error = 0;
};

DuelTime TimeOf(const std::vector<float>& seconds)
{
    const float mean = Mean(seconds);
    float squares = 0;
    for (const float one : seconds)
        squares += (one - mean) * (one - mean);
    const auto count = static_cast<float>(seconds.size());
    return {mean, count > 1 ? std::sqrt(squares / (count - 1) / count) : 0};
}

/// Runs a frame for every machine, after the scripted player has touched the screen for it.
void Step(Playground& playground, ScriptedPlayer& player)
{
    player.Think(playground.frameTime);
    playground.RunFrames(1);
}

GameClient& Enter(Playground& playground, EStartTarget mode)
{
    GameClient& client = playground.AddClientIn(ESceneType::Game, {.Start = mode});
    const auto spawned = [&] {
        const IPlayer* player = LocalPlayer(client);
        return player && player->Model().IsLive() && client.Get<IScreenFadeController>().IsUnfaded();
    };
    if (!playground.RunUntil(spawned, 30))
        throw std::runtime_error("The player did not spawn.");
    return client;
}

struct DeathmatchFigures
{
    std::vector<float> FirstContact;
    std::vector<float> Rewards;
};

/// From each spawn until the first enemy comes into sight or lands a hit.
void PlayDeathmatch(uint32_t seed, DeathmatchFigures& figures)
{
    Playground playground(seed);
    GameClient& client = Enter(playground, EStartTarget::Deathmatch);
    const int balance = SoftBalance(client);
    ScriptedPlayer player(client, seed);
    std::optional<float> sinceSpawn = 0;
    bool wasLive = true;
    bool hit = false;
    const CallbackOwner watcher;
    LocalPlayer(client)->Model().OnTakeDamage += {&watcher, [&](auto...) { hit = true; }};
    for (float played = 0; played < DeathmatchPlayed; played += playground.frameTime)
    {
        Step(playground, player);
        const IPlayer* me = LocalPlayer(client);
        const bool isLive = me && me->Model().IsLive();
        if (isLive && !wasLive)
        {
            sinceSpawn = 0;
            hit = false;
            player.TakeContact();
        }
        wasLive = isLive;
        if (!sinceSpawn || !isLive)
            continue;
        *sinceSpawn += playground.frameTime;
        if (player.TakeContact() || hit)
        {
            figures.FirstContact.push_back(*sinceSpawn);
            sinceSpawn.reset();
        }
    }
    const IStatisticContainer& score = LocalPlayer(client)->StatisticContainer();
    fmt::print(stderr, "deathmatch {}: {} kills, {} deaths, {} contacts\n", seed, score.Kills(), score.Deaths(),
               figures.FirstContact.size());
    // To the end of the round, for the reward.
    if (!playground.RunUntil([&] { return !client.Get<INetworkConnector>().JoinedInRoom(); }, 400))
        throw std::runtime_error("The Deathmatch round did not end.");
    playground.RunSeconds(2);
    figures.Rewards.push_back(static_cast<float>(SoftBalance(client) - balance));
}

/// How far from their victims the kills of each weapon class were made, by bots and the player alike.
using KillRanges = std::map<EWeaponType, std::vector<float>>;

struct SurvivalFigures
{
    KillRanges Ranges;
    std::vector<float> FirstWeapon;
    std::vector<float> Length;
    /// How many were still alive two minutes after landing, and halfway from landing to the end, in observed battles.
    std::vector<float> AliveAt120;
    std::vector<float> AliveAtHalf;
    /// From the flight's start to the win, in the battles that the player won.
    std::vector<float> WonIn;
    std::vector<float> Places;
    std::vector<float> Rewards;
    int Wins = 0;
    int Battles = 0;
};

bool IsOnFoot(const GameClient& client)
{
    return client.Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::FirstPerson;
}

/// One battle from the landing area to its end. An `observer` stands where it lands and cannot be hurt, so that the
/// battle is seen to its end: its length is then how long the last of the bots took to fall.
void PlaySurvival(uint32_t seed, bool observer, SurvivalFigures& figures)
{
    Playground playground(seed);
    GameClient& client = Enter(playground, EStartTarget::Survival);
    const int balance = SoftBalance(client);
    ScriptedPlayer player(client, seed);
    std::mt19937 random(seed);
    const float jumpDelay = std::uniform_real_distribution(0.0f, 8.0f)(random);

    const auto& round = client.Get<IGameRoundController>();
    auto& characters = client.Get<ICharactersStorage>();
    std::optional<float> flying, landed, armed, over, died;
    float now = 0;
    std::optional<float> buttonShown;
    int byZone = 0, byOthers = 0, kills = 0;
    std::string aliveByMinute;
    // Alive, each second since landing.
    std::vector<int> aliveSinceLanding;
    const CallbackOwner watcher;
    std::map<std::string, int> byWeapon;
    client.Get<ICharacterEvents>().OnKill +=
        {&watcher, [&](ICharacter* killer, ICharacter& victim, auto, EHitType, EWeaponType weapon, EDamageType) {
             (killer == &victim ? byZone : byOthers) += 1;
             kills += killer && killer->IsLocalPlayer() && killer != &victim ? 1 : 0;
             if (killer && killer != &victim)
                 figures.Ranges[weapon].push_back(Distance(killer->Position(), victim.Position()));
             byWeapon[fmt::format("{}{}", weapon,
                                  killer && killer != &victim
                                      ? fmt::format("@{:.0f}", Distance(killer->Position(), victim.Position()))
                                      : "")] += 1;
         }};
    while (client.Get<INetworkConnector>().JoinedInRoom() && now < 900)
    {
        if (!observer)
            player.Think(playground.frameTime);
        playground.RunFrames(1);
        now += playground.frameTime;
        IPlayer* me = LocalPlayer(client);
        if (!me)
            break;
        if (observer)
        {
            // A single shot can be worth more than full health.
            me->AvatarHittingController().SetActiveTakeDamage(false);
            me->Model().SetHp(me->Model().MaxHp());
        }
        if (!flying && client.Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::Airplane)
            flying = now;
        if (flying && !landed && client.Touch().CanPress("AirdropButton"))
        {
            buttonShown = buttonShown.value_or(now);
            if (now - *buttonShown > jumpDelay)
                client.Touch().Tap("AirdropButton");
        }
        if (flying && !landed && IsOnFoot(client) && me->Model().IsLive())
            landed = now;
        if (landed && !armed && me->Model().IsLive() && me->Inventory().Weapons().ItemsCount() > 0)
            armed = now;
        if (!died && !me->Model().IsLive() && landed)
            died = now;
        const auto alive = std::ranges::count_if(characters.GetCharacters(),
                                                 [](const ICharacter* one) { return one->Model().IsLive(); });
        if (flying && std::fmod(now - *flying, 30.0f) < playground.frameTime)
            aliveByMinute += fmt::format(" {}", alive);
        if (landed && !over && now - *landed >= static_cast<float>(aliveSinceLanding.size()))
            aliveSinceLanding.push_back(static_cast<int>(alive));
        if (flying && !over && (alive <= 1 || !round.RoundInProgress()) && landed)
            over = now;
    }
    player.LetGo();
    fmt::print(stderr,
               "survival {}{}: flew {:.0f} landed {:.0f} armed {:.0f} over {:.0f} died {:.0f} left {:.0f}, {} kills; "
               "{} by the zone, {} by others; alive every 30 s:{}\n",
               seed, observer ? " observed" : "", flying.value_or(-1), landed.value_or(-1), armed.value_or(-1),
               over.value_or(-1), died.value_or(-1), now, kills, byZone, byOthers, aliveByMinute);
    for (const auto& [weapon, count] : byWeapon)
        fmt::print(stderr, "  {} {}", weapon, count);
    fmt::print(stderr, "\n");
    const bool won = client.Touch().IsShown("Results/Rank") &&
                     client.Touch().Find("Results/Rank").RequireComponent<ui::Text>().GetText() == Winner;
    playground.RunSeconds(3);
    if (observer)
    {
        if (flying && over)
            figures.Length.push_back(*over - *flying);
        const auto aliveAt = [&](size_t second) {
            return static_cast<float>(
                aliveSinceLanding.empty() ? 0 : aliveSinceLanding[std::min(second, aliveSinceLanding.size() - 1)]);
        };
        figures.AliveAt120.push_back(aliveAt(120));
        figures.AliveAtHalf.push_back(aliveAt(aliveSinceLanding.size() / 2));
        return;
    }
    if (landed && armed)
        figures.FirstWeapon.push_back(*armed - *landed);
    figures.Wins += won ? 1 : 0;
    if (won && flying && over)
        figures.WonIn.push_back(*over - *flying);
    ++figures.Battles;
    figures.Rewards.push_back(static_cast<float>(SoftBalance(client) - balance));
}

/// A newcomer's balance in the hub, and the price of the cheapest skin for soft currency.
std::pair<int, int> FirstSkin()
{
    Playground playground;
    GameClient& client = playground.AddClientIn(ESceneType::Base);
    auto* skins = client.GetBootstrapper().SceneContainer().TryResolve<IShopSkinsDataProvider>();
    if (!skins)
        throw std::runtime_error("The hub has no skins shop.");
    int cheapest = 0;
    for (const ShopSkinData& skin : skins->GetShopSkinDatas())
        if (skin.CurrencyType == ECurrencyType::Soft && skin.CurrencyValue > 0 &&
            (cheapest == 0 || skin.CurrencyValue < cheapest))
            cheapest = skin.CurrencyValue;
    return {SoftBalance(client), cheapest};
}

/// The duels of every seed, in the order of the seeds whichever thread played them. Each thread keeps its own log.
std::vector<std::vector<DuelResult>> PlayAllDuels(int& logErrors)
{
    std::vector<std::vector<DuelResult>> bySeed(static_cast<size_t>(std::max(DuelSeeds, 0)));
    std::atomic<size_t> next = 0;
    std::atomic<int> errors = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < std::max(DuelThreads, 1); ++thread)
            threads.emplace_back([&] {
                CapturedLog log;
                try
                {
                    for (size_t seed = next++; seed < bySeed.size(); seed = next++)
                        bySeed[seed] = PlayDuels(static_cast<uint32_t>(seed + 1), DuelDistances);
                }
                catch (...)
                {
                    const std::scoped_lock locked(failureLock);
                    failure = std::current_exception();
                    next = bySeed.size();
                }
                errors += log.Take("rror");
            });
    }
    if (failure)
        std::rethrow_exception(failure);
    logErrors = errors;
    return bySeed;
}

void Measure()
{
    CapturedLog log;
    DeathmatchFigures deathmatch;
    SurvivalFigures survival;
    for (uint32_t seed = 1; seed <= static_cast<uint32_t>(Seeds); ++seed)
    {
        PlayDeathmatch(seed, deathmatch);
        PlaySurvival(seed, false, survival);
        PlaySurvival(seed, true, survival);
    }
    fmt::print("deathmatch_first_contact_s {:.1f}\n", Median(deathmatch.FirstContact));
    fmt::print("deathmatch_first_contact_worst_s {:.1f}\n",
               deathmatch.FirstContact.empty() ? 0 : std::ranges::max(deathmatch.FirstContact));
    fmt::print("deathmatch_reward {:.0f}\n", Mean(deathmatch.Rewards));
    fmt::print("survival_first_weapon_s {:.1f}\n", Median(survival.FirstWeapon));
    fmt::print("survival_unarmed_share {:.2f}\n",
               1 - static_cast<float>(survival.FirstWeapon.size()) / static_cast<float>(survival.Battles));
    fmt::print("survival_battle_s {:.0f}\n", Median(survival.Length));
    fmt::print("survival_battle_shortest_s {:.0f}\n", survival.Length.empty() ? 0 : std::ranges::min(survival.Length));
    fmt::print("survival_battle_longest_s {:.0f}\n", survival.Length.empty() ? 0 : std::ranges::max(survival.Length));
    // A Survival thins out over the battle when about half are left halfway through it.
    fmt::print("survival_alive_at_120s {:.1f}\n", Mean(survival.AliveAt120));
    fmt::print("survival_alive_at_half {:.1f}\n", Mean(survival.AliveAtHalf));
    fmt::print("survival_won_battle_s {:.0f}\n", Median(survival.WonIn));
    fmt::print("survival_reward {:.0f}\n", Mean(survival.Rewards));
    fmt::print("beginner_win_share {:.2f}\n",
               static_cast<float>(survival.Wins) / static_cast<float>(std::max(1, survival.Battles)));
    // The middle half of each class's kills, by distance: where it wins its fights.
    for (const auto& [weapon, distances] : survival.Ranges)
    {
        if (weapon == EWeaponType::None || distances.size() < 4)
            continue;
        std::vector<float> sorted = distances;
        std::ranges::sort(sorted);
        const std::string name = ToLower(fmt::format("{}", weapon));
        fmt::print("kill_range_{}_m {:.0f}\n", name, Median(sorted));
        fmt::print("kill_range_{}_from_m {:.0f}\n", name, sorted[sorted.size() / 4]);
        fmt::print("kill_range_{}_to_m {:.0f}\n", name, sorted[sorted.size() * 3 / 4]);
        fmt::print("kill_range_{}_kills {}\n", name, sorted.size());
    }
    // Each class's fastest weapon at each distance, and where the class beats the others by most.
    std::map<std::string, std::map<float, std::vector<float>>> duels;
    std::map<std::string, EWeaponType> types;
    int duelLogErrors = 0;
    for (const std::vector<DuelResult>& seed : PlayAllDuels(duelLogErrors))
        for (const DuelResult& duel : seed)
        {
            duels[duel.Weapon][duel.Distance].push_back(duel.Seconds);
            types[duel.Weapon] = duel.Type;
        }
    // A player who picks a class for a range picks its best weapon there. Its times are kept by seed, so that one
    // class can be set against another duel by duel.
    struct Fastest
    {
        DuelTime Time;
        const std::vector<float>* Seconds = nullptr;
    };
    std::map<EWeaponType, std::map<float, Fastest>> fastest;
    for (const auto& [weapon, byDistance] : duels)
        for (const auto& [distance, seconds] : byDistance)
        {
            const Fastest time{TimeOf(seconds), &seconds};
            Fastest& best = fastest[types.at(weapon)].try_emplace(distance, time).first->second;
            if (time.Time.Mean < best.Time.Mean)
                best = time;
        }
    for (const auto& [type, byDistance] : fastest)
        for (const auto& [distance, time] : byDistance)
            fmt::print("duel_{}_{:.0f}m_s {:.2f}\n", ToLower(fmt::format("{}", type)), distance, time.Time.Mean);
    for (const auto& [type, byDistance] : fastest)
    {
        // Its lead over the best of the other classes, at the distance where that lead is largest. Both faced the
        // same thumb in each duel, so the lead's error is that of the duel-by-duel differences.
        std::optional<std::pair<float, DuelTime>> best;
        for (const auto& [distance, time] : byDistance)
        {
            // Where it never kills in time it is no choice at all; a lead below zero says it is nowhere the best.
            if (time.Time.Mean >= DuelTimeout)
                continue;
            const Fastest* others = nullptr;
            for (const auto& [other, theirs] : fastest)
                if (other != type && (!others || theirs.at(distance).Time.Mean < others->Time.Mean))
                    others = &theirs.at(distance);
            std::vector<float> leads;
            for (size_t duel = 0; duel < time.Seconds->size(); ++duel)
                leads.push_back((others ? (*others->Seconds)[duel] : DuelTimeout) - (*time.Seconds)[duel]);
            const DuelTime lead = TimeOf(leads);
            if (!best || lead.Mean > best->second.Mean)
                best = std::pair(distance, lead);
        }
        if (!best)
            continue;
        const std::string name = ToLower(fmt::format("{}", type));
        fmt::print("best_range_{}_m {:.0f}\n", name, best->first);
        fmt::print("best_range_{}_lead_s {:.2f}\n", name, best->second.Mean);
        // A lead within about twice this of zero may be luck.
        fmt::print("best_range_{}_lead_error_s {:.2f}\n", name, best->second.Error);
    }

    // A newcomer who plays both modes in turn.
    const auto [balance, price] = FirstSkin();
    const float perBattle = (Mean(deathmatch.Rewards) + Mean(survival.Rewards)) / 2;
    fmt::print("battles_to_first_skin {:.1f}\n",
               perBattle > 0 ? std::max(0.0f, static_cast<float>(price - balance)) / perBattle : 0);
    fmt::print("log_errors {}\n", log.Take("rror") + duelLogErrors);
}

} // namespace
} // namespace vexmoor

int main()
{
    try
    {
        vexmoor::Measure();
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
