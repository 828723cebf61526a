#pragma once

#include "contracts/characters/ECameraControllerType.h"
#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class GameObject;
class IAirplaneController;
class ICameraController;
class IPlayer;

/// Keeps one of the registered cameras active.
class ICameraControllerSwitcher : public virtual IDisposable
{
public:
    Event<ECameraControllerType> OnChangeCamera;

    virtual ECameraControllerType CurrentType() const = 0;
    /// 0 until the local player's first spawn.
    virtual int CamerasCount() const = 0;
    virtual void Add(ECameraControllerType type, ICameraController& controller) = 0;
    /// The type need not be registered, and may be the current one. Throws while nothing is registered.
    virtual void SetCameraController(ECameraControllerType type) = 0;
    virtual ICameraController* Get(ECameraControllerType type) const = 0;
};

/// Registers the local player's cameras, and rearranges the player whenever the camera changes.
class ICameraControllerSwitcherBuilder : public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& player, ECameraControllerType cameraTypeAfterRespawn) = 0;
    /// Once, at the first spawn; the caller then activates a camera.
    virtual ICameraControllerSwitcher& BuildGameCameraSwitcher(GameObject& playerView) = 0;
    virtual ICameraControllerSwitcher& BuildAirplaneCameraSwitcher(IAirplaneController& airplane) = 0;
};

} // namespace vexmoor
