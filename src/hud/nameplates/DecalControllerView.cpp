#include "hud/nameplates/DecalControllerView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"

namespace vexmoor
{

VX_COMPONENT(DecalControllerView);

void DecalControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("decalsParent", _decalsParent);
}

void DecalControllerView::BinderInitialize()
{
    _binder.AddListenerObject(EDecalLogicUnit::AddNewDecal,
                              [this](GameObject& decal) { ui::Rect::Of(decal).AttachTo(*_decalsParent); });
}

void DecalControllerView::OnDestroyed()
{
    _binder.InvokeEvent(EDecalLogicUnit::DestroyByView);
}

} // namespace vexmoor
