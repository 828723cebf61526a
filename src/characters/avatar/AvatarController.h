/*
 * Declares the logic that links one avatar's model, view and sounds. The same class serves the
 * local player's avatar and a mirror, told apart by a flag given at construction. The owner has to
 * call Dispose at the end, which gives back the sound sources and the subscription to the model.
 */
#pragma once

#include "characters/avatar/EAvatarLogicUnit.h"
#include "characters/avatar/IAvatarController.h"
#include "frame/binder/Binder.h"

#include <vector>

namespace vexmoor
{

class AudioSource;
class IAudioController;
class ICharacterModel;

class AvatarController final : public IAvatarController, public ILogic<EAvatarLogicUnit>, public Tracked
{
public:
    // Handed to the view, which applies it as an impulse only when there is ground below.
    static constexpr float JumpForce = 4.5f;
    /// Compared with a squared length.
    static constexpr float MinMoveSpeedForRun = 0.2f;
    static constexpr std::string_view JumpSoundPath = "Jump";
    static constexpr std::string_view RunSoundPath = "Run";

    // Both references are kept and have to outlive the controller.
    AvatarController(ICharacterModel& characterModel, IAudioController& audioController, bool isLocal);

    void SetRotation(Vector3 euler) override;
    void SetCollisionState(bool state) override;
    void SetVisible(bool visible) override;
    void SetFlashing(float seconds) override;
    void SetMoveUpdateState(bool state) override;
    void SetDirectionCalibrationValue(float value) override { _directionCalibration = value; }
    void SetWalkAudioState(bool state) override;
    void Jump(Action<> onJumped) override;
    void InputMoveAxis(Vector2 direction) override;
    void InputAimAxis(Vector2 direction) override;
    void SetLockTarget(ILockTarget* lockTarget) override { _lockTarget = lockTarget; }
    void Dispose() override;

private:
    void BinderInitialize() override;
    void SetPosition(Vector3 position);
    void OnPositionFromView(Vector3 position);
    void OnVelocity(Vector3 velocity);
    void OnJumped(bool hasJumped);
    void SetRunSound(bool isPlaying);
    void FetchAudioSources();

    ICharacterModel& _characterModel;
    IAudioController& _audioController;
    bool _isLocal;
    // Callbacks waiting for the next Jumped answer, which empties the list whether the jump
    // succeeded or not.
    std::vector<Action<>> _onJumpedCallbacks;
    Handle<AudioSource> _audioSourceJump;
    Handle<AudioSource> _audioSourceRun;
    /// The sources are asked for only once, whether or not they were to be had.
    bool _mayFetchAudio = true;
    // Whether the run sound is wanted, recorded even when no source could be had.
    bool _audioState = false;
    bool _walkAudioState = true;
    // Share of the forward input that is taken off the sideways input; 0 leaves the input as it
    // is.
    float _directionCalibration = 0;
    // Only tested for null here: while a target is set, aim input is dropped.
    ILockTarget* _lockTarget = nullptr;
};

} // namespace vexmoor
