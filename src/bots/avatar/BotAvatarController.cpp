/*
 * Carries a bot's state between its character model and its scene view, over a binder. Most
 * setters write the model and then send an event to the view, while the FromView listeners write
 * only the model, so a reported value is not sent back. The reported velocity also drives the
 * looping run sound, which is fetched at first need and given back in Destroy.
 */
#include "bots/avatar/BotAvatarController.h"

#include "contracts/characters/ICharacter.h"
#include "engine/audio/AudioSource.h"
#include "frame/audio/IAudioController.h"

#include <utility>

namespace vexmoor
{

namespace
{

constexpr std::string_view RunSoundPath = "Run";
/// Twice a stick's full tilt, so that the legs run flat out in the diagonals too.
constexpr float MoveDirectionLength = 2;

} // namespace

BotAvatarController::BotAvatarController(const ICharacter& bot, IAudioController& audio)
    : _bot(bot), _model(bot.Model()), _audio(audio)
{
}

void BotAvatarController::BinderInitialize()
{
    _binder.AddListenerVector3(Unit::SetPositionFromView, this, &BotAvatarController::StorePosition);
    _binder.AddListenerVector3(Unit::SetRotationFromView, [this](Vector3 euler) { _model.SetRotation(euler); });
    _binder.AddListenerVector3(Unit::SetVelocityFromView, [this](Vector3 velocity) {
        // A dead bot falls silent even while its body is still moving.
        SetRunSound(!SamePoint(velocity, {}) && _model.IsLive());
        _model.SetVelocity(velocity);
    });
    _binder.AddListenerVector3(Unit::SetMoveDirectionFromView, [this](Vector3 direction) {
        // Only the direction survives: (0.3, 0, 0.4) and (3, 0, 4) both become (1.2, 1.6).
        _model.SetMoveDirection(Normalized(Vector2(direction.x, direction.z)) * MoveDirectionLength);
    });
}

void BotAvatarController::StorePosition(Vector3 position)
{
    _model.SetPosition(position, true);
    _model.SetViewPosition(position);
}

void BotAvatarController::SetPosition(Vector3 position)
{
    StorePosition(position);
    _binder.InvokeEvent(Unit::SetPosition, position);
}

void BotAvatarController::SetRotation(Vector3 euler)
{
    _model.SetRotation(euler);
    _binder.InvokeEvent(Unit::SetRotation, euler);
}

void BotAvatarController::SetVelocity(Vector3 velocity)
{
    _model.SetVelocity(velocity);
    _binder.InvokeEvent(Unit::SetVelocity, velocity);
}

void BotAvatarController::SetNavMeshAgentState(bool state)
{
    // Remembered on every client, but the view's agent is told only where the bot is local.
    _navMeshAgentState = state;
    if (_bot.IsLocal())
        _binder.InvokeEvent(Unit::SetNavMeshAgentState, state);
}

void BotAvatarController::SetVisible(bool visible)
{
    _model.SetVisible(visible);
    _binder.InvokeEvent(Unit::SetVisible, visible);
}

void BotAvatarController::SetIntepolatePosition(std::optional<Vector3> position, float speed)
{
    _binder.InvokeEvent(Unit::SetInterpolatePosition, BotGlide{position, speed});
}

void BotAvatarController::SetWalkAudioState(bool state)
{
    // True starts nothing by itself; the next velocity report does so if the bot is moving.
    if (!state)
        SetRunSound(false);
}

void BotAvatarController::SetRunSound(bool isPlaying)
{
    // Velocity reports keep coming, and only a change may start or stop the source.
    if (std::exchange(_isRunSoundPlaying, isPlaying) == isPlaying)
        return;
    // Asked for once. If no source was given, the bot stays silent and the request is not
    // repeated.
    if (!std::exchange(_hasAskedForRunSound, true))
        FetchRunSound();
    if (!_runSound)
        return;
    if (isPlaying)
        _runSound->Play();
    else
        _runSound->Stop();
}

void BotAvatarController::FetchRunSound()
{
    _runSound = _audio.AudioController3D().GetAudioSource(RunSoundPath);
    if (!_runSound)
        return;
    _runSound->Settings.Loop = true;
    _binder.InvokeEvent(Unit::SetAudioSource, _runSound);
}

void BotAvatarController::Destroy()
{
    // The view has hung the source under its own object, so it goes back before that object is
    // destroyed. Emptying the handle keeps a second call from returning it twice.
    if (_runSound)
        _audio.AudioController3D().ReturnAudioSource(std::exchange(_runSound, {}));
    _binder.InvokeEvent(Unit::Destroy);
}

} // namespace vexmoor
