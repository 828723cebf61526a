#pragma once

#include "bots/ai/BotFighterAiLogic.h"

namespace vexmoor
{

class ISpawnPointProviderLandingArea;
class ISpawnPointProviderPlayer;
class IWeapon;

/// A Survival bot idles in the landing area, falls, runs for loot, and from its first weapon on keeps to the safe
/// circle and fights. A copy's machines go through these stages too, without running, so that a new master finds each
/// bot at the right one.
class BotSurvivalAiLogic final : public BotFighterAiLogic
{
public:
    /// The percentage of bots that only stand in the landing area.
    static constexpr float InitMoveNothingStateChance = 30;

    BotSurvivalAiLogic(IBot& bot, ICharactersStorage& characters, ISpawnPointProviderPlayer& playerPoints,
                       ISpawnPointProviderLandingArea& landingAreaPoints, IDropItemMediator& dropItems,
                       IEngineAPI& engine, IDeathAreaController& deathArea, Random& random);

    void Dispose() override;

private:
    void OnBuilded();
    void OnAirdrop();
    void OnTouchGround();
    void CollectLoot();
    void OnAddWeapon(IWeapon& weapon, int slot);
    void RefundShot();

    BotAiFindWeaponState _findWeaponState;
    BotAiMoveInDeathAreaState _moveInDeathAreaState;
};

} // namespace vexmoor
