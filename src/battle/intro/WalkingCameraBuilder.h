#pragma once

#include "contracts/characters/ECameraControllerType.h"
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

/// The battle's intro, seen in the first person. The hub's intro is the same drift with its own view and ending.
class WalkingCameraBuilder : public IWalkingCameraBuilder, public SceneService
{
public:
    explicit WalkingCameraBuilder(Container& container)
        : WalkingCameraBuilder(container, ECameraControllerType::FirstPerson)
    {
    }

    void Build(IPlayer& player, const SpawnPointInfo& spawnPoint, Action<> onSpawned) override;

protected:
    WalkingCameraBuilder(Container& container, ECameraControllerType view) : SceneService(container), _view(view) {}

    /// Whether the player is still to be placed once the drift is over.
    virtual bool PlacesAfterWalk() const;
    /// What the scene shows once the player has the controls, before `onSpawned` is called.
    virtual void OnControlTaken() {}

private:
    void OnCameraWalked(IPlayer& player, const SpawnPointInfo& spawnPoint, const Action<>& onSpawned);
    void TakeControl(IPlayer& player, const Action<>& onSpawned);

    ECameraControllerType _view;
};

} // namespace vexmoor
