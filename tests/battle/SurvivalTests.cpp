/*
 * Plays Survival battles from the landing area through the flight and the fall to the results,
 * with one to three clients in a room and bots in the other places. The camera type tells the
 * tests which stage a client is in, and Land drives a client through these stages. Tests then kill
 * characters directly and take the client's leaving the room as the sign that its battle is over.
 * Other tests disturb this path: the master quits, the route is missing or wrong, the link breaks
 * or a bot is removed. The last suites repeat a battle for different moments and random seeds.
 */
#include "bots/ai/IBotAiModel.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IAirplaneController.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/battle/IGameTimeProvider.h"
#include "contracts/battle/IRankCalculator.h"
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/ProfileFolder.h"
#include "engine/ui/Text.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "network/connection/INetworkConnector.h"
#include "network/events/INetworkEventSystem.h"
#include "network/properties/INetworkProperties.h"
#include "support/core/Near.h"
#include "support/game/BattleTest.h"
#include "support/game/HostilePeer.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <set>

namespace vexmoor
{

namespace
{

class SurvivalTest : public BattleTest
{
protected:
    // The seed goes on to BattleTest. Tests that do not choose one play with seed 1; the suite of
    // whole bot battles passes its own.
    explicit SurvivalTest(uint32_t seed = 1) : BattleTest(seed)
    {
        // Four characters in all, so one client meets three bots and two clients meet two. Tests
        // that need other numbers set them again before they add a player.
        SetConfig(EConfigProperty::MaxCharactersCountInSurvival, 4);
        SetConfig(EConfigProperty::RoomLandingAreaDuration, 5);
    }

    static bool IsFlying(const GameClient& client)
    {
        return client.Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::Airplane;
    }
    static bool IsOnFoot(const GameClient& client)
    {
        // The first-person camera alone does not show that somebody has landed. The player must
        // also be alive and the round must be running, which rules out the time before the flight.
        return client.Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::FirstPerson &&
               PlayerOf(client).Model().IsLive() && client.Get<IGameRoundController>().RoundInProgress();
    }
    /// From the landing area until the local player stands on the island. Without a touch, the airplane's leaving
    /// the jump area throws the player out.
    void Land(GameClient& client, bool byTouch = false)
    {
        // The stages are awaited in turn: airplane, third person for the fall, then on foot. Each
        // wait has its own limit, so a failure names the stage that did not come.
        ASSERT_TRUE(RunUntil([&] { return IsFlying(client); }, 40)) << "The flight did not begin.";
        if (byTouch)
        {
            RunSeconds(2);
            client.SaveScreenshot("survival-airplane");
            // The button is not taken for granted when the flight begins, so the test waits for it
            // instead of tapping a place where nothing may be shown.
            ASSERT_TRUE(RunUntil([&] { return client.Touch().IsShown("AirdropButton"); }, 30));
            client.Touch().Tap("AirdropButton");
            RunFrames(2);
            EXPECT_EQ(client.Get<ICameraControllerSwitcher>().CurrentType(), ECameraControllerType::ThirdPerson)
                << "The button jumps at once.";
        }
        // After a touch this holds already. Without one it waits until the airplane throws the
        // player out.
        ASSERT_TRUE(RunUntil(
            [&] { return client.Get<ICameraControllerSwitcher>().CurrentType() == ECameraControllerType::ThirdPerson; },
            60))
            << "Nobody jumped.";
        if (byTouch)
        {
            RunSeconds(0.5f);
            client.SaveScreenshot("survival-fall");
            RunSeconds(2);
            client.SaveScreenshot("survival-canopy");
        }
        ASSERT_TRUE(RunUntil([&] { return IsOnFoot(client); }, 60)) << "The player did not land.";
    }

    static int SavedSoftBalance(const GameClient& client)
    {
        // Loads a fresh storage from the client's saved preferences, so the balance is the one
        // that was really written and not a number in the running game's memory.
        CurrencyStorage stored(client.Get<IPlayerPrefsSecure>());
        stored.Load();
        return stored.GetCurrency(ECurrencyType::Soft);
    }
    static std::vector<IBot*> Bots(const GameClient& client)
    {
        // Copies the pointers, so a loop that kills bots does not walk over the manager's own list
        // while the game may be changing it.
        const auto bots = client.Get<IBotManager>().GetBots();
        return {bots.begin(), bots.end()};
    }
    /// The place that the results show. Once they are up the soldier beside them is the local player, so the rank
    /// is no longer worked out afresh.
    static std::string ShownRank(GameClient& client)
    {
        return client.Touch().Find("Results/Rank").RequireComponent<ui::Text>().GetText();
    }
};

} // namespace

TEST_F(SurvivalTest, TheBattleGoesFromTheLandingAreaByAirToTheGroundAndIsWonByTheLastOneStanding)
{
    GameClient& anna = AddPlayer(EGameMode::Survival);
    IPlayer& player = PlayerOf(anna);
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), 3);
    const auto& room = anna.Get<INetworkProperties>();
    // The route has to be in the room's properties while everybody is still in the landing area,
    // since the other clients read it from there. TryAs gives null for a value that is not a
    // string.
    EXPECT_NE(room.GetProperty("startAirplanePoint").TryAs<std::string>(), nullptr);
    EXPECT_NE(room.GetProperty("finishAirplanePoint").TryAs<std::string>(), nullptr);
    anna.SaveScreenshot("survival-landing-area");

    Land(anna, true);
    RunSeconds(1);
    anna.SaveScreenshot("survival-ground");
    // Both numbers are taken after the landing and before the kills, so the differences below come
    // from the end of the battle.
    const int before = SavedSoftBalance(anna);
    const int publicDanger = anna.Get<SharedData>().PlayerDangerPublic;

    // The round counts down, and each kill pays by the time that is left.
    const float timeLeft = anna.Get<IGameRoundController>().GetTimePassed();
    // No frame runs between the kills, so all three are paid by the same time left. The last of
    // them wins the battle.
    for (IBot* bot : Bots(anna))
        Kill(*bot, &player);
    // The client leaves the room when its battle is over, and from then on the results can be
    // read.
    ASSERT_TRUE(RunUntil([&] { return !anna.Get<INetworkConnector>().JoinedInRoom(); }, 5));
    EXPECT_EQ(ShownRank(anna), "Top #1");
    // A tenth of all three kills is paid, the one that won the battle among them.
    const auto& config = anna.Get<IConfigsProvider<EConfigProperty>>();
    const float killRate = static_cast<float>(config.GetIntegerValue(EConfigProperty::SurvivalKillRate));
    // With made-up numbers, 100 seconds left, a rate of 2 and a base of 50 give 3 * 100 * 2 * 0.1
    // + 50 = 110. The sum is rounded up once at the end, as the calculator does it.
    const int reward = static_cast<int>(
        std::ceil(3 * timeLeft * killRate * 0.1f +
                  static_cast<float>(config.GetIntegerValue(EConfigProperty::SurvivalDefaultBattleReward))));
    EXPECT_EQ(SavedSoftBalance(anna) - before, reward);
    EXPECT_GT(anna.Get<SharedData>().PlayerDangerPublic, publicDanger);
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), 0);
    anna.SaveScreenshot("survival-won");
}

TEST_F(SurvivalTest, ADeathByABotOrByTheZoneEndsTheBattleOnceInTheRightPlace)
{
    // Plays two full battles in one test, and the client of the first quits before the second
    // begins. The trace names the lap in a failure.
    for (const bool byZone : {false, true})
    {
        SCOPED_TRACE(byZone ? "zone" : "bot");
        GameClient& anna = AddPlayer(EGameMode::Survival);
        IPlayer& player = PlayerOf(anna);
        Land(anna);
        const int before = SavedSoftBalance(anna);
        const int games = anna.Get<SharedData>().GamesCount;

        // One kill by the player first, so that the payment for it can be seen after the death.
        Kill(*Bots(anna).front(), &player);
        RunSeconds(0.5f);
        // The bots fight on among themselves meanwhile: the place is behind every one still standing.
        const auto standing = std::ranges::count_if(Bots(anna), [](const IBot* bot) { return bot->Model().IsLive(); });
        // The living were counted just before, with no frame in between, so the count is still
        // right. A null killer stands for the zone.
        Kill(player, byZone ? nullptr : Bots(anna).front());
        // The place is one behind those still standing: with two bots alive the player is third.
        EXPECT_EQ(anna.Get<IRankCalculator>().CalculateRank(), standing + 1);
        EXPECT_GT(SavedSoftBalance(anna), before) << "The kill was paid.";
        // The reward is paid at the moment of death and not when the results appear, so this
        // amount has to stay the same to the end.
        const int paid = SavedSoftBalance(anna);
        ASSERT_TRUE(RunUntil([&] { return !anna.Get<INetworkConnector>().JoinedInRoom(); }, 15));
        // The round's end later changes nothing.
        anna.Get<IGameRoundController>().GameOver();
        // Gives the late end of the round a second to do its work before the balance and the
        // number of games are compared.
        RunSeconds(1);
        EXPECT_EQ(SavedSoftBalance(anna), paid);
        EXPECT_EQ(anna.Get<SharedData>().GamesCount, games) << "Counted when the results close.";
        anna.Quit();
        RunSeconds(1);
    }
}

TEST_F(SurvivalTest, ADeathInTheLastSecondsOfTheRoundEndsTheBattleOnce)
{
    // A round of 80 seconds can be waited out, while still leaving time for the flight and the
    // landing before its last seconds.
    SetConfig(EConfigProperty::RoomRoundDurationSurvival, 80);
    GameClient& anna = AddPlayer(EGameMode::Survival);
    IPlayer& player = PlayerOf(anna);
    Land(anna);
    const auto& round = anna.Get<IGameRoundController>();
    // Everybody is out of everybody's reach until then, so that the player dies last of four whatever the bots did.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Runs on each check of the condition and not once before it, so harm that the game
            // switches on again during the wait is switched off at the next check.
            for (ICharacter* character : anna.Get<ICharactersStorage>().GetCharacters())
                character->AvatarHittingController().SetActiveTakeDamage(false);
            return round.GetTimePassed() < 2.5f;
        },
        80));
    // Without a living player the kill below would not be the one that ends the battle.
    ASSERT_TRUE(player.Model().IsLive());
    const int before = SavedSoftBalance(anna);
    const int publicDanger = anna.Get<SharedData>().PlayerDangerPublic;

    // Falls with less than 2.5 seconds left, so the round runs out while the killer is still being
    // shown. Two ends then compete, and one alone may pay.
    Kill(player, Bots(anna).front());
    const int paid = SavedSoftBalance(anna);
    // Read straight after the death, which shows that the rating changes at once, along with the
    // payment.
    const int rated = anna.Get<SharedData>().PlayerDangerPublic;
    EXPECT_GT(paid, before);
    EXPECT_LT(rated, publicDanger) << "Last of four.";
    // The order matters here: first the round ends by its clock, and after that the client leaves
    // the room. The amounts are compared when both have happened.
    ASSERT_TRUE(RunUntil([&] { return !round.RoundInProgress(); }, 5));
    // The killer is shown to its end, and then the results.
    ASSERT_TRUE(RunUntil([&] { return !anna.Get<INetworkConnector>().JoinedInRoom(); }, 15));
    EXPECT_EQ(SavedSoftBalance(anna), paid) << "The round's end pays nothing more.";
    EXPECT_EQ(anna.Get<SharedData>().PlayerDangerPublic, rated);
}

TEST_F(SurvivalTest, WhenTheLastOtherPlayerLeavesTheOneLeftWins)
{
    GameClient& anna = AddPlayer(EGameMode::Survival);
    GameClient& boris = AddPlayer(EGameMode::Survival);
    Land(anna);
    // Frames run for both clients while anna lands, so boris needs just the rest of the way down.
    ASSERT_TRUE(RunUntil([&] { return IsOnFoot(boris); }, 30));
    // Anna came first and is master. The bots are killed through her client, so the test makes
    // sure of that first.
    ASSERT_TRUE(anna.Get<INetworkEventSystem>().LocalPlayerIsMaster());
    for (IBot* bot : Bots(anna))
        Kill(*bot, &PlayerOf(anna));
    RunSeconds(1);
    // Two living players must keep the battle going. Without this check a win by the bots' deaths
    // could pass for a win by the other's leaving.
    ASSERT_TRUE(anna.Get<INetworkConnector>().JoinedInRoom()) << "Two are still standing.";

    boris.Quit();
    ASSERT_TRUE(RunUntil([&] { return !anna.Get<INetworkConnector>().JoinedInRoom(); }, 15));
    EXPECT_EQ(ShownRank(anna), "Top #1");
}

// Any member may write the room's properties. A route that names no route point of the map is rewritten by the master,
// and everybody flies the one it writes instead of waiting in the dark for the round to end.
TEST_F(SurvivalTest, ARouteOfUnknownPointsIsRewrittenAndEverybodyFlies)
{
    // Gives the wrong route time to arrive and to be replaced before the flight begins.
    SetConfig(EConfigProperty::RoomLandingAreaDuration, 8);
    GameClient& anna = AddPlayer(EGameMode::Survival);
    GameClient& boris = AddPlayer(EGameMode::Survival);
    HostilePeer hostile(*this, anna);
    // Sends the start and the finish as separate changes, so the master meets a route of which one
    // half is wrong before the other. The Flush below sends them out.
    for (const char* key : {"startAirplanePoint", "finishAirplanePoint"})
        hostile.Peer().SetRoomProperties({{key, "../nowhere"}});
    hostile.Peer().Flush();

    // Both clients are checked, because the master might fly by what it knows itself while the
    // other stays with the unusable route.
    for (const GameClient* client : {&anna, &boris})
        EXPECT_TRUE(RunUntil([&] { return IsFlying(*client); }, 30)) << "a client stays in the dark";
    const auto& points = anna.Get<ISpawnPointProviderAirplane>();
    for (const char* key : {"startAirplanePoint", "finishAirplanePoint"})
        for (const GameClient* client : {&anna, &boris})
        {
            // Read from each client's own copy of the properties, which shows that the new route
            // has also reached the client that did not write it.
            const auto* id = client->Get<INetworkProperties>().GetProperty(key).TryAs<std::string>();
            // Stops here if there is no string, since the next line reads through the pointer.
            ASSERT_NE(id, nullptr) << key;
            EXPECT_NE(points.GetSpawnPointById(*id), nullptr) << key << " is " << *id;
        }
}

TEST_F(SurvivalTest, WhenTheMasterLeavesTheLandingAreaTheOthersFlyTheSameRouteAndPlayToTheEnd)
{
    // Long enough for three clients to join and for the master to quit and be replaced while all
    // are still in the landing area.
    SetConfig(EConfigProperty::RoomLandingAreaDuration, 30);
    GameClient& anna = AddPlayer(EGameMode::Survival);
    GameClient& boris = AddPlayer(EGameMode::Survival);
    GameClient& clara = AddPlayer(EGameMode::Survival);
    RunSeconds(1);
    // Compares the start point only. A missing route becomes an empty string, which the ASSERT
    // below tells apart from a real one.
    const auto routeOf = [](const GameClient& client) {
        const auto* start = client.Get<INetworkProperties>().GetProperty("startAirplanePoint").TryAs<std::string>();
        return start ? *start : std::string();
    };
    const std::string route = routeOf(anna);
    ASSERT_FALSE(route.empty());
    // Clara came last and must have the same route as the master, so it came to her through the
    // room.
    EXPECT_EQ(routeOf(clara), route);

    anna.Quit();
    ASSERT_TRUE(RunUntil([&] { return boris.Get<INetworkEventSystem>().LocalPlayerIsMaster(); }, 15));
    // Three players and one bot filled the four places. When anna is gone, a second bot takes
    // hers.
    ASSERT_TRUE(RunUntil([&] { return boris.Get<IBotManager>().BotsCount() == 2; }, 5));
    // The new master owns the bots now, and in the landing area they still take no harm.
    const WeaponData& fists = boris.Get<IWeaponDataProvider>().GetWeaponData("Fistattack");
    for (IBot* bot : Bots(boris))
    {
        ASSERT_TRUE(bot->IsLocal());
        // Goes through the hitting controller, which is where harm is refused in the landing area.
        // A hit of 1000 is meant to be deadly, so a bot that lives was protected and not merely
        // tough.
        bot->AvatarHittingController().MeleeHit({PlayerOf(boris).Id(), 1000, &fists});
        EXPECT_TRUE(bot->Model().IsLive());
    }
    EXPECT_EQ(routeOf(boris), route) << "The route is never written over.";

    Land(boris);
    // The camera of each client moves on by itself, so clara's landing is awaited on its own.
    ASSERT_TRUE(RunUntil([&] { return IsOnFoot(clara); }, 30));
    for (IBot* bot : Bots(boris))
        Kill(*bot, &PlayerOf(boris));
    RunSeconds(1);
    // With the bots dead, boris is the one left standing, so clara's place is 1 + 1 = 2 and the
    // battle ends for both.
    Kill(PlayerOf(clara), &PlayerOf(boris));
    EXPECT_EQ(clara.Get<IRankCalculator>().CalculateRank(), 2);
    ASSERT_TRUE(RunUntil([&] { return !boris.Get<INetworkConnector>().JoinedInRoom(); }, 10));
    EXPECT_EQ(ShownRank(boris), "Top #1");
    ASSERT_TRUE(RunUntil([&] { return !clara.Get<INetworkConnector>().JoinedInRoom(); }, 10));
}

TEST_F(SurvivalTest, WithoutARouteTheNextMasterWritesOneAndEverybodyFliesWhenItArrives)
{
    SetConfig(EConfigProperty::RoomLandingAreaDuration, 20);
    GameClient& anna = AddPlayer(EGameMode::Survival);
    GameClient& boris = AddPlayer(EGameMode::Survival);
    // As when the room's creator leaves before its battle has begun.
    auto& room = anna.Get<INetworkProperties>();
    // An empty value takes the place of the string, so TryAs finds none and the room looks as if
    // no route had been written. Anna stays connected and does not write it again.
    room.SetProperty("startAirplanePoint", {});
    room.SetProperty("finishAirplanePoint", {});
    ASSERT_TRUE(RunUntil([&] { return !boris.Get<IGameRoundLandingAreaController>().RoundInProgress(); }, 30));
    // The landing is over for boris, and two more seconds show that he keeps waiting and does not
    // fly a route of his own making.
    RunSeconds(2);
    EXPECT_FALSE(IsFlying(boris)) << "Nobody flies without a route.";

    anna.Quit();
    // Becoming master is what makes boris write the route. His flight can begin only after that,
    // so this wait comes before Land.
    ASSERT_TRUE(RunUntil([&] { return boris.Get<INetworkEventSystem>().LocalPlayerIsMaster(); }, 15));
    Land(boris);
    EXPECT_NE(boris.Get<INetworkProperties>().GetProperty("finishAirplanePoint").TryAs<std::string>(), nullptr);
}

TEST_F(SurvivalTest, ALinkLostBeforeTheRoundStartsReportsTheRoomOfASurvival)
{
    // The link is cut after three seconds of a landing that takes 60, so the round cannot have
    // started when the report is written.
    SetConfig(EConfigProperty::RoomLandingAreaDuration, 60);
    GameClient& anna = AddPlayer(EGameMode::Survival);
    RunSeconds(3);
    anna.Link().Cut = true;
    // A cut link is noticed only after a while, hence the generous limit for the message window.
    ASSERT_TRUE(RunUntil([&] { return anna.Touch().IsShown("MessageWindow"); }, 60));

    const auto file = anna.GetEngine().Get<ProfileFolder>().AnalyticsFile();
    const std::string reports = ReadFile(file).value_or("");
    std::optional<Json> balance;
    // The file holds one JSON object per line, and the split can leave an empty piece that would
    // not parse. The player_balance parameter is itself JSON inside a string, so it is parsed a
    // second time. If there were several battle_finish events, the last would count.
    for (const std::string_view line : Split(reports, '\n'))
        if (!line.empty())
            if (const Json report = Json::Parse(line, file.string());
                report.Find("event")->AsString() == "battle_finish")
                balance = Json::Parse(report.Find("parameters")->Find("player_balance")->AsString(), "balance");
    // Still empty if no battle_finish event was written, so the two reads below would have nothing
    // to look at.
    ASSERT_TRUE(balance);
    // Three bots and one player make the four places of the room, which a default or an empty room
    // would not give.
    EXPECT_EQ(balance->Find("count_bots")->AsInteger(), 3);
    EXPECT_EQ(balance->Find("count_players")->AsInteger(), 1) << "Four in all, as a Survival room holds.";
}

TEST_F(SurvivalTest, BotsLeaveTheAirplaneInTurnForFreePointsNearItAndTheRestFallStraightDown)
{
    SetConfig(EConfigProperty::MaxCharactersCountInSurvival, 16);
    GameClient& anna = AddPlayer(EGameMode::Survival);
    // Notes a jump as it happens, together with where the airplane was. The airplane flies on, so
    // its position could not be looked up afterwards.
    struct Jump
    {
        float Time;
        Vector3 Airplane, Start, Finish;
    };
    std::vector<Jump> jumps;
    const auto& clock = anna.Get<IGameTimeProvider>();
    // Subscribed in the landing area, before the flight, so that the first jump is not missed. The
    // handlers write to locals that last until the test ends.
    for (IBot* bot : Bots(anna))
        bot->AiModel().OnAirdrop +=
            {this, [&](Vector3 start, Vector3 finish) {
                 jumps.push_back({clock.GameTime(), anna.Get<IAirplaneController>().Position(), start, finish});
             }};
    Land(anna);
    // Sixteen places less one player make 15 bots. The check comes after the player's own landing,
    // so a bot that jumps later than that fails it.
    ASSERT_EQ(jumps.size(), 15u) << "Every bot jumps once.";

    const auto points = anna.Get<ISpawnPointProviderPlayer>().GetAllSpawnPoints();
    // Keeps the three coordinates as a tuple because a set needs an order, which std::tuple
    // supplies from its floats.
    std::set<std::tuple<float, float, float>> used;
    const Jump* previous = nullptr;
    int forced = 0;
    for (const Jump& jump : jumps)
    {
        EXPECT_GT(jump.Start.y, jump.Finish.y + 10) << "Everybody falls a long way.";
        // The squared distance over the ground is below 1e-6, so start and finish are less than a
        // millimetre apart seen from above. That is how a forced jump is told from a chosen one.
        if (SqrLength(Horizontal(jump.Finish - jump.Start)) < 1e-6f)
        {
            // Thrown out where the airplane left the jump area, all at once.
            if (forced++ > 0)
            {
                // From the second forced jump on, previous is a forced one as well, so it is not
                // null and the two times must be equal. The first has no such partner and is let
                // through.
                EXPECT_EQ(jump.Time, previous->Time);
            }
            previous = &jump;
            continue;
        }
        // Once a bot has been thrown out no chosen jump may follow, because the airplane has then
        // left the area where bots may choose.
        ASSERT_EQ(forced, 0) << "The chosen jumps come before the forced ones.";
        // 1600 is 40 squared. Comparing squares saves the root, and the small addition allows for
        // rounding at the very edge.
        EXPECT_LE(SqrLength(Horizontal(jump.Finish - jump.Airplane)), 1600.0f + 1e-2f) << "Within 40 m of it.";
        EXPECT_TRUE(std::ranges::any_of(points, [&](const SpawnPointInfo& point) {
            return point.Position == jump.Finish;
        })) << "A player spawn point.";
        // The insertion reports false if the point is already there, which would mean that two
        // bots were sent to the same place.
        EXPECT_TRUE(used.insert({jump.Finish.x, jump.Finish.y, jump.Finish.z}).second) << "Each point once.";
        if (previous)
        {
            // Two chosen jumps are at least 0.75 seconds apart, less a millisecond for rounding.
            // Forced jumps have left the loop body above and are not held to this.
            EXPECT_GE(jump.Time - previous->Time, 0.75f - 1e-3f) << "One at a time.";
        }
        previous = &jump;
    }
    EXPECT_GT(jumps.size() - forced, 0u) << "Some chose where to land.";
    fmt::print("{} bots chose their points, {} were thrown out\n", jumps.size() - forced, forced);
}

TEST_F(SurvivalTest, ABotTakenAwayAboardTheAirplaneIsForgottenByTheAirdrop)
{
    GameClient& anna = AddPlayer(EGameMode::Survival);
    // The bot has to be taken away in the air, after the airdrop has begun to count on it.
    ASSERT_TRUE(RunUntil([&] { return IsFlying(anna); }, 40));
    IBot& removed = *Bots(anna).front();
    int jumpsOfTheRemoved = 0;
    // Attached before the removal, so a jump made for the removed bot would still be noticed.
    // Afterwards the test reads the counter and no longer the bot.
    removed.AiModel().OnAirdrop += {this, [&](Vector3, Vector3) { ++jumpsOfTheRemoved; }};
    anna.Get<IBotManager>().RemoveBot(removed.Id());
    const std::vector<IBot*> others = Bots(anna);
    ASSERT_EQ(others.size(), 2u);

    std::set<const IBot*> landed;
    // A set keeps each bot once, however often it touches the ground.
    for (IBot* bot : others)
        bot->AvatarHittingController().OnTouchGround += {this, [&landed, bot] { landed.insert(bot); }};
    Land(anna);
    // If the airdrop went on waiting for the removed bot, the others might stay aboard, so both
    // have to come down within the limit.
    ASSERT_TRUE(RunUntil([&] { return landed.size() == others.size(); }, 30)) << "The others still come down.";
    EXPECT_EQ(jumpsOfTheRemoved, 0);
    EXPECT_EQ(log.Take("Exception"), 0);
}

namespace
{

// The two moments at which the master quits. The same test runs for each and branches on the
// value.
enum class EMasterLeaves
{
    InFlight,
    DuringAShrink
};

class SurvivalMasterLeavesTest : public SurvivalTest, public testing::WithParamInterface<EMasterLeaves>
{
protected:
    SurvivalMasterLeavesTest()
    {
        // Five places for three players leave two bots, whose ownership has to pass to the new
        // master.
        SetConfig(EConfigProperty::MaxCharactersCountInSurvival, 5);
        // Long enough for all three to meet in one room.
        SetConfig(EConfigProperty::RoomLandingAreaDuration, 30);
    }

    /// Nobody dies but those whom the test kills.
    static void KeepAlive(std::initializer_list<const GameClient*> clients)
    {
        for (const GameClient* client : clients)
        {
            IPlayer& player = PlayerOf(*client);
            // Repeated by the conditions that call this while they wait, so the protection is
            // renewed during the whole wait and not just set at its start.
            player.AvatarHittingController().SetActiveTakeDamage(false);
            // Health is given back to the living only. A dead player stays dead, so a wrong death
            // is not hidden.
            if (player.Model().IsLive())
                player.Model().SetHp(player.Model().MaxHp());
        }
    }
    /// The airplane and the zone as two clients see them.
    static void ExpectTheSameSky(const GameClient& one, const GameClient& other)
    {
        // The airplanes are compared while both clients still fly; one that has jumped follows its
        // own fall. The zone is compared in either case.
        if (IsFlying(one) && IsFlying(other))
        {
            EXPECT_THAT(one.Get<IAirplaneController>().Position(),
                        Near(other.Get<IAirplaneController>().Position(), 1.0f));
        }
        const auto& zone = one.Get<IDeathAreaController>();
        const auto& otherZone = other.Get<IDeathAreaController>();
        // The two clients may be a few frames apart, so size and place get a tolerance of 0.5,
        // while shown or hidden has to agree exactly.
        EXPECT_EQ(zone.IsShow(), otherZone.IsShow());
        EXPECT_NEAR(zone.Diameter(), otherZone.Diameter(), 0.5f);
        EXPECT_THAT(zone.Position(), Near(otherZone.Position(), 0.5f));
    }
};

} // namespace

TEST_P(SurvivalMasterLeavesTest, TheOthersSeeTheSameAirplaneAndZoneAndPlayToTheEnd)
{
    GameClient& anna = AddPlayer(EGameMode::Survival);
    GameClient& boris = AddPlayer(EGameMode::Survival);
    GameClient& clara = AddPlayer(EGameMode::Survival);
    ASSERT_EQ(boris.Get<ICharactersStorage>().GetPlayers().size(), 3u);
    // A condition with a side effect: each check also renews the players' protection. That is why
    // it is a named lambda and not just the three questions.
    const auto everybodyFlies = [&] {
        KeepAlive({&anna, &boris, &clara});
        return IsFlying(anna) && IsFlying(boris) && IsFlying(clara);
    };
    ASSERT_TRUE(RunUntil(everybodyFlies, 40));
    RunSeconds(2);
    ExpectTheSameSky(anna, boris);
    ExpectTheSameSky(anna, clara);

    const auto& zone = boris.Get<IDeathAreaController>();
    // Taken in flight, as the measure for the shrink. The zone counts as closing in once it has
    // lost more than 5 m of this.
    const float startDiameter = zone.Diameter();
    if (GetParam() == EMasterLeaves::DuringAShrink)
    {
        Land(boris);
        ASSERT_TRUE(RunUntil(
            [&] {
                KeepAlive({&anna, &boris, &clara});
                return IsOnFoot(clara) && zone.IsShow() && zone.Diameter() < startDiameter - 5;
            },
            120))
            << "The zone did not begin to close in.";
    }
    // Makes sure that the client about to quit is the master, as otherwise nothing would be handed
    // over.
    ASSERT_TRUE(anna.Get<INetworkEventSystem>().LocalPlayerIsMaster());
    anna.Quit();
    ASSERT_TRUE(RunUntil(
        [&] {
            KeepAlive({&boris, &clara});
            return boris.Get<INetworkEventSystem>().LocalPlayerIsMaster();
        },
        15));
    // Compared as soon as boris is master, so a jump of the airplane or the zone at the handover
    // would show.
    ExpectTheSameSky(boris, clara);
    const float diameterAtTheChange = zone.Diameter();
    std::set<const IBot*> landed;
    // Subscribed after the change of master, so it notes the landings that happen under boris. In
    // flight those are the bots still aboard.
    for (IBot* bot : Bots(boris))
        bot->AvatarHittingController().OnTouchGround += {this, [&landed, bot] { landed.insert(bot); }};

    // The new master drops what is still aboard, and everybody comes down.
    if (GetParam() == EMasterLeaves::InFlight)
        Land(boris);
    // Boris was brought down by Land, at one point or the other. Clara may still be falling, and
    // she keeps her protection until she stands.
    ASSERT_TRUE(RunUntil(
        [&] {
            KeepAlive({&boris, &clara});
            return IsOnFoot(clara);
        },
        60));
    // Gives the last bots time to come down, and the zone time to shrink by an amount that can be
    // measured.
    RunSeconds(5);
    ExpectTheSameSky(boris, clara);
    if (GetParam() == EMasterLeaves::InFlight)
    {
        EXPECT_EQ(landed.size(), Bots(boris).size()) << "The bots still aboard came down too.";
    }
    if (GetParam() == EMasterLeaves::DuringAShrink)
    {
        // Compared with the size at the change and not at the start. A zone that had stopped when
        // the master left would still be smaller than at the start.
        EXPECT_LT(zone.Diameter(), diameterAtTheChange) << "The zone goes on closing in.";
    }
    for (IBot* bot : Bots(boris))
    {
        EXPECT_TRUE(bot->IsLocal());
        // Bots may have died in the fight by now, so just the living are killed. That they are
        // local shows that boris owns them.
        if (bot->Model().IsLive())
            Kill(*bot, &PlayerOf(boris));
    }
    RunSeconds(1);
    ASSERT_TRUE(boris.Get<INetworkConnector>().JoinedInRoom()) << "Two players are still alive.";
    // Two players were alive until here, so this one death ends the battle, with clara second and
    // boris first.
    Kill(PlayerOf(clara), &PlayerOf(boris));
    EXPECT_EQ(clara.Get<IRankCalculator>().CalculateRank(), 2);
    ASSERT_TRUE(RunUntil([&] { return !boris.Get<INetworkConnector>().JoinedInRoom(); }, 10));
    // Once the results are up, the figure beside them is the only local player left to rank.
    RunFrames(2);
    EXPECT_EQ(ShownRank(boris), "Top #1");
    ASSERT_TRUE(RunUntil([&] { return !clara.Get<INetworkConnector>().JoinedInRoom(); }, 15));
    EXPECT_EQ(log.Take("Exception"), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, SurvivalMasterLeavesTest,
                         testing::Values(EMasterLeaves::InFlight, EMasterLeaves::DuringAShrink), [](const auto& info) {
                             // Gives the two runs readable names in place of 0 and 1. GoogleTest
                             // allows letters, digits and underscores there.
                             return info.param == EMasterLeaves::InFlight ? std::string("InFlight")
                                                                          : std::string("DuringAShrink");
                         });

namespace
{

/// Whole battles of an idle player whom the test keeps alive, against a full room of bots.
class SurvivalBotsTest : public SurvivalTest, public testing::WithParamInterface<uint32_t>
{
protected:
    // GetParam is static in GoogleTest, so it can be used here although the bases are still being
    // built. The room of 16 replaces the four places that the base has set.
    SurvivalBotsTest() : SurvivalTest(GetParam()) { SetConfig(EConfigProperty::MaxCharactersCountInSurvival, 16); }
};

} // namespace

TEST_P(SurvivalBotsTest, BotsLandArmThemselvesAndFightUntilTheIdlePlayerIsLeft)
{
    GameClient& anna = AddPlayer(EGameMode::Survival);
    IPlayer& player = PlayerOf(anna);
    // The pointers are used throughout the battle, but no longer than the bots exist, which ends
    // with the results.
    const std::vector<IBot*> bots = Bots(anna);
    ASSERT_EQ(bots.size(), 15u);

    // Touches of the ground after the flight began, each bot's first.
    std::set<const IBot*> landed;
    const auto& round = anna.Get<IGameRoundController>();
    // Bots stand on the ground in the landing area as well. Asking for a running round leaves
    // those touches out.
    for (IBot* bot : bots)
        bot->AvatarHittingController().OnTouchGround += {this, [&landed, &round, bot] {
                                                             if (round.RoundInProgress())
                                                                 landed.insert(bot);
                                                         }};
    int armed = 0, byBots = 0, byZone = 0, others = 0;
    // Sorts each dead bot by its killer: itself counts as the zone, another bot as a bot, and the
    // player or nobody as other. The handler returns early for a player, so the three sums hold
    // bots alone.
    anna.Get<ICharacterEvents>().OnKill += {this, [&](ICharacter* killer, ICharacter& victim, auto...) {
                                                if (!victim.IsBot())
                                                    return;
                                                // Adds 1 if the victim carried a weapon when it
                                                // died. Bots that survive are not looked at, so the
                                                // number is a lower limit for those armed.
                                                armed += !victim.Inventory().Weapons().GetContainsItems().empty();
                                                if (killer == &victim)
                                                    ++byZone;
                                                else if (killer && killer->IsBot())
                                                    ++byBots;
                                                else
                                                    ++others;
                                            }};
    // Until the bots are removed with the results.
    long survivors = 0;
    const auto& zone = anna.Get<IDeathAreaController>();
    bool zoneShown = false;
    const auto battleIsOver = [&] {
        // A single shot can be worth more than full health.
        player.AvatarHittingController().SetActiveTakeDamage(false);
        // The player never fights and is not to die, so the health is refilled on each check, on
        // top of harm being switched off.
        player.Model().SetHp(player.Model().MaxHp());
        if (!anna.Get<INetworkConnector>().JoinedInRoom())
            return true;
        // Counted after the question about the room. When the room has been left the bots may be
        // gone, so the function returns first and the last count made during the battle stays.
        survivors = std::ranges::count_if(bots, [](const IBot* bot) { return bot->Model().IsLive(); });
        // Takes a single picture, the first time the zone is shown with a diameter below 300. The
        // seed is part of its name, so the runs do not write over each other.
        if (!zoneShown && zone.IsShow() && zone.Diameter() < 300)
        {
            zoneShown = true;
            anna.SaveScreenshot(fmt::format("survival-zone-{}", GetParam()));
        }
        return false;
    };
    // The limit is in game time and has to cover the whole battle, as it may run until the clock
    // ends it.
    ASSERT_TRUE(RunUntil(battleIsOver, 900));
    EXPECT_EQ(log.Take("Exception"), 0);
    EXPECT_TRUE(player.Model().IsLive());
    EXPECT_EQ(landed.size(), 15u) << "Every bot comes down on the ground.";
    // Accounts for each of the 15 bots once: for example 9 by bots, 3 by the zone, none otherwise
    // and 3 survivors. A kill reported twice or not at all breaks the sum.
    EXPECT_EQ(byBots + byZone + others + survivors, 15);
    // Once the zone has left the island, those who never meet wait for the clock.
    if (survivors > 0)
        EXPECT_FALSE(round.RoundInProgress());
    else
        EXPECT_EQ(ShownRank(anna), "Top #1");
    EXPECT_GT(byBots, 0) << "Bots fight each other.";
    EXPECT_GT(armed, 0) << "Bots arm themselves.";
    // Puts the numbers into the test report, where the runs of different seeds can be compared.
    // They are not checked further.
    RecordProperty("armed", armed);
    RecordProperty("killedByBots", byBots);
    RecordProperty("killedByZone", byZone);
    fmt::print("seed {}: {:.0f} s to spare, {} landed; {} of 15 bots armed at death; {} killed by bots, {} "
               "by the zone, {} otherwise, {} left\n",
               GetParam(), round.GetTimePassed(), landed.size(), armed, byBots, byZone, others, survivors);
}

// Three seeds give three different battles, and the checks above have to hold in each without
// depending on one course of events.
INSTANTIATE_TEST_SUITE_P(Seeds, SurvivalBotsTest, testing::Values(1u, 2u, 3u));

} // namespace vexmoor
