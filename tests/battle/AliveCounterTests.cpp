/*
 * Checks that the alive counter already includes a player who has not spawned yet, that a death
 * lowers it by one, and that a repeated notice of the same death leaves it alone.
 */
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/characters/IPlayer.h"
#include "frame/config/IConfigsProvider.h"
#include "support/game/BattleTest.h"

namespace vexmoor
{

namespace
{

using AliveCounterTest = BattleTest;

TEST_F(AliveCounterTest, TheFirstCountTakesInThePlayerWhoIsStillWatchingTheIntro)
{
    // One human under a cap of 3 leaves room for two bots, hence 3 alive, then 2 after one kill.
    SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 3);
    GameClient& anna = JoinBattle(EGameMode::Deathmatch);
    const auto& alive = anna.Get<IAliveCounterBehavior>();
    ASSERT_FALSE(PlayerOf(anna).Model().IsLive());

    RunSeconds(2.1f);
    EXPECT_EQ(alive.CurrentAlive(), 3);
    RunUntilSpawned(anna);
    EXPECT_EQ(alive.CurrentAlive(), 3) << "The spawn that follows counts nobody twice.";

    IBot& bot = *anna.Get<IBotManager>().GetBots().front();
    Kill(bot);
    EXPECT_EQ(alive.CurrentAlive(), 2);
    bot.OnDie();
    EXPECT_EQ(alive.CurrentAlive(), 2) << "A second notice of the same death changes nothing.";
    EXPECT_EQ(alive.MaxCharactersCount(), 0) << "Only Survival sets it.";
}

} // namespace

} // namespace vexmoor
