/*
 * Puts two or three clients in one arena and checks who may change what. The first to join is the
 * master: its events add, remove and kill bots and explode barrels, while the other clients hold
 * copies that follow. SmallRoom keeps one bot as seen from both sides, so a test can act on Anna's
 * and read Boris's. The barrel tests do the same with the room properties that list barrels as
 * text and with explosion events. What one client sends shows on another only after frames have
 * run, so checks across clients come after a run, a wait or a further join.
 */
#include "bots/BotArena.h"
#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IBullet.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/WeaponData.h"
#include "network/bots/BotRecords.h"
#include "network/events/INetworkEventSystem.h"
#include "network/properties/INetworkProperties.h"
#include "network/time/INetworkTimeProvider.h"
#include "world/barrels/IBarrels.h"

namespace vexmoor
{

namespace
{

/// A master and one more player, with two bots between them.
class SmallRoom : public BotArena
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use all four
    // pointers without checking them again.
    void SetUp() override
    {
        // The limit has to stand before the arena fills: of 4 places two go to the players, which
        // leaves 4 - 2 = 2 for bots.
        SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 4);
        anna = &JoinArena();
        boris = &JoinArena();
        RunSeconds(1);
        ASSERT_EQ(BotsOn(*anna).size(), 2u);
        annasBot = BotsOn(*anna).front();
        // The same bot as Boris's client holds it: a separate object, matched by the id that both
        // clients share.
        borisCopy = boris->Get<IBotManager>().GetBotById(annasBot->Id());
        ASSERT_TRUE(borisCopy);
    }

    // Raises the bare event, past the bot manager, so that a test can send what the game's own
    // calls would not, from a client that has no right to send it.
    static void Send(GameClient& from, ENetworkEvents code, NetworkValue content)
    {
        from.Get<INetworkEventSystem>().RaiseEvent(code, std::move(content), ETargetGroup::Others);
    }
    template <class Record> static void SendRecord(GameClient& from, ENetworkEvents code, const Record& record)
    {
        // The record is packed with the sender's own record registry, so it travels in the form a
        // genuine one has.
        Send(from, code, from.Get<INetworkEventSystem>().Records().Pack(record));
    }

    /// Runs a few frames, and tells whether the condition held in any of them.
    bool HeldInAnyFrame(const std::function<bool()>& condition)
    {
        // Looking after every frame catches a wrong value that a later, proper update would cover
        // up again. Once the condition has held, it is not called any more, but the remaining
        // frames still run.
        bool held = false;
        for (int frame = 0; frame < 5; ++frame)
        {
            RunFrames(1);
            held = held || condition();
        }
        return held;
    }

    GameClient* anna = nullptr;
    GameClient* boris = nullptr;
    IBot* annasBot = nullptr;
    IBot* borisCopy = nullptr;
};

using BotsTrustTest = SmallRoom;

// Clara is neither the master nor the owner of a bot, so none of her three events may have an
// effect on the other two clients.
TEST_F(BotsTrustTest, OnlyTheMasterIsHeard)
{
    GameClient& clara = JoinArena();
    // Her coming took the oldest bot.
    ASSERT_EQ(BotsOn(*anna).size(), 1u);
    // The id is read after she joins, since the bot that SetUp remembered may be the one that made
    // room for her.
    const int botId = BotsOn(*anna).front()->Id();
    int zoneDeaths = 0;
    for (const GameClient* client : {anna, boris})
        for (IBot* bot : BotsOn(*client))
            bot->Model().OnDie +=
                {this, [&](EHitType, EDamageType damageType, EWeaponType, int, int, std::span<const int>) {
                     // Bots may also die in ordinary fights during this second. Counting only
                     // deaths by the zone, the kind Clara sends, keeps those out of the result.
                     zoneDeaths += damageType == EDamageType::DeathArea ? 1 : 0;
                 }};
    // 5000 is an id that no bot has, so finding such a bot later could only come from this event.
    Send(clara, ENetworkEvents::AddBot, 5000);
    Send(clara, ENetworkEvents::RemoveBot, botId);
    SendRecord(clara, ENetworkEvents::BotDie,
               RealtimeDieBotData{botId, 1, EHitType::Normal, EWeaponType::None, EDamageType::DeathArea, 0, {}});
    RunSeconds(1);

    for (const GameClient* client : {anna, boris})
    {
        EXPECT_FALSE(client->Get<IBotManager>().GetBotById(5000));
        EXPECT_TRUE(client->Get<IBotManager>().GetBotById(botId));
    }
    EXPECT_EQ(zoneDeaths, 0);
}

// The sender here is the real master, so the events cannot be turned away for who sent them, only
// for what they contain.
TEST_F(BotsTrustTest, TheMastersRecordsThatMakeNoSenseAreDropped)
{
    const std::string weapon = borisCopy->WeaponsContainer().CurrentWeapon()->WeaponData().WeaponName;
    const int id = annasBot->Id();
    const int bots = boris->Get<IBotManager>().BotsCount();
    // The impossible hit type 13 marks the forged death, so a genuine one in the same frames does
    // not fail the test.
    bool diedOfNonsense = false;
    borisCopy->Model().OnDie += {this, [&](EHitType hitType, EDamageType, EWeaponType, int, int, std::span<const int>) {
                                     diedOfNonsense = diedOfNonsense || static_cast<int>(hitType) == 13;
                                 }};
    // Three additions that must leave the count as it was: an id already in use, an id that is not
    // accepted for a bot, and text where a number belongs.
    Send(*anna, ENetworkEvents::AddBot, id);
    Send(*anna, ENetworkEvents::AddBot, 12);
    Send(*anna, ENetworkEvents::AddBot, std::string("1001"));
    SendRecord(*anna, ENetworkEvents::BotDie,
               RealtimeDieBotData{id, 1, static_cast<EHitType>(13), EWeaponType::None, EDamageType::DeathArea, 0, {}});
    SendRecord(*anna, ENetworkEvents::BotChangeWeapon, RealtimeWeaponBotData{id, 999});
    SendRecord(*anna, ENetworkEvents::BotChangeAimAiState, RealtimeAiAimBotData{id, -1, static_cast<EBotAiState>(12)});
    // Only the health is wrong: the position is the bot's own, so the record cannot be dropped for
    // a place that makes no sense.
    SendRecord(*anna, ENetworkEvents::BotsData, std::vector{RealtimeUpdateBotData{id, -5, annasBot->Position()}});

    // These are also the frames in which the records arrive, so the checks below have to come
    // after this one. The health is watched in each frame because the next regular update would
    // replace -5.
    EXPECT_FALSE(HeldInAnyFrame([&] {
        return borisCopy->Model().Hp() < 0 || static_cast<int>(borisCopy->AiModel().CurrentAiAimState()) == 12;
    }));
    EXPECT_FALSE(diedOfNonsense);
    EXPECT_EQ(boris->Get<IBotManager>().BotsCount(), bots);
    EXPECT_EQ(borisCopy->WeaponsContainer().CurrentWeapon()->WeaponData().WeaponName, weapon);
}

TEST_F(BotsTrustTest, ABotThatDiedJustBeforeTheMasterVanishedRespawnsOnTheNewOne)
{
    Kill(*annasBot);
    // Gives the death time to reach Boris before the link is cut. Otherwise his copy would still
    // be alive when he takes over.
    RunFrames(3);
    // Its link is cut before the respawn is due: the others learn of it only when the link times out.
    anna->Link().Cut = true;
    ASSERT_TRUE(RunUntil([&] { return boris->Get<INetworkEventSystem>().LocalPlayerIsMaster(); }, 60));
    // The respawn fell due while nobody was there to carry it out, so the copy is still dead at
    // the handover. The new master then has 3 seconds to bring it back.
    EXPECT_FALSE(borisCopy->Model().IsLive());
    EXPECT_TRUE(RunUntil([&] { return borisCopy->Model().IsLive(); }, 3));
    EXPECT_TRUE(borisCopy->IsLocal());
}

TEST_F(BotsTrustTest, ABlastHurtsOnlyTheCharactersThatThisClientOwns)
{
    // Every client runs the blast of the master's event for itself, so each must leave the others' characters alone.
    const auto isHurtByABlastBeside = [](GameClient& client, const ICharacter& character) {
        // No frame runs between the two readings, so a drop in health can only come from this
        // blast and not from a record sent by another client.
        const int hp = character.Model().Hp();
        IBarrel& barrel = client.Get<IBarrelsFactory>().CreateBarrel(character.Position() + Vector3{5, 0, 0}, 50);
        barrel.Explode(0);
        return character.Model().Hp() < hp;
    };
    // Boris's player as Anna's client holds him, which is a different object from the one PlayerOf
    // gives on his own client.
    const ICharacter* borisOnAnna = nullptr;
    for (const ICharacter* character : anna->Get<ICharactersStorage>().GetCharacters())
        if (character->Id() == PlayerOf(*boris).Id())
            borisOnAnna = character;
    ASSERT_TRUE(borisOnAnna);

    // Four cases: the master's own bot, another client's player, a client's own player, and a copy
    // of the master's bot. Only the first and third belong to the client on which the barrel
    // explodes.
    EXPECT_TRUE(isHurtByABlastBeside(*anna, *annasBot));
    EXPECT_FALSE(isHurtByABlastBeside(*anna, *borisOnAnna));
    EXPECT_TRUE(isHurtByABlastBeside(*boris, PlayerOf(*boris)));
    EXPECT_FALSE(isHurtByABlastBeside(*boris, *borisCopy));
}

TEST_F(BotsTrustTest, ATargetThatHasLeftIsLost)
{
    IBot& target = anna->Get<IBotManager>().CreateSpawnDetmatchBot(true);
    // Neither is shot down meanwhile.
    annasBot->Model().SetHp(annasBot->Model().MaxHp());
    annasBot->StartInvulnerability();
    target.Avatar().SetPosition(annasBot->Position() + Vector3{3, 0, 0});
    annasBot->AiModel().ChangeAim(EBotAiState::AttacksTarget, &target);
    RunFrames(1);
    // Shows that the aim was taken up at all. Without it the last check would also pass for a bot
    // that never had the target.
    ASSERT_EQ(annasBot->AiModel().TargetCharacter(), &target);

    anna->Get<IBotManager>().RemoveBot(target.Id());
    RunFrames(2);
    // The removed bot is only compared by address here and not read, since it need not exist any
    // more.
    EXPECT_NE(annasBot->AiModel().TargetCharacter(), &target);
}

using BotRespawnTest = SmallRoom;

// The time since death runs 1.9 s, still dead; 2.1 s, back at full health; 5.1 s, no longer
// protected.
TEST_F(BotRespawnTest, ADeadBotComesBackTwoSecondsLaterInvulnerableAndWhole)
{
    Kill(*annasBot);
    RunSeconds(1.9f);
    EXPECT_FALSE(annasBot->Model().IsLive());
    RunSeconds(0.2f);
    EXPECT_EQ(annasBot->Model().Hp(), annasBot->Model().MaxHp());
    EXPECT_TRUE(annasBot->IsInvulnerability());
    EXPECT_TRUE(borisCopy->Model().IsLive());
    RunSeconds(3);
    EXPECT_FALSE(annasBot->IsInvulnerability());

    // A bot removed 1 s after its death must not be brought back by the respawn due at 2 s. The
    // check comes at 3 s, well past that moment.
    IBot& removed = anna->Get<IBotManager>().CreateSpawnDetmatchBot(true);
    Kill(removed);
    RunSeconds(1);
    anna->Get<IBotManager>().RemoveBot(removed.Id());
    RunSeconds(2);
    EXPECT_FALSE(removed.Model().IsLive());
}

using BotSyncTest = SmallRoom;

TEST_F(BotSyncTest, TheMasterLearnsItsBotsMoveTargetFromTheEchoLikeEveryoneElse)
{
    // A dead bot decides nothing of its own, so only these announcements move it.
    Kill(*annasBot);
    RunFrames(1);
    IBotAiModel& ai = annasBot->AiModel();
    // Twenty metres off, so that a target the bot already had is not taken for the new one.
    Vector3 point = annasBot->Position() + Vector3{20, 0, 0};
    // Points travel in steps of about a centimetre.
    const auto isNear = [&](std::optional<Vector3> target) { return target && Distance(*target, point) < 0.1f; };
    ai.RaiseCurrentAiMoveState(EBotAiState::Moving, point);
    // Raising the state only sends it: the master's own model is unchanged until the event comes
    // back, which the next line waits for.
    EXPECT_FALSE(isNear(ai.TargetPosition()));
    ASSERT_TRUE(RunUntil([&] { return isNear(ai.TargetPosition()); }, 1));
    EXPECT_TRUE(isNear(borisCopy->AiModel().TargetPosition()));

    // A state without a point travels as one that no ground is near, so the bot does not think it has arrived.
    ai.RaiseCurrentAiMoveState(EBotAiState::Stopping, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return ai.CurrentAiMoveState() == EBotAiState::Stopping; }, 1));
    // The lambda holds the point by reference, so from here on it compares against this one.
    point = {1, 1, 1};
    EXPECT_TRUE(isNear(ai.TargetPosition()));
    EXPECT_EQ(borisCopy->AiModel().CurrentAiMoveState(), EBotAiState::Stopping);

    // This time the record itself has its point left out, and the copy must end up without a
    // target rather than with an invented one. It goes to the others only, so just Boris's copy is
    // checked.
    SendRecord(*anna, ENetworkEvents::BotChangeMoveAiState,
               RealtimeAiMoveBotData{annasBot->Id(), {}, EBotAiState::Moving});
    ASSERT_TRUE(RunUntil([&] { return borisCopy->AiModel().CurrentAiMoveState() == EBotAiState::Moving; }, 1));
    EXPECT_FALSE(borisCopy->AiModel().TargetPosition());
}

using BarrelSyncTest = BotArena;

/// Whether each part but the last that holds any lists ten barrels, and together they list every intact one.
void ExpectPartsList(const GameClient& master)
{
    // Every entry ends in a semicolon, so counting those counts the barrels. With 23 intact ones
    // the parts hold 10, 10 and 3, and the rest none.
    int listed = 0;
    bool hasEnded = false;
    for (int number = 0; number < 10; ++number)
    {
        // A part that was never written, or holds no text, gives a null pointer and counts as
        // having no entries.
        const auto* text =
            master.Get<INetworkProperties>().GetProperty(fmt::format("barrels{}", number)).TryAs<std::string>();
        const int entries = text ? static_cast<int>(std::ranges::count(*text, ';')) : 0;
        EXPECT_TRUE(!hasEnded || entries == 0) << number;
        EXPECT_TRUE(entries == 0 || text->ends_with(";")) << number;
        // Set only after the checks above, so the first part with fewer than ten may still hold
        // some; those after it may not.
        hasEnded = hasEnded || entries < 10;
        listed += entries;
    }
    const auto& barrels = master.Get<IBarrelsStorage>().GetBarrels();
    EXPECT_EQ(listed, std::ranges::count_if(barrels, [](const IBarrel* barrel) { return !barrel->IsExploded(); }));
}

TEST_F(BarrelSyncTest, TheMasterListsTenBarrelsToAPartAndEmptiesThePartsItNoLongerNeeds)
{
    GameClient& anna = JoinArena();
    ExpectPartsList(anna);
    EXPECT_EQ(anna.Get<IBarrelsStorage>().Count(), BarrelsCount);

    const auto& barrels = anna.Get<IBarrelsStorage>().GetBarrels();
    // Despawning may change the storage's list, so the loop goes over a copy of the first 15
    // pointers.
    for (IBarrel* barrel : std::vector(barrels.begin(), barrels.begin() + 15))
        barrel->Despawn();
    // A new player makes the master write the list again, now 15 barrels shorter.
    JoinArena();
    ExpectPartsList(anna);
    const auto* part5 = anna.Get<INetworkProperties>().GetProperty("barrels5").TryAs<std::string>();
    ASSERT_TRUE(part5);
    EXPECT_EQ(*part5, "");
}

TEST_F(BarrelSyncTest, ABlastReachesABarrelThatTheTextMovedAndWrecksAreNotListed)
{
    GameClient& anna = JoinArena();
    // Seven digits move this one by more than the exact match allows. It is listed when the next player comes.
    const Vector3 odd{123.456789f, 10.1f, -234.567891f};
    IBarrel& annasBarrel = anna.Get<IBarrelsFactory>().CreateBarrel(odd, 100);
    GameClient& boris = JoinArena();
    const auto nearOdd = [&](const GameClient& client) -> IBarrel* {
        for (IBarrel* barrel : client.Get<IBarrelsStorage>().GetBarrels())
            if (Distance(barrel->Position(), odd) < 0.01f)
                return barrel;
        return nullptr;
    };
    IBarrel* borisBarrel = nearOdd(boris);
    ASSERT_TRUE(borisBarrel);
    // The exact search fails with the original coordinates, which proves that the text moved the
    // barrel and that the blast below cannot rely on an exact match.
    EXPECT_FALSE(boris.Get<IBarrelsStorage>().GetBarrelByPosition(odd));

    annasBarrel.Explode(PlayerOf(anna).Id());
    // Explode acts on this client alone; the event tells the others. Clara's join then gives it
    // the time to reach Boris.
    anna.Get<IBarrelsSyncManager>().SendEventExplosion(annasBarrel, PlayerOf(anna).Id());
    GameClient& clara = JoinArena();
    EXPECT_TRUE(borisBarrel->IsExploded());
    // nearOdd does not leave out exploded barrels, so this means that Clara has no barrel there at
    // all, not even a wreck.
    EXPECT_FALSE(nearOdd(clara));
}

TEST_F(BarrelSyncTest, EitherDecimalMarkReadsAndAnEntryThatCannotBeReadIsSkipped)
{
    GameClient& anna = JoinArena();
    GameClient& boris = JoinArena();
    // Of the four entries the first has a letter for a coordinate and the third lacks the number
    // after the colon, hence two log lines. The second reads as 5, 7, 9 and the fourth, with both
    // marks mixed, as 2.5, 7.25, -9.75.
    anna.Get<INetworkProperties>().SetProperty("barrels9", "1!2!x:100;5!7!9:50;8!8!8;2,5!7.25!-9,75:50;");
    RunSeconds(1);
    EXPECT_TRUE(boris.Get<IBarrelsStorage>().GetBarrelByPosition({5, 7, 9}));
    EXPECT_TRUE(boris.Get<IBarrelsStorage>().GetBarrelByPosition({2.5f, 7.25f, -9.75f}));
    EXPECT_EQ(log.Take("Malformed entry in room property barrels9"), 2);
}

TEST_F(BarrelSyncTest, OnlyTheMastersBlastCounts)
{
    GameClient& anna = JoinArena();
    GameClient& boris = JoinArena();
    IBarrel* barrel = nullptr;
    for (IBarrel* each : boris.Get<IBarrelsStorage>().GetBarrels())
        if (!each->IsExploded())
            barrel = each;
    ASSERT_TRUE(barrel);
    // Boris only sends the event and does not explode his own barrel, so the test is about what
    // Anna makes of it.
    boris.Get<IBarrelsSyncManager>().SendEventExplosion(*barrel, PlayerOf(boris).Id());
    RunFrames(5);
    EXPECT_FALSE(anna.Get<IBarrelsStorage>().GetBarrelByPosition(barrel->Position())->IsExploded());
}

/// Shoots the barrel from two metres in front of it with a bullet of that much damage.
void ShootAt(GameClient& client, const IBarrel& barrel, int damage)
{
    const WeaponData& rifle = client.Get<IWeaponDataProvider>().GetWeaponData("AK47");
    IBullet& bullet = client.Get<IBulletFactory>().CreateBullet(rifle.BulletName);
    // The damage is given apart from the weapon's data, so a test can take off an exact amount of
    // health.
    bullet.InitializationLogic(LocalPlayerOf(client).Id(), damage, rifle);
    bullet.InitializationView(barrel.Position() + Vector3{0, 0.6f, -2}, Axis::Forward,
                              client.Get<INetworkTimeProvider>().RawNetworkTime());
}

TEST_F(BarrelSyncTest, OnlyTheMasterCountsHealthAndExplodesABarrelOnceForEveryone)
{
    GameClient& anna = JoinArena();
    GameClient& boris = JoinArena();
    IBarrel* annasBarrel = nullptr;
    IBarrel* borisBarrel = nullptr;
    // Looks for a barrel that both clients find at exactly the same place, passing over those that
    // the text has moved. The assignment in the condition is meant: it keeps Boris's barrel when
    // the search succeeds.
    for (IBarrel* each : anna.Get<IBarrelsStorage>().GetBarrels())
        if ((borisBarrel = boris.Get<IBarrelsStorage>().GetBarrelByPosition(each->Position())))
        {
            annasBarrel = each;
            break;
        }
    ASSERT_TRUE(annasBarrel);
    const int hp = annasBarrel->Hp();
    int explosions = 0;
    annasBarrel->OnExplosion += {this, [&](IBarrel&, int) { ++explosions; }};

    // Enough damage to destroy the barrel, but fired on a client that is not the master, so it
    // must change neither copy.
    ShootAt(boris, *borisBarrel, hp);
    RunSeconds(0.5f);
    EXPECT_EQ(borisBarrel->Hp(), hp);
    EXPECT_FALSE(annasBarrel->IsExploded() || borisBarrel->IsExploded());

    ShootAt(anna, *annasBarrel, hp - 1);
    RunSeconds(0.5f);
    EXPECT_EQ(annasBarrel->Hp(), 1);
    // Two bullets of 1 damage are under way at once against 1 health. The second must neither take
    // the health to -1 nor set off another explosion.
    ShootAt(anna, *annasBarrel, 1);
    ShootAt(anna, *annasBarrel, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(annasBarrel->Hp(), 0);
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(annasBarrel->IsExploded());
    EXPECT_TRUE(borisBarrel->IsExploded()) << "through the master's event";
    // Health is not sent to the others: Boris's barrel goes from full health straight to exploded.
    EXPECT_EQ(borisBarrel->Hp(), hp);
}

} // namespace

} // namespace vexmoor
