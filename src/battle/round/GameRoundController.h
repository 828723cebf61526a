/*
 * Declares the round controller, which wraps a room-wide countdown and adds urgency levels for
 * display and sound. Callers supply the thresholds and completion callbacks, while the controller
 * forwards updates and pauses to the countdown. The animation and the sounds climb independently,
 * each with its own thresholds.
 */
#pragma once

#include "battle/round/RoomCountdown.h"
#include "contracts/battle/IGameRoundController.h"
#include "frame/config/IConfigsProvider.h"

#include <vector>

namespace vexmoor
{

class AudioSource;
class IAudioController;

class GameRoundController final : public IGameRoundController, public Tracked
{
public:
    GameRoundController(INetworkProperties& room, INetworkTimeProvider& networkTime,
                        IConfigsProvider<EConfigProperty>& config, IAudioController& audio);

    bool RoundInProgress() const override { return _roundInProgress; }
    EGameMode CurrentGameMode() const override { return _currentGameMode; }
    // Counts down: this is the time left, and before the countdown has started it is the full
    // duration.
    float GetTimePassed() const override { return _countdown.TimeLeft(); }

    void Initialize(EGameMode gameMode) override;
    // Joins the same event that runs GameOver when the time is up.
    void AddOnComplete(Action<> onComplete) override { _countdown.Timer.OnTimeComplited += onComplete; }
    void SetTimeAnimationLevels(std::span<const float> levels) override
    {
        // The values are copied, so the caller's span need not stay alive. The level already
        // reached is kept.
        _animation.Thresholds.assign(levels.begin(), levels.end());
    }
    void SetTimeSoundsLevels(std::span<const float> levels) override
    {
        _sounds.Thresholds.assign(levels.begin(), levels.end());
    }
    void GameOver() override;
    void CustomUpdate(float deltaTime) override;
    void OnAppPause(bool paused) override;
    void Dispose() override;

private:
    /// How urgent the last seconds are shown or sounded.
    struct Urgency
    {
        /// Seconds left, descending.
        std::vector<float> Thresholds;
        // How many thresholds have been passed, which also makes it the index of the next one to
        // test. It never goes down.
        int Level = 0;

        /// Climbs at most one level, and tells whether it did.
        bool Climb(int secondsLeft);
    };

    void OnTimeChange(int secondsLeft);
    void PlaySound();

    IConfigsProvider<EConfigProperty>& _config;
    IAudioController& _audio;
    RoomCountdown _countdown;
    // Set by Initialize and cleared by GameOver; updates and resumes reach the countdown only in
    // between.
    bool _roundInProgress = false;
    EGameMode _currentGameMode = EGameMode::Nothing;
    Urgency _animation;
    Urgency _sounds;
    Handle<AudioSource> _onePeep;
    Handle<AudioSource> _twoPeep;
};

} // namespace vexmoor
