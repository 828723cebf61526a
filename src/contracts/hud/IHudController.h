#pragma once

#include "engine/core/Math.h"
#include "frame/binder/Binder.h"

#include <boost/describe/enum.hpp>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EHudControllerElement, ActionButton, AirdropButton, JumpButton, AimButton, FistAttackButton,
                        ShotButton, ReloadButton, ShotButtonForSniper, SwitchCameraButton, InventoryButton,
                        PlayersTableButton, PlayersTableServiceButtons, AidKitButton, MoveStick, WeaponSelector,
                        PlayerHp, PlayerArmor, PlayerStats, Crosshire, SniperScope, CrosshireHit, Radar,
                        DamageIndicator, RoomTime)

BOOST_DEFINE_ENUM_CLASS(EHudControllerLogicUnit, InitializeView, ShowAllElements, HideAllElements, ActivateHudRoot,
                        DeactivateHudRoot, SetElementState, SetElementAnchors, SetElementAnchoredPosition)

/// The one owner of the HUD's visibility.
class IHudController : public ILogic<EHudControllerLogicUnit>
{
public:
    /// Outside debug builds, hides the service elements for good.
    virtual void Initialize() = 0;
    virtual void ShowAllElements() = 0;
    virtual void HideAllElements() = 0;
    // The elements keep their own states underneath the root.
    virtual void ActivateHudRoot() = 0;
    virtual void DeactivateHudRoot() = 0;
    virtual void SetElementState(EHudControllerElement elementName, bool state) = 0;
    virtual void SetElementAnchors(EHudControllerElement elementName, Vector2 anchorMin, Vector2 anchorMax) = 0;
    virtual void SetElementAnchoredPosition(EHudControllerElement elementName, Vector2 position) = 0;
    /// The aim, reload and both fire buttons.
    virtual void SetWeaponButtonsState(bool state) = 0;
};

} // namespace vexmoor
