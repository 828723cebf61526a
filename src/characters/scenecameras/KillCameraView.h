#pragma once

#include "characters/scenecameras/IKillCameraController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class CanvasGroup;
class Image;
class Text;
} // namespace ui

/// The panel that names the killer and the weapon.
class KillCameraView final : public View<EKillCameraLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<ui::CanvasGroup> _canvasGroup;
    Handle<ui::Image> _weaponIcon;
    Handle<ui::Text> _killText;
};

} // namespace vexmoor
