#pragma once

#include "battle/modes/IGameModeState.h"
#include "frame/container/SceneService.h"

namespace vexmoor
{

class IBotSurvivalController;
class IInventoryOperationsSurvival;
class ILandingOperationsSurvival;
class IPlayer;
class IPlayerInfoController;
class ISurvivalResultsOperations;
class PlayerInfoView;

/// Last one standing. Everybody waits in the landing area, flies over the island and jumps, loots and fights inside a
/// shrinking zone; nobody comes back. The work is done by the loot, landing and results operations that it drives.
class GameModeStateSurvival final : public IGameModeState, public SceneService
{
public:
    GameModeStateSurvival(Container& container, PlayerInfoView* playerInfoView)
        : SceneService(container), _playerInfoView(playerInfoView)
    {
    }

    void Initialize(IPlayer& localPlayer) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BindModeServices();
    void BindViews();
    void FillRoom();

    PlayerInfoView* _playerInfoView;
    IPlayer* _localPlayer = nullptr;
    IInventoryOperationsSurvival* _inventoryOperations = nullptr;
    ILandingOperationsSurvival* _landingOperations = nullptr;
    ISurvivalResultsOperations* _resultsOperations = nullptr;
    IBotSurvivalController* _botController = nullptr;
    IPlayerInfoController* _playerInfo = nullptr;
};

} // namespace vexmoor
