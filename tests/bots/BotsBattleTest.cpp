#include "bots/BotArena.h"
#include "bots/ai/IBotAiModel.h"
#include "bots/registry/IBotManager.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "network/events/INetworkEventSystem.h"
#include "world/barrels/IBarrels.h"

#include <map>
#include <set>

namespace vexmoor
{

namespace
{

/// What one client sees of the bots: each one's place and health by id.
std::map<int, std::pair<Vector3, int>> BotsSeenBy(const GameClient& client)
{
    std::map<int, std::pair<Vector3, int>> seen;
    for (const IBot* bot : client.Get<IBotManager>().GetBots())
        seen[bot->Id()] = {bot->Position(), bot->Model().Hp()};
    return seen;
}

std::vector<Vector3> BarrelsSeenBy(const GameClient& client)
{
    std::vector<Vector3> seen;
    for (const IBarrel* barrel : client.Get<IBarrelsStorage>().GetBarrels())
        if (!barrel->IsExploded())
            seen.push_back(barrel->Position());
    std::ranges::sort(seen, [](Vector3 a, Vector3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return seen;
}

/// Empty when both see the same bots in the same places with the same health, or else what differs.
std::string BotsDiffer(const GameClient& one, const GameClient& other)
{
    const auto left = BotsSeenBy(one);
    const auto right = BotsSeenBy(other);
    std::string differences;
    for (const auto& [id, seen] : left)
        if (!right.contains(id))
            differences += fmt::format("{} is missing; ", id);
        // A copy glides after the positions that come every 0.15 s.
        else if (Distance(seen.first, right.at(id).first) >= 5 || seen.second != right.at(id).second)
            differences += fmt::format("{} is elsewhere or in other health; ", id);
    if (right.size() != left.size())
        differences += fmt::format("{} bots against {}", left.size(), right.size());
    return differences;
}

/// How the bots of one client behaved while it played.
struct Watched
{
    std::map<int, float> FirstShot;
    int KillsAmongBots = 0;
    float LongestStill = 0;

    float LatestFirstShot() const
    {
        float latest = 0;
        for (const auto& [id, at] : FirstShot)
            latest = std::max(latest, at);
        return latest;
    }
    float MeanFirstShot() const
    {
        float sum = 0;
        for (const auto& [id, at] : FirstShot)
            sum += at;
        return FirstShot.empty() ? 0 : sum / static_cast<float>(FirstShot.size());
    }
};

class BotsBattleTest : public BotArena
{
protected:
    static constexpr float StuckFor = 20;

    void ExpectSameBots(const GameClient& one, const GameClient& other)
    {
        // A spawn or a death reaches the others a few frames after it happens.
        std::string differences;
        EXPECT_TRUE(RunUntil([&] { return (differences = BotsDiffer(one, other)).empty(); }, 1)) << differences;
    }

    /// Plays that long, watching the bots that the client holds now.
    Watched Watch(GameClient& client, float seconds)
    {
        Watched watched;
        const std::vector<IBot*> bots = BotsOn(client);
        float now = 0;
        for (IBot* bot : bots)
        {
            bot->WeaponsContainer().OnCurrentWeaponShot +=
                {this, [&, id = bot->Id()] { watched.FirstShot.try_emplace(id, now); }};
            bot->Model().OnDie +=
                {this, [&](EHitType, EDamageType, EWeaponType, int killerId, int, std::span<const int>) {
                     watched.KillsAmongBots += killerId >= IBot::LowestId ? 1 : 0;
                 }};
        }
        // Where each bot last stood still, and since when.
        std::map<int, std::pair<Vector3, float>> still;
        for (; now < seconds; now += frameTime)
        {
            RunFrames(1);
            for (const IBot* bot : bots)
            {
                auto& [place, since] = still.try_emplace(bot->Id(), bot->Position(), now).first->second;
                if (!bot->Model().IsLive() || Distance(place, bot->Position()) > 1)
                    std::tie(place, since) = std::pair(bot->Position(), now);
                watched.LongestStill = std::max(watched.LongestStill, now - since);
            }
        }
        for (IBot* bot : bots)
        {
            bot->WeaponsContainer().OnCurrentWeaponShot.RemoveAll(this);
            bot->Model().OnDie.RemoveAll(this);
        }
        return watched;
    }
};

TEST_F(BotsBattleTest, BotsRoamFindAndFightEachOtherAndThePlayerAndNeverStayStuck)
{
    GameClient& anna = JoinArena();
    ASSERT_EQ(BotsOn(anna).size(), 11u);
    int hitsOnThePlayer = 0;
    PlayerOf(anna).Model().OnTakeDamage += {this, [&](EHitType, EDamageType, EWeaponType, int ownerId, int) {
                                                hitsOnThePlayer += ownerId >= IBot::LowestId ? 1 : 0;
                                            }};
    const Watched watched = Watch(anna, 90);

    RecordProperty("BotsThatFired", static_cast<int>(watched.FirstShot.size()));
    RecordProperty("MeanFirstShot", fmt::format("{:.2f}", watched.MeanFirstShot()));
    RecordProperty("LatestFirstShot", fmt::format("{:.2f}", watched.LatestFirstShot()));
    RecordProperty("KillsAmongBots", watched.KillsAmongBots);
    RecordProperty("LongestStill", fmt::format("{:.2f}", watched.LongestStill));
    RecordProperty("HitsOnThePlayer", hitsOnThePlayer);
    EXPECT_EQ(watched.FirstShot.size(), 11u);
    // One that starts far from the others may walk a while before it meets anyone.
    EXPECT_LT(watched.LatestFirstShot(), 45);
    EXPECT_GT(watched.KillsAmongBots, 11);
    EXPECT_LT(watched.LongestStill, StuckFor);
    EXPECT_GT(hitsOnThePlayer, 0);
}

TEST_F(BotsBattleTest, ThoseWhoRemainAgreeOnBotsAndBarrelsAfterALateJoinAndTheMasterLeaving)
{
    GameClient& anna = JoinArena();
    GameClient& boris = JoinArena();
    RunSeconds(20);
    GameClient& clara = JoinArena();
    RunSeconds(10);
    // Three blasts, as a shot at a barrel makes them on the master.
    const auto& barrels = anna.Get<IBarrelsStorage>().GetBarrels();
    std::vector<Vector3> blasts;
    for (IBarrel* barrel : std::vector(barrels.begin(), barrels.begin() + 3))
    {
        blasts.push_back(barrel->Position());
        barrel->Explode(PlayerOf(anna).Id());
        anna.Get<IBarrelsSyncManager>().SendEventExplosion(*barrel, PlayerOf(anna).Id());
    }
    RunSeconds(10);
    ExpectSameBots(anna, clara);
    EXPECT_EQ(BarrelsSeenBy(clara), BarrelsSeenBy(anna));
    for (const Vector3 blast : blasts)
        EXPECT_FALSE(clara.Get<IBarrelsStorage>().GetBarrelByPosition(blast));
    EXPECT_EQ(clara.Get<ICharactersStorage>().CharactersCount(), 12);

    anna.Quit();
    // The new master's bots go on where the old master's left off, and do not wait for their next stop to move again.
    const Watched watched = Watch(boris, 30);
    RecordProperty("BotsThatFiredAfterTheMasterLeft", static_cast<int>(watched.FirstShot.size()));
    RecordProperty("LongestStillAfterTheMasterLeft", fmt::format("{:.2f}", watched.LongestStill));
    EXPECT_LT(watched.LongestStill, 5);
    EXPECT_GE(watched.FirstShot.size(), 8u);
    ExpectSameBots(boris, clara);
    EXPECT_EQ(BarrelsSeenBy(boris), BarrelsSeenBy(clara));
    for (const GameClient* client : {&boris, &clara})
        EXPECT_EQ(client->Get<ICharactersStorage>().CharactersCount(), 12);
    for (const IBot* bot : BotsOn(boris))
        EXPECT_TRUE(bot->IsLocal());
}

} // namespace

} // namespace vexmoor
