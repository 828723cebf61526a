#pragma once

#include "battle/modes/IGameModeState.h"
#include "contracts/characters/ICharacterModel.h"
#include "frame/container/SceneService.h"

#include <span>

namespace vexmoor
{

class IPlayer;
class IPlayerInfoController;
class PlayerInfoView;

/// A timed round in which everybody comes back after each death, and bots fill the room. When the clock runs out,
/// the rank and the reward are reckoned and the results are shown.
class GameModeStateDeathmatch final : public IGameModeState, public SceneService
{
public:
    GameModeStateDeathmatch(Container& container, PlayerInfoView* playerInfoView)
        : SceneService(container), _playerInfoView(playerInfoView)
    {
    }

    void Initialize(IPlayer& localPlayer) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    static constexpr float TimeAnimationLevelOne = 10;
    static constexpr float TimeAnimationLevelTwo = 5;
    /// Where respawns keep away from everybody else.
    static constexpr float SpawnMinDistance = 10;

    void BindModeServices();
    void FillRoom();
    void PlayerModelOnDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                          int weaponId, std::span<const int> assists);
    void OnFinishKillCamera();
    void OnRoundComplete();
    void BattleResultsControllerOnClose();

    PlayerInfoView* _playerInfoView;
    IPlayer* _localPlayer = nullptr;
    IPlayerInfoController* _playerInfo = nullptr;
};

} // namespace vexmoor
