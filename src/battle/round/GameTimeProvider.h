/*
 * Declares a clock that is based on the engine's time and corrected against the network's after a
 * pause. It registers itself with the mediator in Initialize and leaves in Dispose.
 */
#pragma once

#include "contracts/battle/IGameTimeProvider.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class IEngineEventMediator;
class IEngineTimeProvider;
class INetworkTimeProvider;

class GameTimeProvider final : public IGameTimeProvider,
                               public virtual IUpdatable,
                               public virtual IApplicationPauseListener
{
public:
    GameTimeProvider(IEngineEventMediator& mediator, IEngineTimeProvider& engineTime, INetworkTimeProvider& networkTime)
        : _mediator(mediator), _engineTime(engineTime), _networkTime(networkTime)
    {
    }

    // Returns 0 until the network time has been received, so check IsInitialized before relying on
    // it.
    float GameTime() const override;
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void CustomUpdate(float deltaTime) override;
    void OnAppPause(bool paused) override;
    void Dispose() override;

private:
    IEngineEventMediator& _mediator;
    IEngineTimeProvider& _engineTime;
    INetworkTimeProvider& _networkTime;
    bool _isInitialized = false;
    /// The time that the engine's clock has missed in pauses.
    float _correction = 0;
    // Read in the same update as the accepted server time; the pair is the reference for every
    // correction.
    float _clientTimeOnStart = 0;
    // Kept as double so that the subtraction happens at full precision before the result becomes a
    // float.
    double _serverTimeOnStart = 0;
};

} // namespace vexmoor
