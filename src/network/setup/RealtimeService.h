#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

/// Drives the realtime client through the frame. Joining a room stops its incoming queue; this starts the queue again
/// once the battle's scene is there to receive the room's traffic.
class RealtimeService final : public Component
{
public:
    static constexpr std::string_view LoadingSceneName = "Loading";

    explicit RealtimeService(realtime::Client& client) : _client(client) {}

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    Routine ResumeQueue();

    realtime::Client& _client;
};

} // namespace vexmoor
