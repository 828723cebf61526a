/*
 * Keeps a short list of cameras by type, and on a switch tells each one whether it is the active
 * one before raising OnChangeCamera.
 */
#include "characters/switcher/CameraControllerSwitcher.h"

#include "contracts/characters/ICameraController.h"

#include <stdexcept>

namespace vexmoor
{

void CameraControllerSwitcher::Add(ECameraControllerType type, ICameraController& controller)
{
    if (Get(type))
        throw std::logic_error("Error. This AvatarCameraController is already exists");
    _cameraControllers.emplace_back(type, &controller);
}

void CameraControllerSwitcher::SetCameraController(ECameraControllerType type)
{
    if (_cameraControllers.empty())
        throw std::logic_error("Error. No added AvatarCameraController in _cameraControllers");
    for (const auto& [key, controller] : _cameraControllers)
        controller->SetLateUpdateState(key == type);
    // Stored before the event is raised, because listeners read CurrentType: the builder picks its
    // weapon placer by it.
    _currentType = type;
    OnChangeCamera(type);
}

ICameraController* CameraControllerSwitcher::Get(ECameraControllerType type) const
{
    for (const auto& [key, controller] : _cameraControllers)
        if (key == type)
            return controller;
    return nullptr;
}

void CameraControllerSwitcher::Dispose()
{
    OnChangeCamera.Clear();
    _cameraControllers.clear();
}

} // namespace vexmoor
