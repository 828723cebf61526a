/*
 * Joins a client to a survival arena and checks two of its spawn point providers: the airplane
 * route's search for the farthest point and for an id, and the landing area's choice of points
 * that no character occupies.
 */
#include "bots/BotArena.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/registry/IBotManager.h"
#include "world/spawnpoints/SpawnPointProvidersContainer.h"

namespace vexmoor
{

namespace
{

using SurvivalSpawnPoints = BotArena;

TEST_F(SurvivalSpawnPoints, TheAirplaneFliesToTheFarthestRoutePointAndIdsFindTheirPoint)
{
    GameClient& anna = JoinArena();
    auto& route = anna.Get<ISpawnPointProvidersContainer>().SpawnPointProviderAirplane();
    // The pointers compared below are addresses within this list, so it has to refer to the
    // provider's own points; a list of copies would fail the comparison by id.
    const auto points = route.GetAllSpawnPoints();
    ASSERT_GT(points.size(), 2u);
    for (const SpawnPointInfo& start : points)
    {
        const SpawnPointInfo* far = route.GetFarAirplaneSpawnPoint(start.Position);
        ASSERT_TRUE(far);
        EXPECT_NE(far, &start);
        for (const SpawnPointInfo& other : points)
            EXPECT_LE(SqrLength(other.Position - start.Position), SqrLength(far->Position - start.Position));
        EXPECT_EQ(route.GetSpawnPointById(start.Id), &start);
    }
    EXPECT_FALSE(route.GetSpawnPointById("no such point"));
}

TEST_F(SurvivalSpawnPoints, ADeadCharacterStillTakesItsPlaceInTheLandingArea)
{
    GameClient& anna = JoinArena();
    auto& landingArea = anna.Get<ISpawnPointProvidersContainer>().SpawnPointProviderLandingArea();
    const SpawnPointInfo taken = landingArea.GetAllSpawnPoints().front();
    IBot& bot = anna.Get<IBotManager>().CreateSpawnDetmatchBot(true);
    // The bot is put exactly on the point before it is killed, so its body is what occupies it.
    bot.Avatar().SetPosition(taken.Position);
    Kill(bot);

    const auto free = landingArea.GetRandomFreeSpawnPoints(1, 10);
    // Checked first, because none_of holds for an empty list and would then prove nothing.
    EXPECT_FALSE(free.empty());
    EXPECT_TRUE(
        std::ranges::none_of(free, [&](const SpawnPointInfo& point) { return point.Position == taken.Position; }));
}

} // namespace

} // namespace vexmoor
