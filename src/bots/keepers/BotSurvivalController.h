/*
 * Carries the survival mode's bot state from the waiting phase into the flight. Initialization
 * subscribes to the landing area, the players and the change of master, and StartFlight adds the
 * airplane and the airdrop. Those two also mark the phase: they are empty before the flight and
 * set from then on, and the handling of a new master depends on it.
 */
#pragma once

#include "bots/airdrop/BotSurvivalAirdropController.h"
#include "bots/keepers/IBotControllers.h"
#include "engine/scene/Routine.h"
#include "frame/config/IConfigsProvider.h"

#include <optional>

namespace vexmoor
{

class IBotManager;
class ICharactersStorage;
class IDropItemSpawner;
class IDropItemSyncManager;
class IGameRoundLandingAreaController;
class INetworkEventSystem;

class BotSurvivalController final : public IBotSurvivalController, public Tracked
{
public:
    /// How long a dead bot lies there.
    static constexpr float ExitBotDealy = 2;
    static constexpr float BackpackDropItemYOffset = 1.15f;

    BotSurvivalController(IGameRoundLandingAreaController& landingArea, ISpawnPointProviderPlayer& playerPoints,
                          IBotManager& bots, IDropItemSyncManager& dropItemSync, IDropItemSpawner& dropItemSpawner,
                          INetworkEventSystem& network, ICharactersStorage& characters, IEngineAPI& engine,
                          IConfigsProvider<EConfigProperty>& config);

    void Initialization() override;
    void StartFlight(IAirplaneController& airplane) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void OnAddPlayer();
    void OnRemovePlayer();
    void StopFollowingPlayers();
    // Ends the waiting phase: hides the bots and starts listening for their deaths.
    void LangingComplete();
    void OnJumpArea(bool isInside);

    void OnBotDie(IBot& bot);
    Routine RemoveLater(int botId);
    void DropLoot(const IBot& bot);

    void OnChangeMaster();
    void ProtectBotsThatHaveNotLanded();
    void RemoveTheDead();

    IGameRoundLandingAreaController& _landingArea;
    ISpawnPointProviderPlayer& _playerPoints;
    IBotManager& _bots;
    IDropItemSyncManager& _dropItemSync;
    IDropItemSpawner& _dropItemSpawner;
    INetworkEventSystem& _network;
    ICharactersStorage& _characters;
    IEngineAPI& _engine;
    // Kept as a provider because the character limit is read afresh at each change of master.
    IConfigsProvider<EConfigProperty>& _config;

    // Both are there from the start of the flight.
    IAirplaneController* _airplane = nullptr;
    // Stays after the drop has ended, since a new master still asks it which bots are aloft.
    std::optional<BotSurvivalAirdropController> _airdrop;
    /// Until the airplane leaves the jump area.
    bool _isDropping = false;
};

} // namespace vexmoor
