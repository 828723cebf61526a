/*
 * Moves the camera in two halves joined by binder events: the controller looks up a viewpoint and
 * sends the field of view, the target and the start signal, and the view then eases the camera
 * there in OnLateUpdate. The view reports back through OnAnimateComplited, which runs the
 * subscribed callback. Initialize has to come before SetCamera, as it supplies the viewpoints and
 * the speed.
 */
#include "hub/dialogues/DialoguesCamera.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"

#include <algorithm>

namespace vexmoor
{

VX_COMPONENT(DialoguesCameraView);

using Unit = EDialoguesCameraLogcUnit;

namespace
{

constexpr float FlightSpeed = 3;
constexpr float FieldOfView = 60;
/// The flight is reported done after this long, while the camera keeps easing in.
constexpr float CompletionSeconds = 1;
/// Divided by the speed, how long the camera keeps moving at least.
constexpr float MovementSpan = 5;

} // namespace

void DialoguesCameraController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OnAnimateComplited, this, &DialoguesCameraController::OnAnimateCompleted);
}

void DialoguesCameraController::Initialize(std::map<EDialogType, GameObject*> viewpoints)
{
    _viewpoints = std::move(viewpoints);
    _binder.InvokeEvent(Unit::SetFlightingSpeed, FlightSpeed);
}

void DialoguesCameraController::SetCamera(EDialogType type)
{
    const auto found = _viewpoints.find(type);
    if (found == _viewpoints.end() || !found->second)
    {
        Log::Error("Error: parent for dialog type '{}' not found", type);
        return;
    }
    _binder.InvokeEvent(Unit::SetFieldOfView, FieldOfView);
    _binder.InvokeEvent(Unit::SetTargetTransform, found->second);
    _binder.InvokeEvent(Unit::FlightAnimate, CompletionSeconds);
}

void DialoguesCameraController::Break()
{
    _binder.InvokeEvent(Unit::Break);
    _onCompleted = nullptr;
}

void DialoguesCameraController::OnAnimateCompleted()
{
    // The callback is taken out before it runs, so it can subscribe another for the next flight
    // without that one being wiped.
    const Action<> completed = std::exchange(_onCompleted, nullptr);
    completed();
}

void DialoguesCameraView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::SetTargetTransform, [this](GameObject& target) { _target = target; });
    _binder.AddListenerObject(Unit::FlightAnimate, this, &DialoguesCameraView::FlightAnimate);
    _binder.AddListenerObject(Unit::Break, [this] { _moved = {}; });
    _binder.AddListenerObject(Unit::SetFlightingSpeed, [this](float speed) { _flightSpeed = speed; });
    _binder.AddListenerObject(Unit::SetFieldOfView, [this](float degrees) { _targetFieldOfView = degrees; });
}

void DialoguesCameraView::FlightAnimate(float seconds)
{
    _moved = Object();
    _completionTimer = seconds;
    // At speed 3 this is max(5 / 3, 1), about 1.67 seconds, so the camera eases on for some 0.67
    // seconds after the report. At speed 10 the span would be 0.5, and the maximum keeps the
    // camera moving for the full second.
    _movementTimer = std::max(MovementSpan / _flightSpeed, _completionTimer);
}

void DialoguesCameraView::OnLateUpdate(float deltaTime)
{
    if (!_moved || !_target)
        return;
    // Each frame covers a share of the remaining distance: at speed 3 and 0.02 seconds, 0.06 of
    // it. The clamp keeps a frame longer than a third of a second from overshooting the target.
    const float step = std::clamp(_flightSpeed * deltaTime, 0.f, 1.f);
    _moved->SetPosition(Lerp(_moved->Position(), _target->Position(), step));
    _moved->SetRotation(Lerp(_moved->Rotation(), _target->Rotation(), step));
    if (Camera* camera = _moved->GetComponent<Camera>())
        camera->SetFieldOfView(Lerp(camera->FieldOfView(), _targetFieldOfView, step));
    if (_completionTimer > 0)
    {
        _completionTimer -= deltaTime;
        if (_completionTimer <= 0)
            _binder.InvokeEvent(Unit::OnAnimateComplited);
    }
    _movementTimer -= deltaTime;
    if (_movementTimer < 0)
        _moved = {};
}

} // namespace vexmoor
