/*
 * Passes a skin from the controller to the view, which puts its meshes and material on the
 * avatar's renderers.
 */
#include "characters/avatar/AvatarSkin.h"

#include "contracts/economy/ISkins.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(AvatarSkinView);

void AvatarSkinController::SetSkin(const SkinData& skinData)
{
    _binder.InvokeEvent(ESkinLogicUnit::SetSkin, skinData);
}

void AvatarSkinView::ReadFields(FieldReader& fields)
{
    fields.Read("body", _bodyMeshRenderer).Read("helmet", _helmetMeshRenderer);
}

void AvatarSkinView::OnCreated()
{
    // SetSkin needs both renderers, so a template that lacks one is logged when the avatar is made
    // and not only when a skin arrives.
    if (!_bodyMeshRenderer || !_helmetMeshRenderer)
        Log::Error("One of MeshRenderers attached to player object is null.");
}

void AvatarSkinView::BinderInitialize()
{
    _binder.AddListenerObject(ESkinLogicUnit::SetSkin, this, &AvatarSkinView::SetSkin);
}

void AvatarSkinView::SetSkin(const SkinData& skinData)
{
    _bodyMeshRenderer->SetMesh(skinData.BodyMesh);
    _helmetMeshRenderer->SetMesh(skinData.HelmetMesh);
    // The material goes to the body alone; the helmet changes its mesh and keeps the material it
    // has.
    _bodyMeshRenderer->SetMaterial(skinData.BodyMaterial);
}

} // namespace vexmoor
