/*
 * Drives the round's clock and turns its ticks into display updates and warning sounds. Initialize
 * picks the duration by mode and subscribes to the shared countdown, which CustomUpdate advances
 * while the round is in progress. Each change of the seconds left may raise the animation and
 * sound levels, and GameOver stops the advance.
 */
#include "battle/round/GameRoundController.h"

#include "engine/audio/AudioSource.h"
#include "frame/audio/IAudioController.h"
#include "network/rooms/NetworkProperties.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view SoundPathOnePeep = "OnePeep";
constexpr std::string_view SoundPathTwoPeep = "TwoPeep";
// For modes without a time limit of their own; in seconds, more than eleven days.
constexpr float EndlessDuration = 999999;

} // namespace

GameRoundController::GameRoundController(INetworkProperties& room, INetworkTimeProvider& networkTime,
                                         IConfigsProvider<EConfigProperty>& config, IAudioController& audio)
    : _config(config), _audio(audio), _countdown(NetworkProperties::Room::RoomRoundStartTime, room, networkTime)
{
}

void GameRoundController::Initialize(EGameMode gameMode)
{
    using enum EConfigProperty;
    _currentGameMode = gameMode;
    _roundInProgress = true;
    if (gameMode == EGameMode::Deathmatch)
        _countdown.Configure(_config.GetFloatValue(RoomRoundDurationDeathmatch),
                             _config.GetFloatValue(RoomTimeToCloseDeatmatch));
    else if (gameMode == EGameMode::Survival)
        _countdown.Configure(_config.GetFloatValue(RoomRoundDurationSurvival),
                             _config.GetFloatValue(RoomTimeToCloseSurvival));
    else
        _countdown.Configure(EndlessDuration, 0);

    _onePeep = _audio.AudioController2D().GetAudioSource(SoundPathOnePeep, 1);
    _twoPeep = _audio.AudioController2D().GetAudioSource(SoundPathTwoPeep, 1);
    _countdown.Timer.OnTimeChange += {this, &GameRoundController::OnTimeChange};
    _countdown.Timer.OnTimeComplited += {this, &GameRoundController::GameOver};
}

void GameRoundController::GameOver()
{
    // From here the countdown is no longer advanced. Ending the round by a direct call therefore
    // does not raise the timer's completion event.
    _roundInProgress = false;
    // The highest sound level leaves this source looping, so it has to be told to stop repeating.
    if (_onePeep)
        _onePeep->Settings.Loop = false;
}

void GameRoundController::CustomUpdate(float deltaTime)
{
    if (_roundInProgress)
        _countdown.Update(deltaTime);
}

void GameRoundController::OnAppPause(bool paused)
{
    // Only the return from a pause matters: the countdown is then set again from the room's start
    // time.
    if (!paused && _roundInProgress)
        _countdown.CatchUp();
}

void GameRoundController::Dispose()
{
    // The member is emptied before the source is handed back, so PlaySound stops at its null check
    // afterwards.
    _audio.AudioController2D().ReturnAudioSource(std::exchange(_onePeep, {}));
    _audio.AudioController2D().ReturnAudioSource(std::exchange(_twoPeep, {}));
    _countdown.Timer.Dispose();
}

bool GameRoundController::Urgency::Climb(int secondsLeft)
{
    // With thresholds 10 and 5, the tick at 10 climbs to level 1 and the tick at 5 to level 2. If
    // a pause skips from 20 to 3, that tick reaches level 1 and the next one level 2. An empty
    // list stays at 0.
    if (Level >= std::ssize(Thresholds) || static_cast<float>(secondsLeft) > Thresholds[Level])
        return false;
    ++Level;
    return true;
}

void GameRoundController::OnTimeChange(int secondsLeft)
{
    // The level is sent before the time, so the tick that crosses a threshold is already animated
    // at the new level.
    if (_animation.Climb(secondsLeft))
        _binder.InvokeEvent(EGameRoundLogicUnit::SetAnimationLevel, _animation.Level);
    _sounds.Climb(secondsLeft);
    _binder.InvokeEvent(EGameRoundLogicUnit::SetTimeLeft, secondsLeft);
    PlaySound();
}

void GameRoundController::PlaySound()
{
    if (!_onePeep || !_twoPeep)
        return;
    // Levels 1 and 2 play once on every tick for as long as they last.
    if (_sounds.Level == 1)
    {
        _onePeep->Play();
    }
    else if (_sounds.Level == 2)
    {
        _twoPeep->Play();
    }
    else if (_sounds.Level > 2 && !_onePeep->Settings.Loop)
    {
        _onePeep->Settings.Loop = true;
        _onePeep->Play();
    }
}

} // namespace vexmoor
