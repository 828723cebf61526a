/*
 * Declares the aid-kit controller, whose state is the player, a borrowed sound source and the kit
 * in use.
 */
#pragma once

#include "weapons/aidkits/IAidKitsController.h"

namespace vexmoor
{

class AudioSource;
class IAidKit;
class IAudioController;
class IDailyTasksProgressStorage;
class IHudController;
class IInputController;

class AidKitsController final : public IAidKitsController, public Tracked
{
public:
    AidKitsController(IInputController& inputController, IHudController& hudController,
                      IDailyTasksProgressStorage& dailyTasksProgressStorage, IAudioController& audioController);

    void Initialize(IPlayer& localPlayer) override;
    void TryToUseAidKit() override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void OnFinishUseAidKit(int restoredHp, int maxPlayersHpForRestoring, float restoreTime);
    void OnTakeDamage(int damageOwnerId);
    void OnRemoveAidKit(IAidKit& aidKit, int index);
    /// Leaves the input lock as it is: after a death or from inside a window, it is not this controller's to lift.
    void StopUse();
    void StopWatchingPlayer();
    void UpdateAidKitsButtonState();
    void SetSoundState(bool isOn);

    IInputController& _inputController;
    IHudController& _hudController;
    IDailyTasksProgressStorage& _dailyTasksProgressStorage;
    IAudioController& _audioController;
    // Not owned. Null until Initialize, which has to run before TryToUseAidKit.
    IPlayer* _player = nullptr;
    // Taken from the 2D audio controller in Initialize and given back in Dispose.
    Handle<AudioSource> _audioSource;
    // Not owned. A non-null value means that a use is running; StopUse sets it back to null.
    IAidKit* _kitInUse = nullptr;
};

} // namespace vexmoor
