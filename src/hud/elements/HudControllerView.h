#pragma once

#include "contracts/hud/IHudController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "frame/binder/View.h"

#include <map>

namespace vexmoor
{

/// Shows and hides the HUD's elements. Each is an object with a canvas group, named by a field of the element's name.
class HudControllerView final : public View<EHudControllerLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void Initialize(bool isDebugBuild);
    void SetState(EHudControllerElement element, bool state);
    void SetAllStates(bool state);
    ui::Rect& RectOf(EHudControllerElement element) const;

    Handle<GameObject> _hudParent;
    /// All but the service buttons, which only the initialisation touches.
    std::map<EHudControllerElement, Handle<ui::CanvasGroup>> _elements;
    Handle<ui::CanvasGroup> _serviceButtons;
    bool _isDebugBuild = true;
};

} // namespace vexmoor
