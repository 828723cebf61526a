#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

#include <span>
#include <vector>

namespace vexmoor
{

class IAirplaneController;
class IBot;
class IEngineAPI;
class ISpawnPointProviderPlayer;

/// Spreads the bots along the airplane's route. Their owner lets one jump at a time, each towards a landing point of
/// its own; every client steers the falling ones there, since a jump is announced with its start and its finish.
class BotSurvivalAirdropController final : public IUpdatable, public IDisposable, public Tracked
{
public:
    // The wait after a jump, and after finding no landing point.
    static constexpr float AirdropTimerSucess = 0.75f;
    static constexpr float AirdropTimerFail = 0.1f;
    static constexpr float VelocityDown = -9.5f;
    static constexpr float SqrDistanceToPointForAirdrop = 40 * 40;

    BotSurvivalAirdropController(IAirplaneController& airplane, ISpawnPointProviderPlayer& spawnPointProvider,
                                 std::span<IBot* const> bots, IEngineAPI& engine);

    /// Leaving the jump area throws out whoever is still aboard.
    void SetAirplaneCanJumpState(bool inAreaJump);
    /// Looks again whether any bot aboard is this client's to drop.
    void CheckLocalBots();
    /// Whether it is aboard or falling.
    bool IsAloft(const IBot& bot) const;

    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    struct BotSurvivalAirdropData
    {
        IBot* Bot;
        Vector3 Start;
        Vector3 Finish;
    };

    bool TryDropOne();
    std::vector<Vector3>::iterator FarthestVisiblePoint();
    void DropTheRest();
    void OnAirdrop(IBot& bot, Vector3 start, Vector3 finish);
    void OnTouchGround(IBot& bot);
    void Forget(IBot& bot);
    static void Steer(const BotSurvivalAirdropData& fall);

    IAirplaneController& _airplane;
    IEngineAPI& _engine;
    /// Those still aboard.
    std::vector<IBot*> _botsAirdrop;
    /// Those falling.
    std::vector<BotSurvivalAirdropData> _airdropList;
    std::vector<Vector3> _pointsForAirdrop;
    bool _canJump = false;
    bool _botDropExists = false;
    float _counterTime = 0;
};

} // namespace vexmoor
