#pragma once

#include "engine/ui/Pointer.h"
#include "frame/binder/View.h"
#include "hub/showcase/ShowcaseAvatar.h"

#include <optional>

namespace vexmoor
{

class Animator;
class IUiUtility;
class ShotFlashHolder;
namespace ui
{
class Rect;
} // namespace ui

/// Plays the hop and the shots that the view asks for on the model on show and its weapon.
class LobbyAvatarInputController final : public ISkinAvatarInputController
{
public:
    void SetCurrentSkinModelData(const SkinModelData& data) override;

private:
    void BinderInitialize() override;
    void Jump();
    void Shot();

    std::optional<SkinModelData> _current;
    Handle<Animator> _weaponAnimator;
    Handle<ShotFlashHolder> _shotFlash;
};

/// The touches on the showcase. A drag in the rotation area turns the model and a tap there makes it hop; holding the
/// shooting area fires once a cooldown. Left alone, the model turns away, fires a burst and turns back.
class LobbyAvatarInputView final : public View<ESkinAvatarInputLogicUnit>,
                                   public ui::IPressHandler,
                                   public ui::IDragHandler
{
public:
    static constexpr float DragRotationSpeed = 0.5f;
    static constexpr float ReturningBackSpeed = 1.5f;
    static constexpr float MinDeltaToStopRotation = 1.5f;
    static constexpr float JumpDelay = 1;
    static constexpr float JumpHalfTime = 0.3f;
    static constexpr float JumpUpperPositionCoefficient = 0.75f;
    static constexpr float IdleTimerValue = 5;
    static constexpr float IdleReturnBackSpeed = 5;
    static constexpr int IdleShotsCount = 5;
    static constexpr int IdleMoveMinAngle = -120;
    static constexpr int IdleMoveMaxAngle = 90;

    void ReadFields(FieldReader& fields) override;
    /// Set by the scene once its services are up.
    void SetUiUtility(IUiUtility& uiUtility) { _uiUtility = &uiUtility; }

    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void OnBeginDrag(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag(const ui::Pointer& pointer) override;

private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;
    void SetCurrentSkinModel(GameObject& model);
    bool IsIn(const Handle<ui::Rect>& area, Vector2 position) const;
    void StopIdle();
    void Shot();
    /// Blends the model towards `target`; true once it is within the stopping angle.
    bool TurnTowards(Quaternion target, float blend);
    void UpdateIdle(float deltaTime);

    Handle<ui::Rect> _areaForRotationAndJump;
    Handle<ui::Rect> _areaForShot;
    IUiUtility* _uiUtility = nullptr;
    Handle<GameObject> _model;
    float _weaponCooldown = 0;

    bool _isReturning = false;
    bool _isDragging = false;
    bool _isJumping = false;
    bool _isShooting = false;
    bool _isIdleTurning = false;
    bool _isIdleReturning = false;

    Vector3 _lowerJumpPoint;
    Vector3 _upperJumpPoint;
    float _jumpTimer = 0;
    float _shotTimer = 0;
    std::optional<float> _jumpDelay;
    std::optional<float> _shotDelay;
    std::optional<float> _idleTimer;
    std::optional<float> _idleShotTimer;
    int _idleShots = 0;

    Quaternion _currentRotation{};
    Quaternion _frontRotation{};
    Quaternion _idleRotation{};
};

} // namespace vexmoor
