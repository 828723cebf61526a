/*
 * One base class does the work of setting clip planes, and two small subclasses choose the table
 * for battles or for the hub. Nothing happens until Initialize has been called.
 */
#pragma once

#include "characters/camera/ICameraSettings.h"
#include "contracts/characters/ECameraControllerType.h"
#include "engine/core/Handle.h"

#include <span>

namespace vexmoor
{

class ICameraControllerSwitcher;

class CameraSettings : public ICameraSettings, public Tracked
{
public:
    // One row of a table. The search stops at the first match, so a second row for the same camera
    // would have no effect.
    struct ClipPlanes
    {
        ECameraControllerType Camera;
        float Near;
        float Far;
    };

    void Initialize() override;
    void Dispose() override;

protected:
    CameraSettings(ICameraControllerSwitcher& switcher, std::span<const ClipPlanes> table)
        : _switcher(switcher), _table(table)
    {
    }

private:
    void OnChangeCamera(ECameraControllerType type);

    ICameraControllerSwitcher& _switcher;
    // Does not own its rows, so a subclass must pass a table that outlives it, such as a static
    // array.
    std::span<const ClipPlanes> _table;
};

/// For battles.
class GameCameraSettings final : public CameraSettings
{
public:
    explicit GameCameraSettings(ICameraControllerSwitcher& switcher);
};

/// For the hub.
class BaseCameraSettings final : public CameraSettings
{
public:
    explicit BaseCameraSettings(ICameraControllerSwitcher& switcher);
};

} // namespace vexmoor
