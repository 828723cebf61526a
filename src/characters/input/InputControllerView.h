#pragma once

#include "characters/input/CustomButton.h"
#include "characters/input/IInputController.h"
#include "characters/input/StickController.h"
#include "engine/ui/DesktopBindings.h"
#include "frame/binder/View.h"

#include <map>

namespace vexmoor
{

/// Reports the on-screen controls: the two axes every frame, a shot every frame while a fire button is held, and one
/// press for each click.
class InputControllerView final : public View<EInputLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;

    std::map<EInputLogicUnit, Handle<ui::Button>> _clickButtons;
    Handle<CustomButton> _shotButton;
    Handle<CustomButton> _sniperShotButton;
    Handle<CustomButton> _fistAttackButton;
    Handle<StickController> _stick;
    Handle<ui::MouseLook> _mouseLook;
};

} // namespace vexmoor
