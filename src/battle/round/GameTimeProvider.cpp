/*
 * Supplies a game clock that follows the engine's clock but makes up for time lost in pauses. It
 * polls each update until the network time is known, notes both clocks at that moment and stops
 * polling.
 */
#include "battle/round/GameTimeProvider.h"

#include "frame/access/IEngineEventMediator.h"
#include "frame/access/IEngineTimeProvider.h"
#include "network/time/INetworkTimeProvider.h"

namespace vexmoor
{

float GameTimeProvider::GameTime() const
{
    return _isInitialized ? _engineTime.Time() + _correction : 0;
}

void GameTimeProvider::Initialize()
{
    _mediator.Register<IApplicationPauseListener>(*this);
    _mediator.Register<IUpdatable>(*this);
}

void GameTimeProvider::CustomUpdate(float /*deltaTime*/)
{
    _serverTimeOnStart = _networkTime.NetworkTime();
    // Zero or less counts as not known yet, so the next update tries again.
    if (_serverTimeOnStart <= 0)
        return;
    _clientTimeOnStart = _engineTime.Time();
    _mediator.UnRegister<IUpdatable>(*this);
    _isInitialized = true;
}

void GameTimeProvider::OnAppPause(bool paused)
{
    if (!paused && _isInitialized)
        _correction = static_cast<float>(_networkTime.NetworkTime() - _serverTimeOnStart) -
                      (_engineTime.Time() - _clientTimeOnStart);
}

void GameTimeProvider::Dispose()
{
    _mediator.UnRegister<IApplicationPauseListener>(*this);
    _mediator.UnRegister<IUpdatable>(*this);
}

} // namespace vexmoor
