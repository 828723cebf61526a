/*
 * Declares the logic side of a bot's avatar, which turns calls into binder events for the view and
 * takes the view's reports into the character model. Calls with nothing to remember are only
 * forwarded, while position, rotation, velocity and visibility are stored in the model as well.
 */
#pragma once

#include "bots/avatar/EBotAvatarControllerLogicUnit.h"
#include "bots/avatar/IBotAvatarController.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

class AudioSource;
class IAudioController;
class ICharacter;
class ICharacterModel;

class BotAvatarController final : public IBotAvatarController, public ILogic<EBotAvatarControllerLogicUnit>
{
public:
    BotAvatarController(const ICharacter& bot, IAudioController& audio);

    bool NavMeshAgentState() const override { return _navMeshAgentState; }
    void SetPosition(Vector3 position) override;
    void SetRotation(Vector3 euler) override;
    void SetVelocity(Vector3 velocity) override;
    void SetCollisionState(bool state) override { _binder.InvokeEvent(Unit::SetCollisionState, state); }
    void SetNavMeshAgentState(bool state) override;
    void SetVisible(bool visible) override;
    void SetFlashing(float seconds) override { _binder.InvokeEvent(Unit::SetFlashing, seconds); }
    void SetWalkAudioState(bool state) override;
    void SetTargetPosition(Vector3 position) override { _binder.InvokeEvent(Unit::SetMoveTargetPosition, position); }
    void SetIntepolatePosition(std::optional<Vector3> position, float speed) override;
    void SetMoveState(bool state) override { _binder.InvokeEvent(Unit::SetMoveState, state); }
    void Destroy() override;

private:
    using Unit = EBotAvatarControllerLogicUnit;

    void BinderInitialize() override;
    void StorePosition(Vector3 position);
    void SetRunSound(bool isPlaying);
    void FetchRunSound();

    const ICharacter& _bot;
    ICharacterModel& _model;
    IAudioController& _audio;
    // The last state asked for, not the agent's real one: the view starts its agent disabled and
    // hears of changes only while the bot is local.
    bool _navMeshAgentState = true;
    bool _isRunSoundPlaying = false;
    // Stays set even when no source was given.
    bool _hasAskedForRunSound = false;
    // On loan from the 3D audio controller; empty before the first run and after Destroy.
    Handle<AudioSource> _runSound;
};

} // namespace vexmoor
