#pragma once

#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "frame/config/IConfigsProvider.h"
#include "support/game/GameTest.h"

#include <map>

namespace vexmoor
{

/// The client's own player, in a battle or in the hub; throws when it has none.
IPlayer& LocalPlayerOf(const GameClient& client);

/// The fixture of played battles. Clients that are added for one mode meet in one room while it is open.
///
///     SetConfig(EConfigProperty::MaxCharactersCountInDeathmatch, 2);
///     GameClient& anna = AddPlayer(EGameMode::Deathmatch);
///     Kill(PlayerOf(anna));
class BattleTest : public GameTest
{
protected:
    using GameTest::GameTest;

    /// Replaces a value of Jsons/MainConfig for the clients that this fixture adds from now on.
    void SetConfig(EConfigProperty property, float value) { _config[property] = value; }
    /// A new client, run until its battle scene is installed. Its player has not spawned yet.
    GameClient& JoinBattle(EGameMode mode, ClientOptions options = {});
    /// JoinBattle, then runs until its player has spawned and the screen is clear.
    GameClient& AddPlayer(EGameMode mode, const ClientOptions& options = {});
    /// Runs until the client's player is alive and the screen is clear; throws when that does not happen.
    void RunUntilSpawned(GameClient& client);

    static IPlayer& PlayerOf(const GameClient& client) { return LocalPlayerOf(client); }
    /// The character with that id as this client sees it; throws when it has none.
    static ICharacter& CharacterOn(const GameClient& client, int id);
    /// On the client that owns the victim. Without a killer, the zone does it.
    static void Kill(ICharacter& victim, const ICharacter* killer = nullptr);

private:
    std::map<EConfigProperty, float> _config;
};

} // namespace vexmoor
