/*
 * Declares the selector for the default weapon, which listens to its owner and to the camera
 * switcher between Initialize and Dispose.
 */
#pragma once

#include "contracts/weapons/IWeaponSelector.h"
#include "engine/core/Handle.h"

namespace vexmoor
{

class ICameraControllerSwitcher;

class WeaponDefaultSelector final : public IWeaponDefaultSelector, public Tracked
{
public:
    explicit WeaponDefaultSelector(ICameraControllerSwitcher& cameraControllerSwitcher)
        : _cameraControllerSwitcher(cameraControllerSwitcher)
    {
    }

    void Initialize(ICharacter& owner) override;
    void Select() override;
    void Dispose() override;

private:
    void UpdateFists();

    // Held by reference, so it must outlive this selector.
    ICameraControllerSwitcher& _cameraControllerSwitcher;
    // Null until Initialize, which is how Dispose knows whether there is anything to undo.
    ICharacter* _owner = nullptr;
};

} // namespace vexmoor
