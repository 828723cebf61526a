/*
 * Gives a camera its near and far clip planes when the switcher announces a change. OnChangeCamera
 * looks the new type up in the table that the subclass handed over, then sets the planes on the
 * camera that the switcher returns for it. Initialize starts the listening and Dispose ends it.
 */
#include "characters/camera/CameraSettings.h"

#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/characters/ICameraController.h"

#include <algorithm>

namespace vexmoor
{

namespace
{

using enum ECameraControllerType;

constexpr CameraSettings::ClipPlanes BattlePlanes[]{
    {FirstPerson, 0.15f, 300}, {ThirdPerson, 2, 1200}, {Airplane, 2, 1200}};
// Has no row for Airplane, so a change to it in the hub leaves its planes as they are.
constexpr CameraSettings::ClipPlanes HubPlanes[]{{FirstPerson, 0.15f, 350}, {ThirdPerson, 0.15f, 1200}};

} // namespace

GameCameraSettings::GameCameraSettings(ICameraControllerSwitcher& switcher) : CameraSettings(switcher, BattlePlanes) {}

BaseCameraSettings::BaseCameraSettings(ICameraControllerSwitcher& switcher) : CameraSettings(switcher, HubPlanes) {}

void CameraSettings::Initialize()
{
    _switcher.OnChangeCamera += {this, &CameraSettings::OnChangeCamera};
}

void CameraSettings::Dispose()
{
    _switcher.OnChangeCamera.RemoveAll(this);
}

void CameraSettings::OnChangeCamera(ECameraControllerType type)
{
    const auto planes = std::ranges::find(_table, type, &ClipPlanes::Camera);
    ICameraController* camera = _switcher.Get(type);
    // A type without a row, or one for which the switcher has no camera, is skipped.
    if (planes == _table.end() || !camera)
        return;
    camera->SetCameraNear(planes->Near);
    camera->SetCameraFar(planes->Far);
}

} // namespace vexmoor
