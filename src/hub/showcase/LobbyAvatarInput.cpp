/*
 * Turns touches on the showcase into turning, hopping and shooting, and plays an idle routine when
 * nobody touches it. The view works out areas and timing and moves the model itself; for a hop's
 * animation and for shots it sends events to the controller, which plays them on the current model
 * and weapon. OnUpdate advances the return to the front, the hop, the held fire and the idle
 * routine in that order. The view's flags say which of these are running, and the idle countdown
 * waits for them.
 */
#include "hub/showcase/LobbyAvatarInput.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Rect.h"
#include "frame/common/UiUtility.h"
#include "weapons/model/ShotFlashHolder.h"

namespace vexmoor
{

namespace
{

using Unit = ESkinAvatarInputLogicUnit;

float DegreesBetween(Quaternion a, Quaternion b)
{
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

} // namespace

VX_COMPONENT(LobbyAvatarInputView);

void LobbyAvatarInputController::SetCurrentSkinModelData(const SkinModelData& data)
{
    _current = data;
    // Cleared first, so a record without a weapon does not leave the previous one firing.
    _weaponAnimator = nullptr;
    _shotFlash = nullptr;
    if (data.WeaponObject)
    {
        _weaponAnimator = data.WeaponObject->GetComponentInChildren<Animator>(EInactive::Include);
        _shotFlash = data.WeaponObject->GetComponentInChildren<ShotFlashHolder>(EInactive::Include);
    }
    _binder.InvokeEvent(Unit::SetCurrentSkinModel, data.ModelObject);
    _binder.InvokeEvent(Unit::SetCurrentSkinWeaponCooldown, data.WeaponCooldown);
}

void LobbyAvatarInputController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::JumpFromView, this, &LobbyAvatarInputController::Jump);
    _binder.AddListenerObject(Unit::ShotFromView, this, &LobbyAvatarInputController::Shot);
}

void LobbyAvatarInputController::Jump()
{
    if (_current && _current->AnimationController)
        _current->AnimationController->PlayAnimation(EAnimationType::Jump);
}

void LobbyAvatarInputController::Shot()
{
    if (_weaponAnimator)
        _weaponAnimator->Play("Fire");
    if (_shotFlash)
        _shotFlash->ShotFlashStart();
}

void LobbyAvatarInputView::ReadFields(FieldReader& fields)
{
    fields.Require("areaForRotationAndJump", _areaForRotationAndJump).Require("areaForShot", _areaForShot);
}

void LobbyAvatarInputView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetCurrentSkinModel, this, &LobbyAvatarInputView::SetCurrentSkinModel);
    _binder.AddListenerObject(Unit::SetCurrentSkinWeaponCooldown,
                              [this](float cooldown) { _weaponCooldown = cooldown; });
}

// The model must already stand in its place, because its position now becomes the foot of the hop.
// Front is the unrotated local pose.
void LobbyAvatarInputView::SetCurrentSkinModel(GameObject& model)
{
    _model = model;
    model.SetLocalRotation(Quaternion());
    _currentRotation = _frontRotation = model.LocalRotation();
    _lowerJumpPoint = model.Position();
    _upperJumpPoint = _lowerJumpPoint + Axis::Up * JumpUpperPositionCoefficient;
    _isReturning = _isDragging = _isJumping = _isShooting = _isIdleTurning = _isIdleReturning = false;
    _idleTimer.reset();
    _idleShotTimer.reset();
}

// Until SetUiUtility is called no point counts as inside, so no touch can start a shot, a hop or a
// drag.
bool LobbyAvatarInputView::IsIn(const Handle<ui::Rect>& area, Vector2 position) const
{
    return _uiUtility && area && _uiUtility->GetScreenCoordinates(*area).Contains(position);
}

// Leaves _currentRotation where the idle turn had brought it, so a return to the front starts from
// there without a jump.
void LobbyAvatarInputView::StopIdle()
{
    _idleTimer.reset();
    _idleShotTimer.reset();
    _isIdleTurning = _isIdleReturning = false;
}

void LobbyAvatarInputView::Shot()
{
    _binder.InvokeEvent(Unit::ShotFromView);
}

void LobbyAvatarInputView::OnPointerDown(const ui::Pointer& pointer)
{
    // Where the two areas overlap, the rotation area wins and the press does not shoot.
    if (_isDragging || IsIn(_areaForRotationAndJump, pointer.Position) || !IsIn(_areaForShot, pointer.Position))
        return;
    StopIdle();
    _isReturning = _isShooting = true;
    // A press within the delay fires nothing here. OnUpdate fires once the rest of _shotTimer has
    // run out: with a cooldown of 0.6 and a release after 0.1, that is 0.5 of further holding.
    if (_shotDelay)
        return;
    Shot();
    _shotTimer = _weaponCooldown;
}

void LobbyAvatarInputView::OnPointerUp(const ui::Pointer& pointer)
{
    StopIdle();
    _isReturning = true;
    _isShooting = false;
    // A delay that is already running is not extended, so quick taps cannot push the next shot
    // further away.
    if (!_shotDelay)
        _shotDelay = _weaponCooldown;
    // A release counts as a tap unless a drag is on. This relies on the release arriving before
    // OnEndDrag, which clears _isDragging.
    if (!IsIn(_areaForRotationAndJump, pointer.Position) || _isDragging || _isJumping || _jumpDelay)
        return;
    _binder.InvokeEvent(Unit::JumpFromView);
    // Starts at minus half the hop, so that zero is the top; see the curve in OnUpdate.
    _jumpTimer = -JumpHalfTime;
    _jumpDelay = JumpDelay;
    _isJumping = true;
}

void LobbyAvatarInputView::OnBeginDrag(const ui::Pointer& pointer)
{
    if (!IsIn(_areaForRotationAndJump, pointer.Position))
        return;
    StopIdle();
    _isReturning = false;
    _isDragging = true;
}

void LobbyAvatarInputView::OnDrag(const ui::Pointer& pointer)
{
    if (!_isDragging || !_model)
        return;
    // A pointer delta of 10 turns the model by -5 about its own up axis.
    _model->SetLocalRotation(_model->LocalRotation() * AngleAxis(-DragRotationSpeed * pointer.Delta.x, Axis::Up));
}

void LobbyAvatarInputView::OnEndDrag(const ui::Pointer& /*pointer*/)
{
    if (!_isDragging)
        return;
    _isDragging = false;
    _isReturning = true;
    // OnDrag turns the model without touching _currentRotation. Without this copy the return would
    // begin at the pose from before the drag.
    if (_model)
        _currentRotation = _model->LocalRotation();
}

// Each call covers a share of the remaining angle, so the turn slows down and would not quite
// arrive; the stopping angle ends it. The share is capped at 1, so a long frame cannot overshoot.
bool LobbyAvatarInputView::TurnTowards(Quaternion target, float blend)
{
    _currentRotation = Lerp(_currentRotation, target, Clamp01(blend));
    _model->SetLocalRotation(_currentRotation);
    return DegreesBetween(_currentRotation, target) <= MinDeltaToStopRotation;
}

void LobbyAvatarInputView::OnUpdate(float deltaTime)
{
    if (!_model)
        return;
    if (_isReturning && TurnTowards(_frontRotation, deltaTime * ReturningBackSpeed))
        _isReturning = false;

    if (_isJumping)
    {
        _jumpTimer += deltaTime;
        // Runs from -1 to 1, and its square is the share of the way down from the top: 1 at the
        // start, 0 at the top, 1 at landing. At t = 0.5 the model is a quarter of the way down,
        // 0.5625 of the 0.75 above its foot. The whole hop lasts 0.6, less than the JumpDelay of
        // 1.
        const float t = _jumpTimer / JumpHalfTime;
        _model->SetPosition(_upperJumpPoint + (_lowerJumpPoint - _upperJumpPoint) * Clamp01(t * t));
        if (_jumpTimer >= JumpHalfTime)
            _isJumping = false;
    }

    const auto countDown = [deltaTime](std::optional<float>& countdown) {
        if (countdown && (*countdown -= deltaTime) <= 0)
            countdown.reset();
    };
    countDown(_jumpDelay);

    // At most one shot a frame, and the timer restarts from the full cooldown. With a cooldown of
    // 0.1 and frames of 0.03, shots come 0.12 apart.
    if (_isShooting && (_shotTimer -= deltaTime) <= 0)
    {
        Shot();
        _shotTimer = _weaponCooldown;
    }
    countDown(_shotDelay);

    // Runs last, so it sees the flags as this frame's steps left them.
    UpdateIdle(deltaTime);
}

// Goes through waiting, turning away, firing and turning back. Each stage starts the next, and
// StopIdle can break off any of them.
void LobbyAvatarInputView::UpdateIdle(float deltaTime)
{
    const bool isBusy = _isReturning || _isJumping || _isShooting || _isDragging || _isIdleTurning ||
                        _isIdleReturning || _idleShotTimer;
    // Armed even while busy but counted down only when idle, so the full wait begins after the
    // model has turned back.
    if (!_idleTimer)
        _idleTimer = IdleTimerValue;
    else if (!isBusy && (*_idleTimer -= deltaTime) <= 0)
    {
        // TurnTowards blends from this value, so it has to match the model before the turn starts.
        _currentRotation = _model->LocalRotation();
        const int turn = GetEngine().GetRandom().Range(IdleMoveMinAngle, IdleMoveMaxAngle);
        _idleRotation = FromEuler(_model->LocalEulerAngles() + Vector3(0, static_cast<float>(turn), 0));
        _idleTimer.reset();
        _isIdleTurning = true;
    }

    if (_isIdleTurning && TurnTowards(_idleRotation, deltaTime * IdleReturnBackSpeed))
    {
        // The shot below is fired at once and IdleShotsCount more follow, one cooldown apart.
        _idleShots = IdleShotsCount;
        _idleShotTimer = _weaponCooldown;
        Shot();
        _isIdleTurning = false;
    }

    if (_idleShotTimer && (*_idleShotTimer -= deltaTime) <= 0)
    {
        Shot();
        _idleShotTimer = _weaponCooldown;
        if (--_idleShots <= 0)
        {
            // An empty timer ends the burst; left running, it would keep firing and hold the idle
            // countdown back.
            _idleShotTimer.reset();
            _isIdleReturning = true;
        }
    }

    if (_isIdleReturning && TurnTowards(_frontRotation, deltaTime * IdleReturnBackSpeed))
        _isIdleReturning = false;
}

} // namespace vexmoor
