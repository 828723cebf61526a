#pragma once

#include "contracts/characters/ICameraController.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IHavePosition.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// The camera that orbits the airplane.
class IAirplaneCameraController : public ICameraController
{
public:
    virtual void SetAimDirection(Vector2 direction) = 0;
    virtual void SetRotation(Vector3 rotation) = 0;
};

class IAirplaneController : public virtual IHavePosition, public virtual IUpdatable, public virtual IDisposable
{
public:
    /// True on entering the jump area, false on leaving it.
    Event<bool> OnJumpArea;

    virtual IAirplaneCameraController& AirplaneCameraController() const = 0;
    virtual GameObject& CameraTransformParent() const = 0;

    virtual void Initialize(const SpawnPointInfo& startPoint, const SpawnPointInfo& endPoint) = 0;
    virtual void SetAirplaneCameraController(IAirplaneCameraController& controller) = 0;
    /// Where a character would leave the airplane now.
    virtual SpawnPointInfo GetJumpPoint() = 0;
};

} // namespace vexmoor
