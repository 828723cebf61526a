/*
 * Stands between the character model and the avatar's view, and runs the jump and run sounds.
 * Input and state changes go to the view as binder events, and the view answers with events of its
 * own. For a local avatar the view's position and velocity become the model's, while for a remote
 * one the model leads and only the view position is written back.
 */
#include "characters/avatar/AvatarController.h"

#include "contracts/characters/ICharacterModel.h"
#include "engine/audio/AudioSource.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

using Unit = EAvatarLogicUnit;

AvatarController::AvatarController(ICharacterModel& characterModel, IAudioController& audioController, bool isLocal)
    : _characterModel(characterModel), _audioController(audioController), _isLocal(isLocal)
{
    // Dispose takes this subscription back, after which the model's moves no longer reach the
    // view.
    _characterModel.OnChangePosition += {this, &AvatarController::SetPosition};
}

// Look point and rotation need no decision and go straight to the model; the others pass through
// methods here, because they depend on _isLocal or on waiting callbacks.
void AvatarController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Jumped, this, &AvatarController::OnJumped);
    _binder.AddListenerVector3(Unit::SetLookPoint, &_characterModel, &ICharacterModel::SetLookPoint);
    _binder.AddListenerVector3(Unit::SetPositionFromView, this, &AvatarController::OnPositionFromView);
    _binder.AddListenerVector3(Unit::SetRotation, &_characterModel, &ICharacterModel::SetRotation);
    _binder.AddListenerVector3(Unit::SetVelocity, this, &AvatarController::OnVelocity);
}

void AvatarController::SetPosition(Vector3 position)
{
    _binder.InvokeEvent(Unit::SetPosition, position);
}

void AvatarController::SetRotation(Vector3 euler)
{
    _characterModel.SetRotation(euler);
    _binder.InvokeEvent(Unit::SetRotation, euler);
}

void AvatarController::SetCollisionState(bool state)
{
    _binder.InvokeEvent(Unit::SetCollisionState, state);
}

void AvatarController::SetVisible(bool visible)
{
    _characterModel.SetVisible(visible);
    _binder.InvokeEvent(Unit::SetVisible, visible);
}

void AvatarController::SetFlashing(float seconds)
{
    _binder.InvokeEvent(Unit::SetFlashing, seconds);
}

void AvatarController::SetMoveUpdateState(bool state)
{
    _binder.InvokeEvent(Unit::SetMoveUpdateState, state);
}

void AvatarController::InputMoveAxis(Vector2 direction)
{
    // Calibration shifts the sideways part in proportion to the forward part: at speed 4 and
    // calibration 0.1, straight ahead (0, 1) becomes (-0.4, 4).
    const float speed = _characterModel.MoveSpeed() * _characterModel.MoveSpeedFactor();
    _binder.InvokeEvent(Unit::SetMoveAxisDirection,
                        speed * Vector2(direction.x - direction.y * _directionCalibration, direction.y));
}

void AvatarController::InputAimAxis(Vector2 direction)
{
    if (!_lockTarget)
        _binder.InvokeEvent(Unit::SetAimDirection, direction);
}

void AvatarController::Jump(Action<> onJumped)
{
    // Queued before the event, because the view raises Jumped from within its TryJump handler.
    _onJumpedCallbacks.push_back(std::move(onJumped));
    _binder.InvokeEvent(Unit::TryJump, JumpForce);
}

void AvatarController::OnJumped(bool hasJumped)
{
    // One answer settles all waiting callbacks, and a refused jump drops them uncalled. The list
    // is emptied first, so a callback that jumps again adds to a new list and not to the one being
    // walked.
    const auto callbacks = std::exchange(_onJumpedCallbacks, {});
    if (!hasJumped)
        return;
    for (const Action<>& callback : callbacks)
        callback();
    FetchAudioSources();
    if (_isLocal && _audioSourceJump)
        _audioSourceJump->Play();
}

void AvatarController::OnPositionFromView(Vector3 position)
{
    // A mirror's body lags behind the position it was given, so its place must not overwrite the
    // model's own position.
    if (_isLocal)
        _characterModel.SetPosition(position, false);
    _characterModel.SetViewPosition(position);
}

void AvatarController::OnVelocity(Vector3 velocity)
{
    if (_isLocal)
        _characterModel.SetVelocity(velocity);
    // A mirror is judged by the model's move direction, since its body also moves while catching
    // up. Lengths are squared: 0.4 gives 0.16 and is silent, 0.5 gives 0.25 and sounds.
    if (_walkAudioState)
        SetRunSound((_isLocal ? SqrLength(velocity) : SqrLength(_characterModel.MoveDirection())) > MinMoveSpeedForRun);
}

void AvatarController::SetWalkAudioState(bool state)
{
    // Switching off silences the steps now; switching on waits for the next velocity report.
    _walkAudioState = state;
    if (!state)
        SetRunSound(false);
}

void AvatarController::SetRunSound(bool isPlaying)
{
    // Velocity is reported in physics steps, so only a change may act, or Play would be called
    // again on each of them.
    if (std::exchange(_audioState, isPlaying) == isPlaying)
        return;
    FetchAudioSources();
    if (!_audioSourceRun)
        return;
    if (isPlaying)
        _audioSourceRun->Play();
    else
        _audioSourceRun->Stop();
}

void AvatarController::FetchAudioSources()
{
    if (!std::exchange(_mayFetchAudio, false))
        return;
    // Nobody hears a mirror jump, and the pool of such sources is small.
    if (_isLocal)
        _audioSourceJump = _audioController.AudioController2D().GetAudioSource(JumpSoundPath, 1);
    _audioSourceRun = _audioController.AudioController3D().GetAudioSource(RunSoundPath);
    if (!_audioSourceRun)
        return;
    _audioSourceRun->Settings.Loop = true;
    _binder.InvokeEvent(Unit::SetAudioSource, _audioSourceRun);
}

void AvatarController::Dispose()
{
    // Cleared first, so that a late jump or velocity report cannot fetch new sources after these
    // are returned.
    _mayFetchAudio = false;
    if (_audioSourceJump)
        _audioController.AudioController2D().ReturnAudioSource(std::exchange(_audioSourceJump, {}));
    if (_audioSourceRun)
        _audioController.AudioController3D().ReturnAudioSource(std::exchange(_audioSourceRun, {}));
    _onJumpedCallbacks.clear();
    _characterModel.OnChangePosition.RemoveAll(this);
}

} // namespace vexmoor
