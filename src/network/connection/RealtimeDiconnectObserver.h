#pragma once

#include "engine/scene/Component.h"
#include "network/connection/INetworkConnector.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

/// Counts down while the ping stays at or above its maximum; any frame below it starts the wait afresh.
struct HighPingTimer
{
    int MaxPing = 0;
    float WaitTimeout = 0;
    /// The seconds left while the ping is high.
    std::optional<float> Left;

    /// Whether the wait has run out with this frame. The first high frame only starts it.
    bool Step(int ping, float deltaTime);
};

class RealtimeDiconnectObserver final : public Component, public INetworkDiconnectObserver
{
public:
    static constexpr int DefaultPingForDisconnect = 200;

    explicit RealtimeDiconnectObserver(realtime::Client& client);

    void SetMaxPingForDisconnect(int maxPing, float timeOut) override;
    void SetDisconnectBackgroundTimeout(float timeout) override;
    void SetDisconnectByPingEnable(bool enable) override { _disconnectByPingEnable = enable; }
    void SetDisconnectCallback(Action<> onDisconnect) override { _onDisconnect = std::move(onDisconnect); }
    void Dispose() override { _onDisconnect = nullptr; }

private:
    void OnUpdate(float deltaTime) override;
    void GiveUp();

    realtime::Client& _client;
    HighPingTimer _highPing{.MaxPing = DefaultPingForDisconnect};
    bool _disconnectByPingEnable = false;
    Action<> _onDisconnect;
};

} // namespace vexmoor
