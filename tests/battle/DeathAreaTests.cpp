/*
 * Covers the shrinking death zone from two ends: the search for its next centre, on plain numbers,
 * and the running zone, in battles of two clients. The battle tests replace the step table with a
 * short one before any client joins, then start the zone by hand on the clients that should run
 * it. The first client in is the master, and the centre it chooses reaches the others through a
 * network property.
 */
#include "battle/deatharea/DeathAreaController.h"
#include "battle/deatharea/DeathAreaFinderPoints.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/characters/ICharacterModel.h"
#include "engine/scene/Engine.h"
#include "frame/config/IConfigsProvider.h"
#include "network/properties/INetworkProperties.h"
#include "support/core/Near.h"
#include "support/game/BattleTest.h"

#include <limits>

namespace vexmoor
{

namespace
{

TEST(DeathAreaFinder, ChoosesTheEmptiestOfTheCentreAndItsRings)
{
    // Rings at 10, 20 and 30 m; each candidate counts who stands within 5 m of it.
    struct Case
    {
        const char* Name;
        std::vector<Vector2> Characters;
        float MaxShift;
        Vector2 Expected;
    };
    // In the third case (0, 0) and (10, 0) are both taken. The next point of the 10 m ring lies 60
    // degrees on, at (10 * 0.5, 10 * 0.866) = (5, 8.66), which is 10 m from both characters and so
    // counts nobody within 5 m.
    const std::vector<Case> cases{
        {"nobody anywhere keeps the centre", {}, 30, {0, 0}},
        {"a crowded centre gives way to the first free point of the first ring", {{0, 0}}, 30, {10, 0}},
        {"the first ring wins over an equally empty farther one", {{0, 0}, {10, 0}}, 30, {5, 8.660254f}},
        {"a negative shift looks on the far side", {{0, 0}}, -30, {-10, 0}},
    };
    for (const Case& test : cases)
    {
        DeathAreaFinderPoints finder({0, 0}, 5, test.MaxShift, static_cast<int>(test.Characters.size()));
        // The height of 7 must not matter. The second ground coordinate goes in as z and is read
        // back from y of the result.
        for (const Vector2 character : test.Characters)
            finder.AddPointXZ({character.x, 7, character.y});
        const Vector3 chosen = finder.GetMinPoints();
        EXPECT_NEAR(chosen.x, test.Expected.x, 1e-4f) << test.Name;
        EXPECT_NEAR(chosen.y, test.Expected.y, 1e-4f) << test.Name;
    }
}

class DeathAreaTest : public BattleTest
{
protected:
    // Two players under a cap of 3 leave one bot, which the takeover test needs.
    DeathAreaTest() { SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 3); }

    /// What the Survival landing does when the landing area closes.
    static IDeathAreaController& StartZone(const GameClient& client, float diameter)
    {
        // The view comes from this client's own scene, so each client that should run the zone
        // needs its own call. It is bound before the zone is initialized and run.
        auto& zone = client.Get<IDeathAreaController>();
        BinderExtension::Bind(zone, client.GetEngine().RequireComponent<DeathAreaView>());
        zone.Initialize(diameter);
        zone.Run();
        return zone;
    }
};

TEST_F(DeathAreaTest, EveryClientShrinksTheZoneToTheCentreThatTheMasterChose)
{
    // A wait, a shrink that keeps the centre, then one that moves it.
    resources.Override("Jsons/DeathArea.json", R"({
        "0": {"StepIndex": 0, "DelayAfter": 1, "DecreaseTime": 2, "TargetRadius": 0.5, "DelayBefore": 1, "Damage": 1},
        "1": {"StepIndex": 1, "DelayAfter": 1, "DecreaseTime": 2, "TargetRadius": 0.25, "DelayBefore": 1, "Damage": 1}
    })");
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    GameClient& boris = AddPlayer(EGameMode::Deathmatch);
    IDeathAreaController& annasZone = StartZone(anna, 100);
    IDeathAreaController& borissZone = StartZone(boris, 100);
    const Vector3 start = annasZone.Position();
    EXPECT_FALSE(annasZone.IsShow()) << "It shows when the first step shrinks.";

    // One second of waiting and two of shrinking end at 3 s, so 3.5 s falls in the pause before
    // step 1 shrinks.
    RunSeconds(3.5f);
    EXPECT_TRUE(annasZone.IsShow());
    EXPECT_NEAR(annasZone.Diameter(), 50, 0.01f);
    EXPECT_THAT(annasZone.Position(), Near(start, 0.01f)) << "Step 0 keeps the centre.";

    RunSeconds(4);
    // TargetRadius is a share of the starting size, 100 * 0.25 = 25. Taken from the 50 of the step
    // before, it would give 12.5.
    EXPECT_NEAR(annasZone.Diameter(), 25, 0.01f);
    EXPECT_NEAR(borissZone.Diameter(), 25, 0.01f);
    EXPECT_THAT(borissZone.Position(), Near(annasZone.Position(), 0.01f));
    // The radius is now 12.5 m. A point 12 m away is inside although it is 40 m up, since height
    // does not count.
    EXPECT_TRUE(annasZone.CheckPointInRadius(annasZone.Position() + Vector3(12, 40, 0)));
    EXPECT_FALSE(annasZone.CheckPointInRadius(annasZone.Position() + Vector3(0, 0, 12.5f))) << "The border is out.";

    RunSeconds(1.5f);
    EXPECT_THAT(annasZone.Position(), Near(Vector3(-100, 0, 0), 0.01f))
        << "After the last step it moves out of the way.";
}

TEST_F(DeathAreaTest, BotsThatANewMasterTakesOverLoseHealthOutside)
{
    // From all of the island down to a few metres; only those who were inside can be outside.
    resources.Override("Jsons/DeathArea.json", R"({
        "0": {"StepIndex": 0, "DelayAfter": 1, "DecreaseTime": 2, "TargetRadius": 0.01, "DelayBefore": 60, "Damage": 30}
    })");
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    GameClient& boris = AddPlayer(EGameMode::Deathmatch);
    StartZone(anna, 1000);
    StartZone(boris, 1000);
    // The shrink has begun but not ended, so the new master takes over in the middle of a step.
    RunSeconds(1.5f);

    anna.Quit();
    IBot& bot = *boris.Get<IBotManager>().GetBots().front();
    // The bot belonged to Anna's client; the check waits until Boris's client runs it.
    ASSERT_TRUE(RunUntil([&] { return bot.IsLocal(); }));
    RunSeconds(2);
    ASSERT_TRUE(bot.Model().IsLive());
    const int hp = bot.Model().Hp();
    // A bot that dies in these two seconds has lost its health too, so either outcome passes.
    EXPECT_TRUE(RunUntil([&] { return bot.Model().Hp() < hp || !bot.Model().IsLive(); }, 2));
}

TEST_F(DeathAreaTest, ACentreThatIsNoPlaceLeavesTheZoneWhereItWas)
{
    // Only the second client runs the zone; the master's place is taken by a peer that writes nonsense.
    resources.Override("Jsons/DeathArea.json", R"({
        "0": {"StepIndex": 1, "DelayAfter": 0, "DecreaseTime": 1, "TargetRadius": 0.5, "DelayBefore": 60, "Damage": 1}
    })");
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    GameClient& boris = AddPlayer(EGameMode::Deathmatch);
    // The single step carries StepIndex 1 because step 0 keeps its centre and would prove nothing
    // here. Its DelayBefore of 60 s does not hold up the shrink, which is expected to be over
    // after 2 s.
    IDeathAreaController& zone = StartZone(boris, 100);
    const Vector3 start = zone.Position();
    RunFrames(2);

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Ordered comparisons with NaN are false, so a test such as "farther than the limit" does not
    // catch this centre.
    anna.Get<INetworkProperties>().SetProperty("DeathAreaStepRun", Vector3(nan, 0, nan));
    RunSeconds(2);
    EXPECT_NEAR(zone.Diameter(), 50, 0.01f) << "The step still shrinks the zone.";
    EXPECT_THAT(zone.Position(), Near(start, 0.01f));
}

} // namespace

} // namespace vexmoor
