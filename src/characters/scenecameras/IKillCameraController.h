#pragma once

#include "contracts/characters/HitInfo.h"
#include "engine/core/Callback.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

class IPlayer;

BOOST_DEFINE_ENUM_CLASS(EKillCameraLogicUnit, Show, Hide, SetKillText, SetWeaponIcon)

/// Looks at the local player's killer for a moment, then fades and hands the camera back.
class IKillCameraController : public ILogic<EKillCameraLogicUnit>
{
public:
    virtual bool IsShowing() const = 0;
    virtual void Initialize(IPlayer& player) = 0;
    /// `weaponData` is null unless a weapon killed. Calls back once the fade covers the screen.
    virtual void OnDie(int damageOwnerId, EDamageType damageType, const WeaponData* weaponData, bool willRespawn,
                       Action<> onComplited) = 0;
    /// Ends it at once, without calling back or returning the camera.
    virtual void StopAndHide() = 0;
};

} // namespace vexmoor
