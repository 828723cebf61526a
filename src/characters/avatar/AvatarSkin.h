/*
 * Declares a controller and a view joined by a single event, so that a skin can be set without the
 * caller knowing the renderers.
 */
#pragma once

#include "characters/avatar/IAvatarSkinController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class SkinnedMeshRenderer;

BOOST_DEFINE_ENUM_CLASS(ESkinLogicUnit, SetSkin)

class AvatarSkinController final : public IAvatarSkinController, public ILogic<ESkinLogicUnit>
{
public:
    void SetSkin(const SkinData& skinData) override;
};

/// Part of a player's template. Fields: "body" and "helmet", the two renderers.
class AvatarSkinView final : public View<ESkinLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void SetSkin(const SkinData& skinData);

    // Filled by ReadFields from the template and not searched for in the children.
    Handle<SkinnedMeshRenderer> _bodyMeshRenderer;
    Handle<SkinnedMeshRenderer> _helmetMeshRenderer;
};

} // namespace vexmoor
