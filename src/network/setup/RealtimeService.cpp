/*
 * Drives the client from the engine's frame, dispatching in one phase and flushing in another, and
 * resumes the message queue after scene loads.
 */
#include "network/setup/RealtimeService.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

void RealtimeService::OnCreated()
{
    GetEngine().On(EFramePhase::Network) += {this, [this] { _client.Dispatch(); }};
    GetEngine().On(EFramePhase::Flush) += {this, [this] { _client.Flush(); }};
    // Runs on the object kept across scenes, so the load does not cut the routine short.
    GetEngine().Scenes().OnLoaded += {this, [this] { Object().StartRoutine(ResumeQueue()); }};
}

void RealtimeService::OnPause(bool paused)
{
    _client.SetInBackground(paused);
}

Routine RealtimeService::ResumeQueue()
{
    co_await NextFrame();
    // When the loading scene is the active one, the queue stays held until a later load brings in
    // the real scene.
    if (GetEngine().Scenes().ActiveName() != LoadingSceneName)
        _client.SetQueueRunning(true);
}

} // namespace vexmoor
