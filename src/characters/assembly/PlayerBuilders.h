/*
 * Shares one set of building steps between hub and battle. The base class offers them as protected
 * methods and runs them without a network. The derived class calls the same steps from its
 * overrides, with the network step between creation and arming.
 */
#pragma once

#include "characters/assembly/IPlayerBuilder.h"
#include "engine/core/Handle.h"

namespace vexmoor
{

class IAvatarsContainerBuilder;
class ICharactersStorage;
class IEngineEventMediator;
class INetworkObjectEventProvider;
class IWeaponFactory;
class IWeaponsContainerBuilder;
class SharedData;

/// The hub's builder: one local player, without a network. Its steps are also those of the battle's.
class PlayerBuilderBase : public IPlayerBuilder, public Tracked
{
public:
    PlayerBuilderBase(IPlayerFactory& playerFactory, IAvatarsContainerBuilder& avatarsBuilder,
                      IWeaponFactory& weaponFactory, IWeaponsContainerBuilder& weaponsBuilder,
                      IEngineEventMediator& eventMediator, ICharactersStorage& characters)
        : _playerFactory(playerFactory), _avatarsBuilder(avatarsBuilder), _weaponFactory(weaponFactory),
          _weaponsBuilder(weaponsBuilder), _eventMediator(eventMediator), _characters(characters)
    {
    }

    void Initialize() override {}
    IPlayer& BuildLocalPlayer(std::string nickname, GameObject& playerView) override;
    IPlayer* BuildRemotePlayer(std::string /*nickname*/, GameObject& /*playerView*/) override { return nullptr; }

protected:
    // Gives back a player that has its avatar but no weapons, no network and no place in the
    // storage yet.
    IPlayer& CreateOnAvatar(std::string nickname, bool isLocal, GameObject& playerView);
    /// Needs the player's id, and so comes after the network.
    void Arm(IPlayer& player);
    // To be called once per player, as each call adds registrations and the handlers that remove
    // them.
    void RegisterUpdates(IPlayer& player);
    ICharactersStorage& Characters() const { return _characters; }

private:
    // Private, so that the battle's builder goes through the steps above; only the storage has an
    // accessor, because the derived class passes it to Build itself.
    IPlayerFactory& _playerFactory;
    IAvatarsContainerBuilder& _avatarsBuilder;
    IWeaponFactory& _weaponFactory;
    IWeaponsContainerBuilder& _weaponsBuilder;
    IEngineEventMediator& _eventMediator;
    ICharactersStorage& _characters;
};

/// The battle's builder: the local player on a network object, and a mirror for each of the others'.
class PlayerBuilderGame final : public PlayerBuilderBase
{
public:
    PlayerBuilderGame(IPlayerFactory& playerFactory, IAvatarsContainerBuilder& avatarsBuilder,
                      IWeaponFactory& weaponFactory, IWeaponsContainerBuilder& weaponsBuilder,
                      IEngineEventMediator& eventMediator, ICharactersStorage& characters,
                      IPlayerNetworkContainerBuilder& networkBuilder, INetworkObjectEventProvider& networkObjects,
                      SharedData& sharedData)
        : PlayerBuilderBase(playerFactory, avatarsBuilder, weaponFactory, weaponsBuilder, eventMediator, characters),
          _networkBuilder(networkBuilder), _networkObjects(networkObjects), _sharedData(sharedData)
    {
    }

    // Until this is called, network objects that come and go neither make mirrors nor dispose of
    // them.
    void Initialize() override;
    IPlayer& BuildLocalPlayer(std::string nickname, GameObject& playerView) override;
    // Also serves as the handler for created network objects, so its parameters have to fit that
    // event.
    IPlayer* BuildRemotePlayer(std::string nickname, GameObject& playerView) override;

private:
    // Covers what the local player and a mirror have in common, up to the point where the
    // statistics get their properties.
    IPlayer& Assemble(std::string nickname, bool isLocal, GameObject& playerView);
    void OnObjectDestroyed(GameObject& object, int actorNumber, bool isLocal);

    // The network services and the shared data are needed in battle only, so they are kept here
    // and not in the base class.
    IPlayerNetworkContainerBuilder& _networkBuilder;
    INetworkObjectEventProvider& _networkObjects;
    SharedData& _sharedData;
};

} // namespace vexmoor
