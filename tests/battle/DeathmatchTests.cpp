/*
 * Plays Deathmatch from the intro to the way out, through the same services and on-screen buttons
 * that a player's client uses. One group of tests follows the room: bots fill it up to its cap,
 * give way to newcomers and survive a change of master. Another follows a round through kills,
 * respawns, reward, results and the next battle. The rest cover the battle controls and the ways a
 * client leaves, whether on purpose, by a lost link or by a failed set-up. Simulated time moves
 * only when a test runs it, so the waits between action and check are part of each scenario.
 */
#include "bots/avatar/IBotAvatarController.h"
#include "bots/entity/IBot.h"
#include "bots/registry/IBotManager.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameSceneLogic.h"
#include "contracts/battle/IRankCalculator.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/weapons/IAmmo.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IInventoryWeaponGroup.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/profile/IPlayerPrefsSecure.h"
#include "frame/profile/SharedData.h"
#include "frame/profile/SharedRestartGameData.h"
#include "hud/results/IBattleResultsController.h"
#include "network/connection/INetworkConnector.h"
#include "network/properties/INetworkProperties.h"
#include "support/Fingers.h"
#include "support/game/BattleTest.h"
#include "world/barrels/IBarrels.h"

namespace vexmoor
{

namespace
{

class DeathmatchTest : public BattleTest
{
protected:
    // Bots take the places that players leave: two beside one player, one beside two, none beside
    // three. The bot counts expected below follow from this cap unless a test sets its own.
    DeathmatchTest() { SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 3); }

    // Needs at least one bot in the room, since front() of an empty list is undefined.
    static ICharacter& FirstBot(const GameClient& client) { return *client.Get<IBotManager>().GetBots().front(); }

    // Loads a separate storage from the saved preferences, so it sees what was really written and
    // not a balance that the running game merely holds in memory.
    static int SavedSoftBalance(const GameClient& client)
    {
        CurrencyStorage stored(client.Get<IPlayerPrefsSecure>());
        stored.Load();
        return stored.GetCurrency(ECurrencyType::Soft);
    }
};

TEST_F(DeathmatchTest, TheRoundOpensWithTheIntroThenFillsTheRoom)
{
    GameClient& anna = JoinBattle(EGameMode::Deathmatch);
    IPlayer& player = PlayerOf(anna);
    EXPECT_FALSE(player.Model().IsLive()) << "The intro camera comes before the first spawn.";

    RunUntilSpawned(anna);
    EXPECT_FALSE(player.IsInvulnerability()) << "The first spawn is not protected.";
    // The cap of 3 less the one player.
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), 2);
    EXPECT_EQ(anna.Get<ICharactersStorage>().CharactersCount(), 3);
    EXPECT_EQ(anna.Get<IBarrelsStorage>().Count(), 60);

    IInventory& inventory = player.Inventory();
    EXPECT_GT(inventory.Weapons().GetContainsItems().size(), 0u);
    ASSERT_EQ(inventory.Ammos().GetContainsItems().size(), 8u);
    for (const IAmmo* ammo : inventory.Ammos().GetContainsItems())
        EXPECT_EQ(ammo->Quantity(), 9999999) << ammo->Data().Name();

    RunSeconds(5);
    EXPECT_TRUE(player.Model().IsLive());
    anna.SaveScreenshot("deathmatch-round");
}

TEST_F(DeathmatchTest, TheSecondPlayerFindsTheRoomFullAndPlacesNothing)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    GameClient& boris = AddPlayer(EGameMode::Deathmatch);
    RunSeconds(3);

    EXPECT_EQ(boris.Get<IBotManager>().BotsCount(), 1) << "The master makes room for the newcomer.";
    // Only the counts are compared: this catches a second set on one client, not barrels that
    // stand in different places.
    EXPECT_EQ(boris.Get<IBarrelsStorage>().Count(), anna.Get<IBarrelsStorage>().Count())
        << "Both see the same barrels.";
    EXPECT_EQ(anna.Get<ICharactersStorage>().CharactersCount(), 3);
    EXPECT_EQ(boris.Get<ICharactersStorage>().CharactersCount(), 3);
}

TEST_F(DeathmatchTest, WhenTheMasterLeavesTheOthersKeepTheRoomFull)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    GameClient& boris = AddPlayer(EGameMode::Deathmatch);
    GameClient& clara = AddPlayer(EGameMode::Deathmatch);
    RunSeconds(3);
    anna.Quit();

    // The count may still be the 3 from before Anna's departure was noticed, so this wait can end
    // at once. The checks are therefore made again three seconds later.
    ASSERT_TRUE(RunUntil([&] { return boris.Get<ICharactersStorage>().CharactersCount() == 3; }, 15));
    RunSeconds(3);
    EXPECT_EQ(boris.Get<ICharactersStorage>().CharactersCount(), 3);
    EXPECT_EQ(clara.Get<ICharactersStorage>().CharactersCount(), 3);
    // With three players there was no bot at all; the one seen here was added to fill Anna's
    // place.
    EXPECT_EQ(boris.Get<IBotManager>().BotsCount(), 1);
    EXPECT_TRUE(PlayerOf(boris).Model().IsLive());
    EXPECT_TRUE(PlayerOf(clara).Model().IsLive());
}

TEST_F(DeathmatchTest, EveryDeathEndsInARespawnWithInvulnerability)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    IPlayer& player = PlayerOf(anna);

    // The second pass starts from a respawned player, which shows that respawning works more than
    // once and that deaths add up.
    for (int death = 1; death <= 2; ++death)
    {
        RunSeconds(5);
        Kill(player, &FirstBot(anna));
        EXPECT_FALSE(player.Model().IsLive());
        EXPECT_EQ(anna.Get<SharedData>().Deaths, death);
        if (death == 1)
        {
            RunSeconds(1);
            anna.SaveScreenshot("deathmatch-killer");
        }
        // Kill needs a living player on the next pass, hence an assertion and not a mere
        // expectation.
        ASSERT_TRUE(RunUntil([&] { return player.Model().IsLive(); })) << "death " << death;
        EXPECT_TRUE(player.IsInvulnerability()) << "death " << death;
    }
}

TEST_F(DeathmatchTest, TheRoundsEndPaysForKillsButNotForDyingInTheZone)
{
    // Long enough for a kill, a death and a respawn, short enough to wait for the end.
    SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, 40);
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    IPlayer& player = PlayerOf(anna);
    const auto& round = anna.Get<IGameRoundController>();
    const int before = SavedSoftBalance(anna);

    Kill(FirstBot(anna), &player);
    ASSERT_TRUE(RunUntil([&] { return player.Model().IsLive(); }, 10));
    // With no killer named, this stands for a death in the zone: it adds to her deaths and to
    // nobody's kills.
    Kill(player);
    // Everybody is out of everybody's reach until then, so that she stays first and alive whatever the bots' dice.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Repeated at every poll, so that characters who appear or respawn in the meantime are
            // covered as well.
            for (ICharacter* character : anna.Get<ICharactersStorage>().GetCharacters())
                character->AvatarHittingController().SetActiveTakeDamage(false);
            // GetTimePassed() counts down in spite of its name: a value below 2 means that less
            // than two seconds of the round remain.
            return player.Model().IsLive() && round.GetTimePassed() < 2;
        },
        45));
    EXPECT_EQ(anna.Get<IRankCalculator>().CalculateRank(), 1);
    // The round ends while the killer is being shown.
    Kill(player, &FirstBot(anna));
    // Under two seconds were left when she died, so five are ample.
    ASSERT_TRUE(RunUntil([&] { return !round.RoundInProgress(); }, 5));

    const auto& config = anna.Get<IConfigsProvider<EConfigProperty>>();
    // The base reward plus one kill rate, for her single kill. Neither of her two deaths takes
    // anything off.
    const int reward = config.GetIntegerValue(EConfigProperty::DeathmatchDefaultBattleReward) +
                       config.GetIntegerValue(EConfigProperty::DeathmatchKillRate);
    EXPECT_EQ(player.StatisticContainer().Kills(), 1);
    EXPECT_EQ(anna.Get<SharedData>().Kills, 1);
    EXPECT_EQ(anna.Get<SharedData>().Deaths, 2) << "Dying in the zone counts as a death.";
    EXPECT_EQ(SavedSoftBalance(anna) - before, reward);
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), 0);
    EXPECT_FALSE(anna.Get<INetworkConnector>().JoinedInRoom());

    RunSeconds(5);
    EXPECT_FALSE(player.Model().IsLive()) << "Nobody comes back once the round is over.";
}

// A whole round as a player lives it: he shoots a bot by the fire button, is shot down by the bots, comes back, sees
// his place and reward, and plays again.
TEST_F(DeathmatchTest, AWholeRoundByTouchEndsInTheResultsAndPlayAgainStartsTheNext)
{
    // Leaves three bots beside the one player, enough for him to be shot down within the round.
    SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 4);
    SetConfig(EConfigProperty::RoomRoundDurationDeathmatch, 60);
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    IPlayer& player = PlayerOf(anna);
    const auto& round = anna.Get<IGameRoundController>();
    const int before = SavedSoftBalance(anna);

    // The bot is put in the way of his aim; pulling the trigger is his own doing.
    IBot& target = *anna.Get<IBotManager>().GetBots().front();
    // The button stays held through the whole wait; the returned finger is what Up needs to let go
    // of it.
    const int trigger = anna.Touch().Down("ShotButton");
    const bool shotDown = RunUntil(
        [&] {
            // The bot is put back at every poll because it moves on its own and the aim may turn.
            // Dropping y keeps it at the player's height: a look point 3 m right, 2 m down and 4 m
            // ahead becomes (3, 0, 4), normalized (0.6, 0, 0.8), which places the bot at (3, 0, 4)
            // from him.
            const Vector3 eye = player.Model().ViewPosition();
            Vector3 ahead = player.Model().LookPoint() - eye;
            ahead.y = 0;
            target.Avatar().SetPosition(player.Position() + Normalized(ahead) * 5.0f);
            return !target.Model().IsLive();
        },
        10);
    // Let go before the assertion, which would leave the test with the trigger still held.
    anna.Touch().Up(trigger);
    ASSERT_TRUE(shotDown) << "Five metres ahead, the bot outlives a held trigger.";
    EXPECT_EQ(player.StatisticContainer().Kills(), 1);

    // Standing still among the bots, he is shot down sooner or later, and comes back.
    ASSERT_TRUE(RunUntil([&] { return !player.Model().IsLive(); }, 45)) << "The bots never shot him down.";
    EXPECT_EQ(player.StatisticContainer().Deaths(), 1);
    // If he falls near the end, the round may finish before he is back, and then nobody respawns.
    // Either outcome lets the test go on.
    ASSERT_TRUE(RunUntil([&] { return player.Model().IsLive() || !round.RoundInProgress(); }, 10));

    // His place as it stood when the round ran out; once the link is gone there is nobody left to rank.
    auto& results = anna.Get<IBattleResultsController>();
    int rank = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The last value taken during the round stays in rank while the results are still on
            // their way.
            if (round.RoundInProgress())
                rank = anna.Get<IRankCalculator>().CalculateRank();
            return results.IsOpen();
        },
        70))
        << "The round did not end in the results.";
    RunFrames(10);
    // First place reads "Top #1"; any other is the bare number, such as "#3".
    EXPECT_EQ(anna.Touch().Find("Results/Rank").RequireComponent<ui::Text>().GetText(),
              rank == 1 ? "Top #1" : fmt::format("#{}", rank));
    EXPECT_GT(SavedSoftBalance(anna), before) << "The reward is saved.";
    anna.SaveScreenshot("deathmatch-results");

    anna.Touch().Tap("Results/Buttons/PlayAgain");
    // The old battle has to be left first, or the next wait would be satisfied by the scene that
    // is just ending.
    ASSERT_TRUE(RunUntil([&] { return !anna.IsIn(ESceneType::Game); }, 10));
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30)) << "Play again leads into a new battle.";
    RunUntilSpawned(anna);
    // Looked up afresh, because the earlier references belong to the battle that was left.
    IPlayer& again = PlayerOf(anna);
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), 3);
    EXPECT_EQ(again.StatisticContainer().Kills(), 0);
    // The second round is fought as the first was.
    const auto hurt = [&] {
        // One bot below full health is enough. Together with the player's own health below, this
        // accepts a fight in either direction.
        return std::ranges::any_of(anna.Get<IBotManager>().GetBots(),
                                   [](const IBot* bot) { return bot->Model().Hp() < bot->Model().MaxHp(); });
    };
    EXPECT_TRUE(RunUntil([&] { return hurt() || again.Model().Hp() < again.Model().MaxHp(); }, 30))
        << "Nobody fights in the second round.";
}

TEST_F(DeathmatchTest, TheSettingsSwapTheWeaponSelectorForTheOtherLayout)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    Fingers& finger = anna.Touch();
    // Kept only as an address, to tell later whether the service resolves to another object.
    IWeaponSelector* const before = &anna.Get<IWeaponSelector>();
    EXPECT_TRUE(finger.IsShown("WeaponSelectorDefault"));
    EXPECT_FALSE(finger.IsShown("WeaponSelectorAlternate"));

    finger.Tap("SettingsButton");
    ASSERT_TRUE(finger.IsShown("SettingsGeneral"));
    finger.Tap("OpenControls");
    ASSERT_TRUE(finger.IsShown("SettingsControls"));
    finger.Tap("AlternateLayout");
    RunSeconds(0.5f);
    EXPECT_TRUE(finger.IsShown("WeaponSelectorAlternate"));
    EXPECT_FALSE(finger.IsShown("WeaponSelectorDefault"));
    EXPECT_NE(&anna.Get<IWeaponSelector>(), before) << "The selector service follows the layout.";
    anna.SaveScreenshot("deathmatch-settings");

    finger.Tap("SettingsControls/Back");
    EXPECT_TRUE(finger.IsShown("SettingsGeneral"));
    finger.Tap("SettingsGeneral/Close");
    RunSeconds(0.5f);
    EXPECT_FALSE(finger.IsShown("SettingsGeneral"));
    // The settings must not go on covering the battle controls once they are closed.
    EXPECT_TRUE(finger.CanPress("ShotButton"));
}

TEST_F(DeathmatchTest, ASlowClientPlaysOnInARoomThatNobodyElseJoins)
{
    // Any measured ping of 0 or more exceeds -1, so the client counts as slow without a slow link.
    SetConfig(EConfigProperty::MaxPingForOnlinePlay, -1);
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    EXPECT_EQ(log.Take("High ping! The game is in a closed room. Disable by ping - disabled."), 1);
    // The value is published as the text "TRUE", not as a boolean. TryAs gives a pointer, which is
    // checked before it is read.
    const auto* closed = anna.Get<INetworkProperties>().GetProperty("C4").TryAs<std::string>();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(*closed, "TRUE");

    // Two minutes pass while the engine is paused, then one second for the client to show that it
    // is still in the room.
    anna.GetEngine().SetPaused(true);
    RunSeconds(120);
    anna.GetEngine().SetPaused(false);
    RunSeconds(1);
    EXPECT_TRUE(anna.Get<INetworkConnector>().JoinedInRoom()) << "A pause never ends the battle.";
    EXPECT_TRUE(PlayerOf(anna).Model().IsLive());
}

TEST_F(DeathmatchTest, TheFistsSwapTheirButtonForTheSniperShot)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    Fingers& finger = anna.Touch();
    ASSERT_TRUE(finger.IsShown("ShotButtonForSniper"));
    ASSERT_FALSE(finger.IsShown("FistAttackButton"));

    // The second pass starts from buttons that have already been swapped and restored once.
    for (int round = 0; round < 2; ++round)
    {
        finger.Tap("Fists");
        RunSeconds(0.5f);
        EXPECT_TRUE(finger.IsShown("FistAttackButton"));
        EXPECT_FALSE(finger.IsShown("ShotButtonForSniper"));
        finger.Tap("Slot1");
        RunSeconds(0.5f);
        EXPECT_FALSE(finger.IsShown("FistAttackButton"));
        EXPECT_TRUE(finger.IsShown("ShotButtonForSniper"));
    }
}

TEST_F(DeathmatchTest, TheJumpButtonLiftsThePlayerAndTheCameraButtonSwapsTheViewBackAndForth)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    RunUntilSpawned(anna);
    RunSeconds(1);
    IPlayer& player = PlayerOf(anna);
    // Heights are measured from where she stands, as the ground need not be at zero.
    const float standing = player.Position().y;

    anna.Touch().Tap("JumpButton");
    float highest = standing;
    // The assignment inside the condition keeps the highest point seen, so a failure can report
    // how far the jump got. Standing at 2.0, she must pass 2.3 within a second and then come down
    // below 2.05.
    EXPECT_TRUE(RunUntil([&] { return (highest = std::max(highest, player.Position().y)) > standing + 0.3f; }, 1))
        << "It rose by " << highest - standing << " m.";
    EXPECT_TRUE(RunUntil([&] { return player.Position().y < standing + 0.05f; }, 3)) << "Back on the ground.";

    const auto& cameras = anna.Get<ICameraControllerSwitcher>();
    // The test does not care which view comes first, only that one press changes it and a second
    // restores it.
    const ECameraControllerType first = cameras.CurrentType();
    anna.Touch().Tap("SwitchCameraButton");
    RunSeconds(0.5f);
    EXPECT_NE(cameras.CurrentType(), first);
    anna.Touch().Tap("SwitchCameraButton");
    RunSeconds(0.5f);
    EXPECT_EQ(cameras.CurrentType(), first);
}

// The two ways out of a battle on purpose: the exit button and its question by touch, or F10 with Escape to stay and
// Enter to leave on a keyboard.
struct LeavingRoad
{
    const char* name;
    // Plain function pointers are enough because the lambdas given below capture nothing and
    // convert to them.
    void (*ask)(Fingers&);
    void (*stay)(Fingers&);
    void (*leave)(Fingers&);
};

class DeathmatchLeavingTest : public DeathmatchTest, public testing::WithParamInterface<LeavingRoad>
{
};

// The question is asked twice: the first answer must keep the player in battle, the second must
// lead to the hub.
TEST_P(DeathmatchLeavingTest, LeavingOnPurposeAsksFirstAndReturnsToTheHub)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    Fingers& fingers = anna.Touch();

    GetParam().ask(fingers);
    ASSERT_TRUE(fingers.IsShown("MessageWindow"));
    GetParam().stay(fingers);
    RunSeconds(1);
    EXPECT_FALSE(fingers.IsShown("MessageWindow"));
    EXPECT_TRUE(anna.IsIn(ESceneType::Game));

    GetParam().ask(fingers);
    GetParam().leave(fingers);
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Base); }));
    EXPECT_FALSE(fingers.IsShown("MessageWindow"));
}

// The last argument names each case after its road. These names must be unique and hold only
// letters, digits and underscores, or the framework rejects them.
INSTANTIATE_TEST_SUITE_P(Roads, DeathmatchLeavingTest,
                         testing::Values(LeavingRoad{"ByTouch", [](Fingers& f) { f.Tap("ExitButton"); },
                                                     [](Fingers& f) { f.Tap("MessageWindow/Cancel"); },
                                                     [](Fingers& f) { f.Tap("MessageWindow/Action"); }},
                                         LeavingRoad{"ByKeys", [](Fingers& f) { f.PressKey("F10"); },
                                                     [](Fingers& f) { f.PressKey("Escape"); },
                                                     [](Fingers& f) { f.PressKey("Return"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathmatchTest, LeavingWithAPlayAgainRecordGoesStraightIntoTheNextBattle)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    // The record is written directly, without a finished round and its results window.
    anna.Get<ISharedRestartGameDataController>().SetData({.MapKey = "Map01", .GameMode = EGameMode::Deathmatch});

    anna.Get<IGameSceneLogic>().ExitGame();
    // Waits only until the battle scene is left, so that the next line catches a detour through
    // the hub.
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Loading) || !anna.IsIn(ESceneType::Game); }));
    EXPECT_FALSE(anna.IsIn(ESceneType::Base));
    ASSERT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Game); }, 30));
    RunUntilSpawned(anna);
}

TEST_F(DeathmatchTest, ALostLinkShowsTheErrorAndReturnsToLogin)
{
    GameClient& anna = AddPlayer(EGameMode::Deathmatch);
    // The client is not told of anything: it has to notice the silence by itself, which is why the
    // wait is as long as 60 s.
    anna.Link().Cut = true;
    ASSERT_TRUE(RunUntil([&] { return anna.Touch().IsShown("MessageWindow"); }, 60));
    EXPECT_EQ(anna.Get<IBotManager>().BotsCount(), 0);
    EXPECT_FALSE(anna.Touch().IsShown("ExitButton")) << "The notice is the only way out.";

    // The link is restored before the notice is answered, so the way to Login does not run over a
    // dead connection.
    anna.Link().Cut = false;
    anna.Touch().Tap("MessageWindow/Cancel");
    EXPECT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Login); }));
}

TEST_F(DeathmatchTest, AFailedSetUpReturnsToLogin)
{
    resources.Override("Jsons/DeathmatchStartWeapons.json", "");
    GameClient& anna = AddClient({.Start = EStartTarget::Deathmatch});

    // Polls the log until it reports exactly one such message, so the test goes on only after the
    // failure was handled.
    ASSERT_TRUE(RunUntil([&] { return log.Take("Exception. Return to lobby. Message: ") == 1; }, 30));
    EXPECT_TRUE(RunUntil([&] { return anna.IsIn(ESceneType::Login); }));
    EXPECT_FALSE(anna.Get<INetworkConnector>().JoinedInRoom());
}

} // namespace

} // namespace vexmoor
