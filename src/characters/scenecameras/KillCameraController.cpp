/*
 * Runs the kill camera from the local player's death until the screen is covered. OnDie takes the
 * camera off the avatar, lets it follow an anchor in front of the killer, shows the panel and
 * starts WaitPause. That routine later begins a fade, whose callback, Complete, hides the panel,
 * gives the camera back and reports to the caller. _isShowing ties the steps together: once
 * StopAndHide clears it, the pending ones do nothing.
 */
#include "characters/scenecameras/KillCameraController.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/scenecameras/IFollowingCamera.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/weapons/WeaponData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "frame/access/IEngineAPI.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/fade/IScreenFadeController.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

namespace
{

using Unit = EKillCameraLogicUnit;

GameObject& HeadOf(const ICharacter& character)
{
    return character.AvatarTransformPoints().RequireTransform(ETransformPointKeys::CameraParent);
}

} // namespace

void KillCameraController::OnDie(int damageOwnerId, EDamageType damageType, const WeaponData* weaponData,
                                 bool willRespawn, Action<> onComplited)
{
    // Resolved first because IconOf throws on an unknown damage type, and at this point nothing
    // has been switched or shown.
    const Texture* icon = IconOf(damageType, weaponData);
    const std::string weaponName = damageType == EDamageType::Weapon && weaponData ? weaponData->WeaponName : "";
    // With nobody to look at (the killer has left, or it was the zone or one's own barrel) the camera stays put.
    const ICharacter* killer = _characters.GetCharacterById(damageOwnerId);
    if (killer == _player)
        killer = nullptr;

    _isShowing = true;
    _switcher.SetCameraController(ECameraControllerType::Following);
    // Takes the camera off the avatar's head, where Complete hangs it again.
    HangCameraOn(nullptr);
    if (killer)
        Track(*killer);

    // Either name may be empty, and Trim removes the blanks that this can leave at the ends of the
    // text.
    const std::string text = _translator.Format("YOU_KILL", killer ? killer->Nickname() : "", weaponName);
    _binder.InvokeEvent(Unit::SetKillText, ToUpper(Trim(text)));
    _binder.InvokeEvent(Unit::Show);
    _binder.InvokeEvent(Unit::SetWeaponIcon, icon);
    _engineApi.StartRoutineDelegate(WaitPause(willRespawn, std::move(onComplited)));
}

const Texture* KillCameraController::IconOf(EDamageType damageType, const WeaponData* weaponData) const
{
    switch (damageType)
    {
    case EDamageType::Weapon:
        // Null is allowed here: the view then keeps the sprite it has.
        return weaponData ? weaponData->WeaponIcon : nullptr;
    case EDamageType::DeathArea:
        return _resources.LoadAsset<Texture>(PlayerKillDeathAreaIconPath);
    case EDamageType::Barrel:
        return _resources.LoadAsset<Texture>(PlayerKillBarrelIconPath);
    }
    throw std::invalid_argument("Error. Wrong method damage type parameter.");
}

void KillCameraController::HangCameraOn(GameObject* parent)
{
    if (IAvatarCameraController* camera = _player->AvatarsContainer().AvatarCameraController())
        camera->SetCameraParent(parent);
}

void KillCameraController::Track(const ICharacter& killer)
{
    GameObject& head = HeadOf(killer);
    // The anchor is reused from one death to the next, but it hangs on a killer's head and may
    // have been destroyed since, so it is created again when needed.
    if (!_followAnchor || _followAnchor->IsDestroyed())
        _followAnchor = head.GetEngine().CreateObject("TrackingTheKiller");
    // The offset and angles below are relative to the parent, so the head is set first.
    _followAnchor->SetParent(&head);
    _followAnchor->SetLocalPosition(FollowLocalOffset);
    _followAnchor->SetLocalEulerAngles(FollowLocalRotation);
    _followingCamera.Follow(*_followAnchor);
}

Routine KillCameraController::WaitPause(bool willRespawn, Action<> onComplited)
{
    // The conditions are read after the wait because the round can end or StopAndHide can be
    // called during it. If the round is over and willRespawn is true, no fade starts and the
    // callback is not run. If willRespawn is false, the fade starts either way.
    co_await WaitSeconds(TimeShowKillCamera);
    // After the round nobody respawns, but a player who is out for good still waits for the results.
    if (_isShowing && (_round.RoundInProgress() || !willRespawn))
    {
        // Captures by value, since the fade may finish after this routine and its parameters are
        // gone.
        const auto complete = [this, willRespawn, onComplited] { Complete(willRespawn, onComplited); };
        _fade.BeginLongFade({this, complete});
    }
}

void KillCameraController::Complete(bool willRespawn, const Action<>& onComplited)
{
    // Checked again, as StopAndHide may have been called during the fade.
    if (!_isShowing)
        return;
    StopAndHide();
    // A player who has left the room meanwhile has no avatar to give the camera back to.
    if (_characters.GetLocalCharacter() == _player)
        HangCameraOn(&HeadOf(*_player));
    // Asked a second time because the round may have ended during the fade. The screen is cleared
    // here only for a respawn, but the callback runs in either case.
    if (willRespawn && _round.RoundInProgress())
        _fade.FinishFastFade();
    onComplited();
}

void KillCameraController::StopAndHide()
{
    _isShowing = false;
    _followingCamera.Stop();
    _binder.InvokeEvent(Unit::Hide);
}

} // namespace vexmoor
