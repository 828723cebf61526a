/*
 * Declares the landing area's countdown controller, a plain relative of the round controller
 * without sounds or urgency levels.
 */
#pragma once

#include "battle/round/RoomCountdown.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "frame/config/IConfigsProvider.h"

namespace vexmoor
{

class GameRoundLandingAreaController final : public IGameRoundLandingAreaController, public Tracked
{
public:
    GameRoundLandingAreaController(INetworkProperties& room, INetworkTimeProvider& networkTime,
                                   IConfigsProvider<EConfigProperty>& config);

    bool RoundInProgress() const override { return _roundInProgress; }
    void Initialize() override;
    // Callbacks run when the time runs out; calling GameOver directly does not trigger them.
    void AddOnComplete(Action<> onComplete) override { _countdown.Timer.OnTimeComplited += onComplete; }
    void GameOver() override { _roundInProgress = false; }
    void CustomUpdate(float deltaTime) override;
    void OnAppPause(bool paused) override;
    // Touches the timer alone, as this controller borrows no audio sources.
    void Dispose() override { _countdown.Timer.Dispose(); }

private:
    IConfigsProvider<EConfigProperty>& _config;
    RoomCountdown _countdown;
    // Gates both CustomUpdate and OnAppPause, so after GameOver the countdown stays where it
    // stopped.
    bool _roundInProgress = false;
};

} // namespace vexmoor
