/*
 * Declares the switcher, which holds its cameras in a small vector searched from the front.
 */
#pragma once

#include "characters/switcher/ICameraControllerSwitcher.h"

#include <vector>

namespace vexmoor
{

class CameraControllerSwitcher final : public ICameraControllerSwitcher, public Tracked
{
public:
    ECameraControllerType CurrentType() const override { return _currentType; }
    int CamerasCount() const override { return static_cast<int>(_cameraControllers.size()); }
    void Add(ECameraControllerType type, ICameraController& controller) override;
    void SetCameraController(ECameraControllerType type) override;
    ICameraController* Get(ECameraControllerType type) const override;
    void Dispose() override;

private:
    // The pointers are borrowed, so each controller must outlive its entry. Types are unique,
    // since Add throws on a repeated one.
    std::vector<std::pair<ECameraControllerType, ICameraController*>> _cameraControllers;
    ECameraControllerType _currentType = ECameraControllerType::None;
};

} // namespace vexmoor
