/*
 * Holds references to the deathmatch mode's collaborators and one cached limit. Initialization
 * must be called to follow joining and leaving players, while Dispose unsubscribes from them and
 * from master changes.
 */
#pragma once

#include "bots/keepers/IBotControllers.h"
#include "engine/core/Handle.h"
#include "frame/config/IConfigsProvider.h"

namespace vexmoor
{

class IBotManager;
class ICharactersStorage;
class IGameRoundController;
class INetworkEventSystem;

class BotDeathmatchController final : public IBotDeathmatchController, public Tracked
{
public:
    BotDeathmatchController(ICharactersStorage& characters, IBotManager& bots, IGameRoundController& round,
                            INetworkEventSystem& network, IConfigsProvider<EConfigProperty>& config);

    void Initialization() override;
    void Dispose() override;

private:
    void OnAddPlayer();
    void OnRemovePlayer();
    void OnChangeMaster();

    ICharactersStorage& _characters;
    IBotManager& _bots;
    IGameRoundController& _round;
    INetworkEventSystem& _network;
    // Read once at construction, so later config changes have no effect here.
    int _maxCharactersCount;
};

} // namespace vexmoor
