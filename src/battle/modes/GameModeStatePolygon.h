#pragma once

#include "battle/modes/IGameModeState.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/world/SpawnPointInfo.h"
#include "frame/container/SceneService.h"

#include <span>

namespace vexmoor
{

class IInventoryOperationsPolygon;
class IPlayer;
class IPlayerInfoController;
class PlayerInfoView;
class SpawnPointProviderPolygonView;

/// The training range: the player picks weapons from fixed loot points and practises on training bots, dying and
/// coming back at one point without end. The round never runs out, and there is no rank, reward or results window.
class GameModeStatePolygon final : public IGameModeState, public SceneService
{
public:
    static constexpr float DecalsMaxDistanceForDraw = 600;
    static constexpr const char* BotsSkinName = "TrainingSoldier";

    GameModeStatePolygon(Container& container, PlayerInfoView* playerInfoView,
                         SpawnPointProviderPolygonView* spawnPointView)
        : SceneService(container), _playerInfoView(playerInfoView), _spawnPointView(spawnPointView)
    {
    }

    void Initialize(IPlayer& localPlayer) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BindModeServices();
    void ShowNameplates();
    void HideHudElements();
    void CreateAndSpawnBots();
    void CreateStandBots();
    void CreateAreaBot();
    void CreateWayBots();
    void OnSpawned();
    void PlayerModelOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                          int weaponId, std::span<const int> assists);
    void OnFinishScreenFade();
    void OpenAndCollectDropItems();

    PlayerInfoView* _playerInfoView;
    SpawnPointProviderPolygonView* _spawnPointView;
    IPlayer* _localPlayer = nullptr;
    IPlayerInfoController* _playerInfo = nullptr;
    IInventoryOperationsPolygon* _inventoryOperations = nullptr;
    SpawnPointInfo _playerPoint;
};

} // namespace vexmoor
