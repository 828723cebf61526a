/*
 * Brings game clients into a battle and hands tests their players and characters. JoinBattle adds
 * a client and runs frames until its battle scene is up, and AddPlayer goes on until the player
 * has spawned. A wait that runs out or a lookup that finds nothing throws, so a test does not go
 * on with a half-ready client.
 */
#include "support/game/BattleTest.h"

#include "frame/fade/IScreenFadeController.h"

namespace vexmoor
{

GameClient& BattleTest::JoinBattle(EGameMode mode, ClientOptions options)
{
    constexpr float LongestWayToABattle = 30;
    // The mode decides this, whatever Start the caller's options held.
    options.Start = mode == EGameMode::Survival  ? EStartTarget::Survival
                    : mode == EGameMode::Polygon ? EStartTarget::Training
                                                 : EStartTarget::Deathmatch;
    GameClient& client = AddClient(options);
    auto& config = client.GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    const auto hasArrived = [&] {
        // In every frame, so that they also hold over an A/B test's.
        for (const auto& [property, value] : _config)
            config.SetValue(property, value);
        return client.IsIn(mode == EGameMode::Polygon ? ESceneType::Polygon : ESceneType::Game);
    };
    if (!RunUntil(hasArrived, LongestWayToABattle))
        throw std::runtime_error("The client did not reach the battle.");
    return client;
}

GameClient& BattleTest::AddPlayer(EGameMode mode, const ClientOptions& options)
{
    GameClient& client = JoinBattle(mode, options);
    RunUntilSpawned(client);
    return client;
}

void BattleTest::RunUntilSpawned(GameClient& client)
{
    // PlayerOf throws when the client lists no local player, and that would end the wait at once,
    // so call this on a client that has joined its battle.
    if (!RunUntil([&] { return PlayerOf(client).Model().IsLive() && client.Get<IScreenFadeController>().IsUnfaded(); }))
        throw std::runtime_error("The player did not spawn.");
}

IPlayer& LocalPlayerOf(const GameClient& client)
{
    for (IPlayer* player : client.Get<ICharactersStorage>().GetPlayers())
        if (player->IsLocal())
            return *player;
    throw std::runtime_error("The client has no player.");
}

ICharacter& BattleTest::CharacterOn(const GameClient& client, int id)
{
    ICharacter* character = client.Get<ICharactersStorage>().GetCharacterById(id);
    if (!character)
        throw std::runtime_error(fmt::format("The client has no character {}.", id));
    return *character;
}

void BattleTest::Kill(ICharacter& victim, const ICharacter* killer)
{
    // The damage equals all the Hp left. Without a killer the victim's own id is passed as the
    // source: victim 3 alone gives DeathArea and id 3, while with killer 7 it gives Barrel and id
    // 7.
    victim.Model().TakeDamage(victim.Model().Hp(), EHitType::Normal,
                              killer ? EDamageType::Barrel : EDamageType::DeathArea, {}, 0,
                              (killer ? *killer : victim).Id());
}

} // namespace vexmoor
