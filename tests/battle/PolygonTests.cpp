/*
 * Plays whole Polygon battles through simulated clients and checks the bots, barrels, loot, HUD
 * and respawning of a range. A test adds a client, reads spawn points and bots from that client's
 * services, moves or kills characters directly, and then lets time run so that the game reacts.
 * BotsOf cuts the flat bot list into stand, area and way bots, and the tests about one kind of bot
 * start from it. Game time passes in the Run calls, so checks written between two of them look at
 * one frozen moment, and several tests depend on that.
 */
#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponMagazine.h"
#include "contracts/weapons/WeaponData.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "support/game/BattleTest.h"
#include "world/barrels/IBarrels.h"
#include "world/spawnpoints/ISpawnPointProviderPolygon.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace vexmoor
{

namespace
{

class PolygonTest : public BattleTest
{
protected:
    // Passes true as the second argument of SetPosition. The stand point test passes false and
    // calls SetPosition itself, so the two are not interchangeable there.
    static void MoveTo(IPlayer& player, Vector3 position) { player.Model().SetPosition(position, true); }

    /// The mode state makes the stand bots first, then the area bot, then the way bots group by group.
    struct RangeBots
    {
        // One bot per stand point, in the order of the bot list. The bot at index i need not stand
        // on stand point i, so tests look for it by its position.
        std::vector<IBot*> Stand;
        // Null only until BotsOf fills it. BotsOf either sets it to an armed bot or throws, so
        // callers use it without a check.
        IBot* Area = nullptr;
        // Runs parallel to the way points when the groups are flattened in order, which lets a
        // test pair bot i with start i and end i.
        std::vector<IBot*> Way;
    };

    // Splits the bot list by position alone. With 10 stand points and 17 bots, indices 0 to 9 are
    // the stand bots, index 10 is the area bot and indices 11 to 16 are the way bots. The vectors
    // hold borrowed pointers to the client's bots.
    static RangeBots BotsOf(const GameClient& client)
    {
        const auto& bots = client.Get<IBotMediator>().GetBots();
        const size_t stands = client.Get<ISpawnPointProviderPolygon>().GetAllStandPoints().size();
        RangeBots range{.Stand = {bots.begin(), bots.begin() + static_cast<long>(stands)},
                        .Area = bots.at(stands),
                        .Way = {bots.begin() + static_cast<long>(stands) + 1, bots.end()}};
        // The split depends on the order in which the bots were made. A weapon at the area index
        // shows that the cut fell in the right place, and a changed order stops the test here
        // instead of letting it study the wrong bot.
        if (!range.Area->WeaponsContainer().HasWeapon())
            throw std::runtime_error("The bot after the stand bots is not the armed area bot.");
        return range;
    }

    // Turns the forward axis by the model's Euler rotation, which gives a direction of length one
    // that can be compared with an axis within a small tolerance.
    static Vector3 Facing(const ICharacter& character)
    {
        return FromEuler(character.Model().Rotation()) * Axis::Forward;
    }

    /// Marks the backpack's first row, as a finger does before it takes.
    static void TapFirstRow(GameClient& client)
    {
        // The list may hold hidden rows, so the first shown child is tapped. The return leaves the
        // function at once, and the throw is reached only when no row is shown.
        for (GameObject* row : client.Touch().Find("Rows").Children())
            if (client.Touch().IsShown(*row))
                return client.Touch().Tap(*row);
        throw std::runtime_error("The backpack shows no row.");
    }
};

TEST_F(PolygonTest, TheRangeOpensWithItsBotsAndBarrels)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    auto& points = anna.Get<ISpawnPointProviderPolygon>();
    size_t wayBots = 0;
    // A group holds one start and end pair for each of its way bots, so its size is also its
    // number of bots.
    for (const WayPointsGroup& group : points.GetAllWayPointsGroups())
        wayBots += group.size();
    // The 1 is the area bot, which has no entry among the stand points or the way groups.
    EXPECT_EQ(anna.Get<IBotMediator>().BotCounts(), static_cast<int>(points.GetAllStandPoints().size() + 1 + wayBots));
    EXPECT_EQ(anna.Get<IBarrelsStorage>().Count(), 60);
    RunSeconds(3);
    anna.SaveScreenshot("polygon-range");
}

TEST_F(PolygonTest, ThePlayerComesBackAtItsPointUnprotectedAfterEveryDeathWithTheRangesHud)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    EXPECT_EQ(anna.Get<INetworkProperties>().GetProperty(NetworkProperties::Room::RoomIsClosed), NetworkValue("TRUE"));
    const SpawnPointInfo& point = anna.Get<ISpawnPointProviderPolygon>().GetPlayerPoint();
    const auto& loot = anna.Get<ISpawnPointProviderPolygon>().GetAllDropItemsPoints();
    // Called again after each respawn, because the HUD is switched off in between and must come
    // back with the same parts shown and hidden.
    const auto rangeHud = [&] {
        EXPECT_TRUE(anna.Touch().IsShown("Radar"));
        for (const char* hidden : {"PlayerStats", "RoomTime", "PlayerArmor"})
            EXPECT_FALSE(anna.Touch().IsShown(hidden)) << hidden;
    };
    EXPECT_THAT(player.Position(), Near(point.Position, 0.5f));
    rangeHud();

    for (int death = 1; death <= 3; ++death)
    {
        // Deaths 1, 2 and 3 happen at loot points 3, 4 and 5. Without the move the player would
        // die on its own spawn point, and the position check after the respawn would prove
        // nothing.
        MoveTo(player, loot[death + 2].Position);
        RunSeconds(1);
        Kill(player);
        RunFrames(2);
        EXPECT_FALSE(anna.Touch().IsShown("ShotButton")) << "The HUD is off while the screen fades.";
        RunUntilSpawned(anna);
        EXPECT_THAT(player.Position(), Near(point.Position, 0.5f)) << "Death " << death;
        // Read straight after the wait for the spawn, so a protection that lasted even a short
        // while would still be seen.
        EXPECT_FALSE(player.IsInvulnerability()) << "Death " << death;
        rangeHud();
    }
    EXPECT_TRUE(anna.Get<IGameRoundController>().RoundInProgress());

    // The controls of the first life still work: a loot point opens its backpack.
    MoveTo(player, loot[3].Position);
    RunSeconds(0.5f);
    anna.Touch().Tap("ActionButton");
    RunSeconds(0.5f);
    EXPECT_TRUE(anna.Touch().IsShown("Take"));
}

TEST_F(PolygonTest, ARangeIsClosedSoTheNextPlayerOpensOneOfItsOwn)
{
    SetConfig(EConfigProperty::MaxCharactersCountInPolygon, 4); // room for more, which only the closing refuses
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    GameClient& boris = AddPlayer(EGameMode::Polygon);
    RunSeconds(3);
    // A room has one master, so both clients being master, each with one player in its storage,
    // shows that they sit in two rooms. Each room also has its own 60 barrels.
    for (const GameClient* client : {&anna, &boris})
    {
        EXPECT_TRUE(client->Get<INetworkProperties>().LocalPlayerIsMaster());
        EXPECT_EQ(client->Get<ICharactersStorage>().GetPlayers().size(), 1u);
        EXPECT_EQ(client->Get<IBarrelsStorage>().Count(), 60);
    }
    EXPECT_EQ(boris.Get<IBotMediator>().BotCounts(), anna.Get<IBotMediator>().BotCounts());
}

TEST_F(PolygonTest, EveryWeaponTypeCanBeTakenAndItsAmmoDoesNotRunOut)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    const auto points = anna.Get<ISpawnPointProviderPolygon>().GetAllDropItemsPoints();
    // Loot point i belongs to the enum member at index i. The loop needs at least as many points
    // as members, and reordering either side breaks the pairing.
    const auto& types = EnumMembers<EWeaponType>;
    for (size_t i = 0; i < types.size(); ++i)
    {
        const EWeaponType type = types[i].Value;
        MoveTo(player, points[i].Position);
        RunSeconds(0.5f);
        const bool hasLoot = type != EWeaponType::None && type != EWeaponType::Default && type != EWeaponType::Melee;
        // Compared both ways: a type with loot must offer the button, and the points of None,
        // Default and Melee must not. It is an ASSERT because the lines below tap that button.
        ASSERT_EQ(anna.Touch().IsShown("ActionButton"), hasLoot) << types[i].Name;
        if (!hasLoot)
            continue;
        anna.Touch().Tap("ActionButton");
        RunSeconds(0.5f);
        anna.SaveScreenshot(fmt::format("polygon-loot-{}", types[i].Name));
        TapFirstRow(anna);
        anna.Touch().Tap("Take");
        RunSeconds(0.5f);
        EXPECT_TRUE(player.Inventory().Weapons().GetWeaponByType(type)) << types[i].Name;
    }

    // Two magazines and more through the last gun taken, and its stock is as good as whole.
    IWeapon& gun = *player.WeaponsContainer().CurrentWeapon();
    // The loop ends with the last enum member that has loot, and that gun is expected to be in the
    // hands. A weapon type added behind it changes which gun is tested and fails here.
    ASSERT_EQ(gun.WeaponData().WeaponType, EWeaponType::MashineGun);
    IWeaponMagazine& magazine = *gun.WeaponMagazine();
    const int before = magazine.TotalBulletCount();
    // Down gives back an id for the finger, and the button stays held until Up gets that id, so
    // the gun goes on firing and reloading for the whole minute.
    const int finger = anna.Touch().Down("ShotButton");
    RunSeconds(60);
    anna.Touch().Up(finger);
    const int fired = before - magazine.TotalBulletCount();
    // With a magazine of 30 at least 61 shots must have gone. One full magazine and one refill
    // cover 60, so the gun has reloaded itself at least twice while the button was held.
    EXPECT_GT(fired, 2 * magazine.BulletCountInMagazine());
    EXPECT_GT(magazine.TotalBulletCount(), 900000);
    anna.Touch().Tap("ReloadButton");
    // Leaves the reload ample time to end. Only then must the loaded rounds equal the size of the
    // magazine.
    RunSeconds(10);
    EXPECT_EQ(magazine.BulletCount(), magazine.BulletCountInMagazine());
}

TEST_F(PolygonTest, StandBotsFaceTheFiringLineInTheirFirstLifeAndTheirSecond)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    const RangeBots bots = BotsOf(anna);
    ASSERT_FALSE(bots.Stand.empty());
    const auto standPoints = anna.Get<ISpawnPointProviderPolygon>().GetAllStandPoints();
    // Accepts a place less than a metre from whichever stand point, not just the one the bot had
    // before, since a bot that comes back may be given another free point.
    const auto standsOnAPoint = [&](const IBot& bot) {
        return std::ranges::any_of(
            standPoints, [&](const SpawnPointInfo& point) { return Distance(point.Position, bot.Position()) < 1; });
    };
    RunSeconds(2);
    for (const IBot* bot : bots.Stand)
    {
        EXPECT_TRUE(standsOnAPoint(*bot));
        EXPECT_THAT(Facing(*bot), Near(Vector3(-1, 0, 0), 0.01f));
    }

    IBot& victim = *bots.Stand.front();
    Kill(victim);
    // The bot must still be dead one second after the kill and alive after three, so its return
    // has to fall between those two moments.
    RunSeconds(1);
    EXPECT_FALSE(victim.Model().IsLive());
    RunSeconds(2);
    ASSERT_TRUE(victim.Model().IsLive()) << "Back two seconds after its death.";
    EXPECT_TRUE(standsOnAPoint(victim));
    // The place is checked as soon as the bot is back, the facing one second later, when the bot
    // has had time to turn.
    RunSeconds(1);
    EXPECT_THAT(Facing(victim), Near(Vector3(-1, 0, 0), 0.01f));
}

TEST_F(PolygonTest, AStandPointIsFreeWhenNoLivingCharacterIsCloserThanTwoMetres)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    auto& points = anna.Get<ISpawnPointProviderPolygon>();
    const RangeBots bots = BotsOf(anna);
    const auto stands = points.GetAllStandPoints();
    ASSERT_GE(stands.size(), 2u);
    // Finds the bot by where it stands. The bots do not move while the test uses this, so a point
    // has the same owner each time.
    const auto botOn = [&](const SpawnPointInfo& point) {
        for (IBot* bot : bots.Stand)
            if (Distance(bot->Model().Position(), point.Position) < 1)
                return bot;
        throw std::runtime_error("A stand point has no bot on it.");
    };
    // Establishes the ground for the rest: within three metres of a stand point there is nobody
    // but its own bot. If a neighbour stood closer, killing the owner would not free the point and
    // the expected sets would be wrong.
    for (const SpawnPointInfo& point : stands)
        for (const ICharacter* other : anna.Get<ICharactersStorage>().GetCharacters())
        {
            if (other != botOn(point))
            {
                ASSERT_GT(Distance(other->Model().Position(), point.Position), 3) << point.Id;
            }
        }

    // No frame runs from here on, so the dead stay where they fell and nobody comes back.
    const auto chosen = [&] {
        // Collects the indices that 40 requests give. The pointer difference is an index only
        // because stands views the provider's own array; with a copy of the points it would be
        // meaningless. If two points are drawn evenly, the chance that 40 draws miss one of them
        // is about 2 in 2 to the power of 40.
        std::set<long> indices;
        for (int i = 0; i < 40; ++i)
            indices.insert(&points.GetFreeStandPoint(2) - stands.data());
        return indices;
    };
    const SpawnPointInfo& first = stands[0];
    const SpawnPointInfo& second = stands[1];
    Kill(*botOn(first));
    // The other points still have living bots on them, so index 0 is the one possible answer.
    EXPECT_EQ(chosen(), std::set<long>{0}) << "A dead bot does not hold its point.";

    // Lifts the player straight up from the point, so the height is the whole distance. The exact
    // comparison matters because the later case tests the limit of two metres itself, where a
    // rounding error would tip the result.
    const auto playerAt = [&](const SpawnPointInfo& point, float distance) {
        player.Model().SetPosition(point.Position + Vector3(0, distance, 0), false);
        ASSERT_EQ(Distance(player.Model().Position(), point.Position), distance);
    };
    // At one metre the player blocks the first point, and no point is free any more. The other
    // points have a bot less than a metre away, so the first one still has the most room.
    playerAt(first, 1);
    EXPECT_EQ(chosen(), std::set<long>{0}) << "With no point free, the one whose nearest is farthest.";

    // The second point is now free through its bot's death, and the first because the player is at
    // exactly 2 m, which is not closer than 2 m. Both indices must therefore turn up.
    Kill(*botOn(second));
    playerAt(first, 2);
    EXPECT_EQ(chosen(), (std::set<long>{0, 1})) << "Two metres away is far enough.";
}

TEST_F(PolygonTest, WayBotsWalkToTheirEndsAndDieThereThenTheGroupSetsOutAgain)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    const RangeBots bots = BotsOf(anna);
    std::vector<Vector3> ends;
    std::vector<Vector3> starts;
    // Flattened in the order in which the way bots were made, so starts[i] and ends[i] belong to
    // bots.Way[i].
    for (const WayPointsGroup& group : anna.Get<ISpawnPointProviderPolygon>().GetAllWayPointsGroups())
        for (const auto& [start, end] : group)
        {
            starts.push_back(start.Position);
            ends.push_back(end.Position);
        }
    ASSERT_EQ(bots.Way.size(), ends.size());

    std::vector<int> deaths(bots.Way.size());
    // The index is captured by value, since the loop is over when a bot dies. The vectors are
    // captured by reference and live until the test ends.
    for (size_t i = 0; i < bots.Way.size(); ++i)
        bots.Way[i]->Model().OnDie += {this, [&, i] {
                                           EXPECT_LE(Distance(bots.Way[i]->Position(), ends[i]), 2.5f)
                                               << "Way bot " << i << " died away from its end.";
                                           ++deaths[i];
                                       }};
    // Asks for at least that many deaths, not exactly that many. Groups set out again on their
    // own, so one with a short way may finish its second walk while another is still on its first.
    const auto everyBotDied = [&](int times) {
        return std::ranges::all_of(deaths, [times](int count) { return count >= times; });
    };
    ASSERT_TRUE(RunUntil([&] { return everyBotDied(1); }, 120));
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(bots.Way, [](IBot* bot) { return bot->Model().IsLive(); }); }, 10));
    for (size_t i = 0; i < bots.Way.size(); ++i)
        EXPECT_LT(Distance(bots.Way[i]->Position(), starts[i]), 3) << "Way bot " << i << " came back at its start.";
    anna.SaveScreenshot("polygon-way-bots");
    ASSERT_TRUE(RunUntil([&] { return everyBotDied(2); }, 120)) << "They walk to their ends in their second life too.";
}

TEST_F(PolygonTest, TheAreaBotRoamsFarFromEveryoneAndShootsWhoeverComesNear)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    // The RangeBots value is gone after this line, but the bot belongs to the client, so the
    // reference stays good.
    IBot& area = *BotsOf(anna).Area;
    std::vector<Vector3> visited{area.Position()};
    for (int i = 0; i < 40; ++i)
    {
        RunSeconds(1);
        visited.push_back(area.Position());
        for (const ICharacter* other : anna.Get<ICharactersStorage>().GetCharacters())
        {
            if (other != &area && other->Model().IsLive())
            {
                ASSERT_GT(Distance(other->Position(), area.Position()), 30) << "It keeps away from the others.";
            }
        }
    }
    // Takes the largest distance from the first of 41 samples, not the distance at the end, so a
    // bot that has walked away and come back still counts as roaming.
    EXPECT_GT(
        std::ranges::max(visited | std::views::transform([&](Vector3 at) { return Distance(at, visited.front()); })),
        10)
        << "It walks between its points.";
    // Nobody was within 30 m of the area bot for those 40 seconds, so the player must not have
    // lost any health.
    EXPECT_EQ(player.Model().Hp(), player.Model().MaxHp());

    // Puts the player 10 m from the bot and waits up to ten seconds for a loss. The health is read
    // after the move, and death counts as well as a wound because one volley may kill.
    const auto shootsThePlayer = [&] {
        MoveTo(player, area.Position() + Vector3(10, 0.5f, 0));
        const int hp = player.Model().Hp();
        return RunUntil([&] { return player.Model().Hp() < hp || !player.Model().IsLive(); }, 10);
    };
    ASSERT_TRUE(shootsThePlayer());
    anna.SaveScreenshot("polygon-area-bot");

    Kill(area);
    ASSERT_TRUE(RunUntil([&] { return area.Model().IsLive(); }, 5));
    ASSERT_TRUE(area.WeaponsContainer().HasWeapon()) << "It keeps its gun in its second life.";
    // The player may have been shot dead in the first half, and has to be alive again before it
    // can serve as a target once more.
    RunUntilSpawned(anna);
    EXPECT_TRUE(shootsThePlayer()) << "And it goes on shooting.";
}

TEST_F(PolygonTest, TheAreaBotLocksTheFirstCharacterWithinReachRatherThanTheNearest)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    const RangeBots bots = BotsOf(anna);
    IBot& area = *bots.Area;
    IBot& standing = *bots.Stand.front();
    RunSeconds(1);

    const auto characters = anna.Get<ICharactersStorage>().GetCharacters();
    // Finds a character by its address in the registry's order. An earlier iterator means an
    // earlier place in the registry.
    const auto rank = [&](const ICharacter& character) { return std::ranges::find(characters, &character); };
    // Worked out at run time, so the test holds whether the player or the bot was registered
    // first.
    const bool playerFirst = rank(player) < rank(standing);
    const auto place = [&](bool isPlayer, Vector3 offset) {
        const Vector3 at = area.Position() + offset + Vector3(0, 0.5f, 0);
        isPlayer ? MoveTo(player, at) : standing.Avatar().SetPosition(at);
    };
    // The earlier one goes 25 m along x and the later one 10 m along z. They are then about 26.9 m
    // apart, so an aim within 3 m of one is at least 23 m from the other, and the two checks below
    // cannot both pass by chance.
    place(playerFirst, {25, 0, 0});
    place(!playerFirst, {0, 0, 10});
    RunSeconds(0.3f);

    // The cast gives both branches of the conditional the common base type; a player and a bot
    // share no type that the compiler would choose by itself.
    const ICharacter& first = playerFirst ? static_cast<const ICharacter&>(player) : standing;
    const ICharacter& nearest = playerFirst ? static_cast<const ICharacter&>(standing) : player;
    const Vector3 aim = area.Model().LookPoint();
    EXPECT_LT(Distance(aim, first.Position()), 3) << "It aims at whoever the registry holds first.";
    EXPECT_GT(Distance(aim, nearest.Position()), 10);
}

TEST_F(PolygonTest, TheAreaBotFiresAtTheDeadAndHoldsItsLockOnATargetThatWalksOff)
{
    GameClient& anna = AddPlayer(EGameMode::Polygon);
    IPlayer& player = PlayerOf(anna);
    const RangeBots bots = BotsOf(anna);
    IBot& area = *bots.Area;
    IWeaponMagazine& magazine = *area.WeaponsContainer().CurrentWeapon()->WeaponMagazine();
    // A total lower than before means at least one shot in that time. It does not tell at whom, so
    // the test takes care that just one target is near.
    const auto firesWithin = [&](float seconds) {
        const int before = magazine.TotalBulletCount();
        RunSeconds(seconds);
        return magazine.TotalBulletCount() < before;
    };
    RunSeconds(2);
    // Shows that the gun is silent without a target. Otherwise the shots counted later would say
    // nothing about the corpse or the player.
    ASSERT_FALSE(firesWithin(3)) << "Nobody is near it yet.";

    IBot& corpse = *bots.Stand.front();
    Kill(corpse);
    RunFrames(1);
    corpse.Avatar().SetPosition(area.Position() + Vector3(8, 0.5f, 0));
    // Ends just before the two seconds after which a stand bot comes back, so the target is dead
    // for the whole window.
    EXPECT_TRUE(firesWithin(1.9f)) << "A dead character within reach is a target too.";
    // Once alive again, this bot is back on a stand point and out of reach, which leaves the
    // player as the one target for the next step.
    ASSERT_TRUE(RunUntil([&] { return corpse.Model().IsLive(); }, 3));

    // One second at 10 m lets the bot lock on before the player is moved to 35 m. Moving there at
    // once would never give it a lock to hold.
    MoveTo(player, area.Position() + Vector3(0, 0.5f, 10));
    RunSeconds(1);
    MoveTo(player, area.Position() + Vector3(0, 0.5f, 35));
    RunFrames(1);
    // Long enough for a shotgun's reload to end.
    EXPECT_TRUE(firesWithin(5)) << "With nobody else near, it stays on the player who walked off.";
}

} // namespace

} // namespace vexmoor
