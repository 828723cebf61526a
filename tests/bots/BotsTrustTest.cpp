#include "bots/BotArena.h"
#include "bots/ai/IBotAiModel.h"
#include "bots/avatar/IBotAvatarController.h"
#include "bots/registry/IBotManager.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IWeapon.h"
#include "network/bots/BotRecords.h"
#include "network/events/INetworkEventSystem.h"
#include "network/properties/INetworkProperties.h"
#include "world/barrels/IBarrels.h"

namespace vexmoor
{

namespace
{

/// A master with one bot, whose players have not spawned, so nothing disturbs what a test sends.
class QuietArena : public BotArena
{
protected:
    void SetUp() override
    {
        anna = &JoinArena({.StartsMode = false});
        annasBot = &anna->Get<IBotManager>().CreateSpawnDetmatchBot(true);
        boris = &JoinArena({.StartsMode = false});
        RunSeconds(1);
        borisCopy = boris->Get<IBotManager>().GetBotById(annasBot->Id());
        ASSERT_TRUE(borisCopy);
    }

    static void Send(GameClient& from, ENetworkEvents code, NetworkValue content)
    {
        from.Get<INetworkEventSystem>().RaiseEvent(code, std::move(content), ETargetGroup::Others);
    }
    template <class Record> static void SendRecord(GameClient& from, ENetworkEvents code, const Record& record)
    {
        Send(from, code, from.Get<INetworkEventSystem>().Records().Pack(record));
    }

    GameClient* anna = nullptr;
    GameClient* boris = nullptr;
    IBot* annasBot = nullptr;
    IBot* borisCopy = nullptr;
};

using BotsTrustTest = QuietArena;

TEST_F(BotsTrustTest, OnlyTheMasterIsHeard)
{
    GameClient& clara = JoinArena({.StartsMode = false});
    RunSeconds(1);
    const int botId = annasBot->Id();
    Send(clara, ENetworkEvents::AddBot, 5000);
    Send(clara, ENetworkEvents::RemoveBot, botId);
    SendRecord(clara, ENetworkEvents::BotDie,
               RealtimeDieBotData{botId,
                                  clara.Get<INetworkEventSystem>().LocalPlayerIsMaster() ? 0 : 1,
                                  EHitType::Normal,
                                  EWeaponType::None,
                                  EDamageType::DeathArea,
                                  0,
                                  {}});
    RunSeconds(1);

    for (const GameClient* client : {anna, boris})
    {
        EXPECT_EQ(client->Get<IBotManager>().BotsCount(), 1);
        ASSERT_TRUE(client->Get<IBotManager>().GetBotById(botId));
        EXPECT_TRUE(client->Get<IBotManager>().GetBotById(botId)->Model().IsLive());
    }
}

TEST_F(BotsTrustTest, TheMastersRecordsThatMakeNoSenseAreDropped)
{
    const std::string weapon = borisCopy->WeaponsContainer().CurrentWeapon()->WeaponData().WeaponName;
    const EBotAiState aim = borisCopy->AiModel().CurrentAiAimState();
    const int id = annasBot->Id();
    Send(*anna, ENetworkEvents::AddBot, id);
    Send(*anna, ENetworkEvents::AddBot, 12);
    Send(*anna, ENetworkEvents::AddBot, std::string("1001"));
    SendRecord(*anna, ENetworkEvents::BotDie,
               RealtimeDieBotData{id, 1, static_cast<EHitType>(77), EWeaponType::None, EDamageType::DeathArea, 0, {}});
    SendRecord(*anna, ENetworkEvents::BotChangeWeapon, RealtimeWeaponBotData{id, 999});
    SendRecord(*anna, ENetworkEvents::BotChangeAimAiState, RealtimeAiAimBotData{id, -1, static_cast<EBotAiState>(42)});
    SendRecord(*anna, ENetworkEvents::BotsData, std::vector{RealtimeUpdateBotData{id, -5, annasBot->Position()}});
    int lowestHp = borisCopy->Model().Hp();
    for (int frame = 0; frame < 5; ++frame)
    {
        RunFrames(1);
        lowestHp = std::min(lowestHp, borisCopy->Model().Hp());
    }

    EXPECT_GT(lowestHp, 0);
    EXPECT_EQ(boris->Get<IBotManager>().BotsCount(), 1);
    EXPECT_TRUE(borisCopy->Model().IsLive());
    EXPECT_EQ(borisCopy->WeaponsContainer().CurrentWeapon()->WeaponData().WeaponName, weapon);
    EXPECT_EQ(borisCopy->AiModel().CurrentAiAimState(), aim);
}

using BotRespawnTest = QuietArena;

TEST_F(BotRespawnTest, ADeadBotComesBackTwoSecondsLaterInvulnerableAndWhole)
{
    Kill(*annasBot);
    RunSeconds(1.9f);
    EXPECT_FALSE(annasBot->Model().IsLive());
    RunSeconds(0.2f);
    EXPECT_EQ(annasBot->Model().Hp(), annasBot->Model().MaxHp());
    EXPECT_TRUE(annasBot->IsInvulnerability());
    RunSeconds(3);
    EXPECT_FALSE(annasBot->IsInvulnerability());
    EXPECT_TRUE(borisCopy->Model().IsLive());

    IBot& removed = anna->Get<IBotManager>().CreateSpawnDetmatchBot(true);
    Kill(removed);
    RunSeconds(1);
    anna->Get<IBotManager>().RemoveBot(removed.Id());
    RunSeconds(2);
    EXPECT_FALSE(removed.Model().IsLive());
}

TEST_F(BotsTrustTest, ABotThatDiedJustBeforeTheMasterVanishedRespawnsOnTheNewOne)
{
    Kill(*annasBot);
    RunFrames(3);
    // Its link is cut before the respawn is due: the others learn of it only when the link times out.
    anna->Link().Cut = true;
    ASSERT_TRUE(RunUntil([&] { return boris->Get<INetworkEventSystem>().LocalPlayerIsMaster(); }, 60));
    EXPECT_FALSE(borisCopy->Model().IsLive());
    EXPECT_TRUE(RunUntil([&] { return borisCopy->Model().IsLive(); }, 3));
    EXPECT_TRUE(borisCopy->IsLocal());
}

TEST_F(BotsTrustTest, ATargetThatHasLeftIsLost)
{
    IBot& target = anna->Get<IBotManager>().CreateSpawnDetmatchBot(true);
    target.Avatar().SetPosition(annasBot->Position() + Vector3{3, 0, 0});
    annasBot->AiModel().ChangeAim(EBotAiState::AttacksTarget, &target);
    RunFrames(1);
    ASSERT_EQ(annasBot->AiModel().TargetCharacter(), &target);

    anna->Get<IBotManager>().RemoveBot(target.Id());
    RunFrames(2);
    EXPECT_NE(annasBot->AiModel().TargetCharacter(), &target);
}

using BotSyncTest = QuietArena;

TEST_F(BotSyncTest, TheMasterLearnsItsBotsMoveTargetFromTheEchoLikeEveryoneElse)
{
    IBotAiModel& ai = annasBot->AiModel();
    Vector3 point = annasBot->Position() + Vector3{20, 0, 0};
    // Points travel in steps of about a centimetre.
    const auto isNear = [&](std::optional<Vector3> target) { return target && Distance(*target, point) < 0.1f; };
    ai.RaiseCurrentAiMoveState(EBotAiState::Moving, point);
    EXPECT_FALSE(isNear(ai.TargetPosition()));
    ASSERT_TRUE(RunUntil([&] { return isNear(ai.TargetPosition()); }, 1));
    EXPECT_TRUE(isNear(borisCopy->AiModel().TargetPosition()));

    // A state without a point travels as one that no ground is near, so the bot does not think it has arrived.
    ai.RaiseCurrentAiMoveState(EBotAiState::Stopping, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return ai.CurrentAiMoveState() == EBotAiState::Stopping; }, 1));
    point = {1, 1, 1};
    EXPECT_TRUE(isNear(ai.TargetPosition()));
    EXPECT_EQ(borisCopy->AiModel().CurrentAiMoveState(), EBotAiState::Stopping);

    SendRecord(*anna, ENetworkEvents::BotChangeMoveAiState,
               RealtimeAiMoveBotData{annasBot->Id(), {}, EBotAiState::Moving});
    ASSERT_TRUE(RunUntil([&] { return borisCopy->AiModel().CurrentAiMoveState() == EBotAiState::Moving; }, 1));
    EXPECT_FALSE(borisCopy->AiModel().TargetPosition());
}

class BarrelSyncTest : public BotArena
{
};

TEST_F(BarrelSyncTest, ABlastReachesABarrelThatTheTextMovedAndWrecksAreNotListed)
{
    GameClient& anna = JoinArena({.StartsMode = false});
    anna.Get<IBarrelsSpawner>().CreateAndSpawnBarrels(5);
    // Seven digits move this one by more than the exact match allows. It is listed when the next player comes.
    const Vector3 odd{123.456789f, 10.1f, -234.567891f};
    IBarrel& annasBarrel = anna.Get<IBarrelsFactory>().CreateBarrel(odd, 100);
    GameClient& boris = JoinArena({.StartsMode = false});
    RunSeconds(1);
    ASSERT_EQ(boris.Get<IBarrelsStorage>().Count(), 6);
    EXPECT_FALSE(boris.Get<IBarrelsStorage>().GetBarrelByPosition(odd));

    annasBarrel.Explode(annasBarrel.Hp());
    anna.Get<IBarrelsSyncManager>().SendEventExplosion(annasBarrel, 1);
    GameClient& clara = JoinArena({.StartsMode = false});
    RunSeconds(1);
    const auto exploded = [](const GameClient& client) {
        return std::ranges::count_if(client.Get<IBarrelsStorage>().GetBarrels(),
                                     [](const IBarrel* barrel) { return barrel->IsExploded(); });
    };
    EXPECT_EQ(exploded(boris), 1);
    // The master still holds its wreck for a moment, but lists it no more.
    EXPECT_EQ(anna.Get<IBarrelsStorage>().Count(), 6);
    EXPECT_EQ(clara.Get<IBarrelsStorage>().Count(), 5);
    EXPECT_EQ(exploded(clara), 0);
}

TEST_F(BarrelSyncTest, TheMasterListsTenBarrelsToAPartAndEmptiesThePartsItNoLongerNeeds)
{
    GameClient& anna = JoinArena();
    const auto part = [&](int number) {
        const auto* text =
            anna.Get<INetworkProperties>().GetProperty(fmt::format("barrels{}", number)).TryAs<std::string>();
        return text ? *text : "none";
    };
    for (int number = 0; number < 6; ++number)
    {
        EXPECT_EQ(std::ranges::count(part(number), ';'), 10) << number;
        EXPECT_TRUE(part(number).ends_with(";")) << number;
    }
    EXPECT_EQ(part(6), "none");

    const auto& barrels = anna.Get<IBarrelsStorage>().GetBarrels();
    for (IBarrel* barrel : std::vector(barrels.begin(), barrels.begin() + 15))
        barrel->Despawn();
    GameClient& boris = JoinArena();
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(part(4), ';'), 5);
    EXPECT_EQ(part(5), "");
    EXPECT_EQ(boris.Get<IBarrelsStorage>().Count(), BarrelsCount - 15);
}

TEST_F(BarrelSyncTest, EitherDecimalMarkReadsAndAnEntryThatCannotBeReadIsSkipped)
{
    GameClient& anna = JoinArena({.StartsMode = false});
    anna.Get<IBarrelsSpawner>().CreateAndSpawnBarrels(3);
    GameClient& boris = JoinArena({.StartsMode = false});
    RunSeconds(1);
    ASSERT_EQ(boris.Get<IBarrelsStorage>().Count(), 3);

    anna.Get<INetworkProperties>().SetProperty("barrels9", "1!2!x:100;5!7!9:50;8!8!8;2,5!7.25!-9,75:50;");
    RunSeconds(1);
    EXPECT_EQ(boris.Get<IBarrelsStorage>().Count(), 5);
    EXPECT_TRUE(boris.Get<IBarrelsStorage>().GetBarrelByPosition({5, 7, 9}));
    EXPECT_TRUE(boris.Get<IBarrelsStorage>().GetBarrelByPosition({2.5f, 7.25f, -9.75f}));
    EXPECT_EQ(log.Take("Malformed entry in room property barrels9"), 2);
}

TEST_F(BarrelSyncTest, OnlyTheMastersBlastCounts)
{
    GameClient& anna = JoinArena({.StartsMode = false});
    anna.Get<IBarrelsSpawner>().CreateAndSpawnBarrels(3);
    GameClient& boris = JoinArena({.StartsMode = false});
    RunSeconds(1);
    IBarrel& barrel = *boris.Get<IBarrelsStorage>().GetBarrels().front();
    boris.Get<IBarrelsSyncManager>().SendEventExplosion(barrel, 1);
    RunSeconds(1);
    EXPECT_FALSE(anna.Get<IBarrelsStorage>().GetBarrelByPosition(barrel.Position())->IsExploded());
}

} // namespace

} // namespace vexmoor
