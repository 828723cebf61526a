#include "network/connection/RealtimeDiconnectObserver.h"

#include "realtime/client/Client.h"

namespace vexmoor
{

RealtimeDiconnectObserver::RealtimeDiconnectObserver(realtime::Client& client) : _client(client)
{
    client.OnConnectionLost += {this, [this] { _onDisconnect(); }};
}

void RealtimeDiconnectObserver::SetMaxPingForDisconnect(int maxPing, float timeOut)
{
    _maxPing = maxPing;
    _pingWaitTimeout = timeOut;
}

void RealtimeDiconnectObserver::SetDisconnectBackgroundTimeout(float timeout)
{
    _client.SetBackgroundTimeout(timeout);
}

void RealtimeDiconnectObserver::OnUpdate(float deltaTime)
{
    if (!_disconnectByPingEnable)
        return;
    if (_client.RoundTripTime() < _maxPing)
        _pingWaitTimer.reset();
    else if (!_pingWaitTimer)
        _pingWaitTimer = _pingWaitTimeout;
    else if ((*_pingWaitTimer -= deltaTime) <= 0)
        GiveUp();
}

void RealtimeDiconnectObserver::GiveUp()
{
    _pingWaitTimer.reset();
    _disconnectByPingEnable = false;
    // Leave the room first: a master that tore its battle down while still inside would remove everyone's bots.
    if (const Action<> onDisconnect = _onDisconnect)
    {
        _client.Disconnect();
        onDisconnect();
    }
}

} // namespace vexmoor
