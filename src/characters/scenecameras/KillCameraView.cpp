/*
 * Shows the kill camera's panel by answering the controller's binder events. ReadFields finds the
 * widgets that the listeners use, so it must run before the first event. Show and Hide change only
 * the group's alpha.
 */
#include "characters/scenecameras/KillCameraView.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

using Unit = EKillCameraLogicUnit;

VX_COMPONENT(KillCameraView);

void KillCameraView::ReadFields(FieldReader& fields)
{
    fields.Require("group", _canvasGroup).Require("weaponIcon", _weaponIcon).Require("killText", _killText);
}

void KillCameraView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Show, [this] { _canvasGroup->SetAlpha(1); });
    _binder.AddListenerObject(Unit::Hide, [this] { _canvasGroup->SetAlpha(0); });
    _binder.AddListenerObject(Unit::SetKillText, [this](const std::string& text) { _killText->SetText(text); });
    _binder.AddListenerObject(Unit::SetWeaponIcon, [this](const Texture* icon) {
        // Null arrives when a weapon death has no weapon data, and the previous sprite then stays.
        if (icon)
            _weaponIcon->SetSprite(icon);
    });
}

} // namespace vexmoor
