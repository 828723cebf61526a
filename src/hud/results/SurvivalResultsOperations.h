#pragma once

#include "contracts/characters/ICharacterModel.h"
#include "engine/scene/Routine.h"
#include "frame/container/SceneService.h"
#include "hud/results/ISurvivalResultsOperations.h"

#include <span>

namespace vexmoor
{

class ICharacter;

/// However a Survival battle ends for the local player (its death, the last one standing, the clock, or a leaver
/// who leaves one alive), the place, the reward and both ratings are reckoned and stored once, and the results shown.
class SurvivalResultsOperations final : public ISurvivalResultsOperations, public SceneService
{
public:
    explicit SurvivalResultsOperations(Container& container) : SceneService(container) {}

    void Initialize(IPlayer& localPlayer) override;
    void Dispose() override;

private:
    void OnLandingAreaComplete();
    void WatchDeath(ICharacter& character);
    void OnCharacterDie(ICharacter& character);
    Routine EndAfterTheKillIsCounted();
    void OnLocalPlayerDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType, int damageOwnerId,
                          int weaponId, std::span<const int> assists);
    void OnPlayerDisconnected(int actorNumber);
    void EndWithFade();
    /// False when the battle has already ended.
    bool CalculateResults();
    void ShowResults();
    void OnResultsClose();

    IPlayer* _localPlayer = nullptr;
    bool _isEnded = false;
    bool _isEndPending = false;
    RoutineHandle _pendingEnd;
};

} // namespace vexmoor
