/*
 * Times the stay in the landing area with a countdown shared by the room, and passes each second
 * to the view. It has its own start property, so its clock runs apart from that of the round
 * itself.
 */
#include "battle/round/GameRoundLandingAreaController.h"

#include "network/rooms/NetworkProperties.h"

namespace vexmoor
{

GameRoundLandingAreaController::GameRoundLandingAreaController(INetworkProperties& room,
                                                               INetworkTimeProvider& networkTime,
                                                               IConfigsProvider<EConfigProperty>& config)
    : _config(config), _countdown(NetworkProperties::Room::RoomLangingAreaStartTime, room, networkTime)
{
}

void GameRoundLandingAreaController::Initialize()
{
    using Unit = EGameRoundLandingAreaLogicUnit;
    _roundInProgress = true;
    // The closing threshold is the same setting that the survival round uses, measured here
    // against the landing area's time.
    _countdown.Configure(_config.GetFloatValue(EConfigProperty::RoomLandingAreaDuration),
                         _config.GetFloatValue(EConfigProperty::RoomTimeToCloseSurvival));
    _countdown.Timer.OnTimeChange +=
        {this, [this](int secondsLeft) { _binder.InvokeEvent(Unit::SetTimeLeft, secondsLeft); }};
    _countdown.Timer.OnTimeComplited += {this, &GameRoundLandingAreaController::GameOver};
    // Level 0 switches the view's animated text off; no higher level is sent from here.
    _binder.InvokeEvent(Unit::SetAnimationLevel, 0);
}

void GameRoundLandingAreaController::CustomUpdate(float deltaTime)
{
    if (_roundInProgress)
        _countdown.Update(deltaTime);
}

void GameRoundLandingAreaController::OnAppPause(bool paused)
{
    // On resuming, the remaining time is worked out afresh from the room's start time.
    if (!paused && _roundInProgress)
        _countdown.CatchUp();
}

} // namespace vexmoor
