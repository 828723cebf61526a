/*
 * Flies the airplane in a straight line from the start point to the end point and some time
 * beyond, then removes it. Initialize fetches what the flight needs and starts it; CustomUpdate
 * moves the airplane by the game clock until the time is up, and Stop cleans up. The view is
 * reached through binder units, and what it knows is asked for with one unit and stored when
 * another brings the answer.
 */
#include "battle/airplane/AirplaneController.h"

#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameTimeProvider.h"
#include "engine/scene/GameObject.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

using Unit = EAirplaneControllerLogicUnit;

void AirplaneController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::JumpAreaChanged, this, &AirplaneController::OnJumpAreaChanged);
    _binder.AddListenerObject(Unit::SetCameraParentFromView,
                              [this](GameObject* parent) { _cameraTransformParent = parent; });
    _binder.AddListenerObject(Unit::SetJumpPointFromView, [this](const SpawnPointInfo& point) { _jumpPoint = point; });
    _binder.AddListenerObject(Unit::OnReturnAudioSource, this, &AirplaneController::ReturnAudioSource);
}

void AirplaneController::Initialize(const SpawnPointInfo& startPoint, const SpawnPointInfo& endPoint)
{
    // The view answers through SetCameraParentFromView, which stores the parent.
    _binder.InvokeEvent(Unit::GetCameraParent);
    _audioSource = _audio.AudioController3D().GetAudioSource(AirplaneSoundName);
    // Without a free source the flight goes on in silence.
    if (AudioSource* source = _audioSource.Get())
    {
        // Moving a source to another parent stops it, so it starts once it rides along.
        _binder.InvokeEvent(Unit::SetAudioSource, source);
        source->Play();
    }
    StartFlight(startPoint.Position, endPoint.Position);
}

void AirplaneController::StartFlight(Vector3 start, Vector3 end)
{
    const Vector3 way = end - start;
    const float distance = Length(way);
    _startPosition = start;
    _position = start;
    // A route of a single point goes nowhere; the airplane then flies straight on for its extra time.
    _forward = distance > 0 ? way / distance : Axis::Forward;
    // A length of time, not a clock reading: at a speed of 50, a way of 1000 would take 20 seconds
    // plus the extra time.
    _timeFinish = distance / MoveSpeed + TimeToDestroyAfterDestination;
    _timeStart = _clock.GameTime();
    _binder.InvokeEvent(Unit::SetPosition, _position);
    // Sent once, because the course never bends.
    _binder.InvokeEvent(Unit::SetForward, _forward);
    _updates.Register(*this);
    _registerMediater = true;
    _inFlight = true;
}

void AirplaneController::CustomUpdate(float)
{
    if (!_inFlight)
        return;
    const float elapsed = _clock.GameTime() - _timeStart;
    // Worked out from the start and the elapsed time instead of adding up steps, so uneven frames
    // cause no drift. It is not held at the end point, so the airplane flies past it during the
    // extra time.
    _position = _startPosition + _forward * (elapsed * MoveSpeed);
    _binder.InvokeEvent(Unit::SetPosition, _position);
    if (elapsed > _timeFinish)
        Stop();
}

void AirplaneController::Stop()
{
    _inFlight = false;
    // The sound source rides on the airplane, so it is asked back before the airplane is
    // destroyed.
    _binder.InvokeEvent(Unit::ReturnAudioSource);
    _binder.InvokeEvent(Unit::DestroyAirplane);
    Dispose();
}

void AirplaneController::ReturnAudioSource()
{
    // The handle is emptied as the source is handed back, so a second call does nothing.
    if (_audioSource)
        _audio.AudioController3D().ReturnAudioSource(std::exchange(_audioSource, {}));
}

void AirplaneController::OnJumpAreaChanged(bool inArea)
{
    // Changes of the jump area outside a running round are dropped.
    if (_round.RoundInProgress())
        OnJumpArea(inArea);
}

SpawnPointInfo AirplaneController::GetJumpPoint()
{
    // The answer must arrive during this call, through SetJumpPointFromView; otherwise the point
    // stored earlier is returned.
    _binder.InvokeEvent(Unit::GetJumpPoint);
    return _jumpPoint;
}

void AirplaneController::Dispose()
{
    // Stop ends here as well, so a later Dispose finds the flag cleared and does not unregister
    // twice.
    if (!_registerMediater)
        return;
    _updates.UnRegister(*this);
    _registerMediater = false;
}

} // namespace vexmoor
