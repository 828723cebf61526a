/*
 * Counts bots and players about once a second and passes the numbers to the battle-finish
 * collector. CustomUpdate has to be called with the time since the last call. Each sample replaces
 * the one before, so the collector holds the latest balance and not an average.
 */
#pragma once

#include "contracts/characters/ICharactersStorage.h"
#include "services/analytics/AnalyticsCollectors.h"

namespace vexmoor
{

/// Samples the numbers of bots and players while the round runs.
class AnalyticsBattleFinishCharactersCalculator
{
public:
    static constexpr float SecondsBetweenSamples = 1;

    AnalyticsBattleFinishCharactersCalculator(ICharactersStorage& characters,
                                              IAnalyticsBattleFinishController& collector,
                                              Callback<bool()> roundInProgress)
        : _characters(characters), _collector(collector), _roundInProgress(std::move(roundInProgress))
    {
    }

    void CustomUpdate(float deltaTime)
    {
        // The timer stands still while no round runs and goes on from where it stopped.
        if (!_roundInProgress())
            return;
        _timer -= deltaTime;
        // With steps of 0.4 the timer goes 1, 0.6, 0.2, -0.2, and the third update takes a sample.
        if (_timer > 0)
            return;
        // The overrun is dropped, so samples are at least a second apart and one long step gives a
        // single sample.
        _timer = SecondsBetweenSamples;
        const int players = _characters->PlayersCount();
        // Bots are the characters that are not players: 20 characters with 3 players make 17 bots.
        _collector.SetBalance(_characters->CharactersCount() - players, players);
    }

private:
    Handle<ICharactersStorage> _characters;
    IAnalyticsBattleFinishController& _collector;
    Callback<bool()> _roundInProgress;
    // Starts full, so the first sample comes after a second of the round and not in its first
    // frame.
    float _timer = SecondsBetweenSamples;
};

} // namespace vexmoor
