#pragma once

#include "engine/core/Callback.h"
#include "frame/container/SceneService.h"

namespace vexmoor
{

class IPlayer;
struct SpawnPointInfo;

/// The drift of the camera before the local player's first spawn, which then comes with a fade.
class IWalkingCameraBuilder
{
public:
    virtual ~IWalkingCameraBuilder() = default;

    /// `onSpawned` may be empty. Nobody is placed once the round and the landing area are both over.
    virtual void Build(IPlayer& player, const SpawnPointInfo& spawnPoint, Action<> onSpawned) = 0;
};

class WalkingCameraBuilder final : public IWalkingCameraBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build(IPlayer& player, const SpawnPointInfo& spawnPoint, Action<> onSpawned) override;

private:
    void OnCameraWalked(IPlayer& player, const SpawnPointInfo& spawnPoint, const Action<>& onSpawned);
    void TakeControl(IPlayer& player, const Action<>& onSpawned);
};

} // namespace vexmoor
