#include "network/connection/RealtimeDiconnectObserver.h"

#include "realtime/client/Client.h"

namespace vexmoor
{

bool HighPingTimer::Step(int ping, float deltaTime)
{
    if (ping < MaxPing)
        Left.reset();
    else if (!Left)
        Left = WaitTimeout;
    else if ((*Left -= deltaTime) <= 0)
    {
        Left.reset();
        return true;
    }
    return false;
}

RealtimeDiconnectObserver::RealtimeDiconnectObserver(realtime::Client& client) : _client(client)
{
    client.OnConnectionLost += {this, [this] { _onDisconnect(); }};
}

void RealtimeDiconnectObserver::SetMaxPingForDisconnect(int maxPing, float timeOut)
{
    _highPing.MaxPing = maxPing;
    _highPing.WaitTimeout = timeOut;
}

void RealtimeDiconnectObserver::SetDisconnectBackgroundTimeout(float timeout)
{
    _client.SetBackgroundTimeout(timeout);
}

void RealtimeDiconnectObserver::OnUpdate(float deltaTime)
{
    if (!_disconnectByPingEnable)
        return;
    // A lost link has been reported already, and its last round trip would otherwise count as high for ever.
    if (_client.State() == realtime::EClientState::Disconnected)
        _highPing.Left.reset();
    else if (_highPing.Step(_client.RoundTripTime(), deltaTime))
        GiveUp();
}

void RealtimeDiconnectObserver::GiveUp()
{
    _disconnectByPingEnable = false;
    // Leave the room first: a master that tore its battle down while still inside would remove everyone's bots.
    if (const Action<> onDisconnect = _onDisconnect)
    {
        _client.Disconnect();
        onDisconnect();
    }
}

} // namespace vexmoor
