#pragma once

// The lobby's showcase: the player's skin stands on it holding a random weapon, turns when dragged, hops when tapped
// and fires while its shooting area is held.

#include "characters/avatar/IAvatarAnimationController.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "engine/scene/GameObject.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

class AvatarTransformPoints;

/// Triggers and flags of one showcase model's animator.
class ISkinAvatarAnimationController
{
public:
    virtual ~ISkinAvatarAnimationController() = default;

    virtual void OnWeaponChange() = 0;
    virtual void PlayAnimation(EAnimationType type) = 0;
    virtual void SetAnimationState(EAnimationType type, bool state) = 0;
};

/// One skin's model on the showcase and the weapon it holds now.
struct SkinModelData
{
    Handle<GameObject> ModelObject;
    ISkinAvatarAnimationController* AnimationController = nullptr;
    Handle<AvatarTransformPoints> AvatarTransformPoins;
    Handle<GameObject> WeaponObject;
    /// Seconds between the weapon's shots.
    float WeaponCooldown = 0;
};

BOOST_DEFINE_ENUM_CLASS(ESkinAvatarInputLogicUnit, SetCurrentSkinModel, SetCurrentSkinWeaponCooldown, JumpFromView,
                        ShotFromView)

/// Turns, hops and fires the model that is on show.
class ISkinAvatarInputController : public ILogic<ESkinAvatarInputLogicUnit>
{
public:
    virtual void SetCurrentSkinModelData(const SkinModelData& data) = 0;
};

/// Keeps one model per skin and shows the one that the skins shop selects.
class ILobbyAvatarController : public ISkinAvatarController
{
public:
    /// `parent` is the showcase's anchor; every model stands under it.
    virtual void Initialize(GameObject& parent) = 0;
};

} // namespace vexmoor
