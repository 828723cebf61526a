/*
 * Runs one aid-kit use at a time, from its start to healing or interruption. TryToUseAidKit starts
 * the first kit and watches the player, CustomUpdate advances the kit, and the kit calls
 * OnFinishUseAidKit when done. Finishing, a hit by someone else, death and removal of the kit all
 * lead to StopUse, which undoes what the start set up except the input lock. Initialize must come
 * first, since the other steps rely on the player it stores.
 */
#include "weapons/aidkits/AidKitsController.h"

#include "characters/input/IInputController.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IAidKit.h"
#include "contracts/weapons/IInventory.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view AidKitAudioSourceName = "AidKit";

} // namespace

AidKitsController::AidKitsController(IInputController& inputController, IHudController& hudController,
                                     IDailyTasksProgressStorage& dailyTasksProgressStorage,
                                     IAudioController& audioController)
    : _inputController(inputController), _hudController(hudController),
      _dailyTasksProgressStorage(dailyTasksProgressStorage), _audioController(audioController)
{
}

void AidKitsController::Initialize(IPlayer& localPlayer)
{
    _player = &localPlayer;
    _audioSource = _audioController.AudioController2D().GetAudioSource(AidKitAudioSourceName, 1);
    auto& group = localPlayer.Inventory().AidKits();
    group.OnAddItem += {this, &AidKitsController::UpdateAidKitsButtonState};
    group.OnRemoveItem += {this, &AidKitsController::UpdateAidKitsButtonState};
    // Catches the kit in use leaving the inventory for whatever reason, including its own removal
    // after healing.
    group.OnRemoveItem += {this, &AidKitsController::OnRemoveAidKit};
}

void AidKitsController::TryToUseAidKit()
{
    const auto kits = _player->Inventory().AidKits().GetContainsItems();
    // A second call during a use is ignored, so handlers and the input lock are not set twice.
    if (kits.empty() || _kitInUse)
        return;

    _kitInUse = kits.front();
    _kitInUse->StartUse({this, &AidKitsController::OnFinishUseAidKit});
    // Subscribed for the length of one use; StopUse removes both handlers again.
    _player->Model().OnTakeDamage +=
        {this, [this](EHitType, EDamageType, EWeaponType, int damageOwnerId, int) { OnTakeDamage(damageOwnerId); }};
    _player->Model().OnDie += {this, &AidKitsController::StopUse};
    _inputController.SetInputLockState(true);
    _binder.InvokeEvent(EAidsControllerLogicUnit::StartAidButtonAnimation, *_kitInUse);
    SetSoundState(true);
}

void AidKitsController::CustomUpdate(float deltaTime)
{
    if (_kitInUse)
        _kitInUse->CustomUpdate(deltaTime);
}

void AidKitsController::Dispose()
{
    // Clearing the handle makes later SetSoundState calls do nothing.
    _audioController.AudioController2D().ReturnAudioSource(std::exchange(_audioSource, nullptr));
    if (!_player)
        return;
    StopWatchingPlayer();
    _player->Inventory().AidKits().OnAddItem.RemoveAll(this);
    _player->Inventory().AidKits().OnRemoveItem.RemoveAll(this);
}

void AidKitsController::OnFinishUseAidKit(int restoredHp, int maxPlayersHpForRestoring, float /*restoreTime*/)
{
    ICharacterModel& model = _player->Model();
    const int hp = model.Hp();
    // Without the test a player above the cap would lose health: with a cap of 75, 90 stays 90,
    // while 50 plus 40 stops at 75.
    if (hp < maxPlayersHpForRestoring)
        model.SetHp(std::min(maxPlayersHpForRestoring, hp + restoredHp));
    // Counts the health really gained, not the kit's nominal value: 25 for the step from 50 to 75,
    // and 0 for a player already at the cap.
    _dailyTasksProgressStorage.AddProgress(EDailyTasksType::RecoverHpWithAidKitsInBatlleRoyale, model.Hp() - hp);
    _inputController.SetInputLockState(false);
    // The removal ends the use and updates the button.
    _player->Inventory().AidKits().Remove(_kitInUse);
}

void AidKitsController::OnTakeDamage(int damageOwnerId)
{
    // The zone and the player's own barrels deal damage in the player's name.
    if (damageOwnerId == _player->Id())
        return;
    StopUse();
    // StopUse leaves the lock on, so an interruption by damage has to lift it here.
    _inputController.SetInputLockState(false);
}

void AidKitsController::OnRemoveAidKit(IAidKit& aidKit, int /*index*/)
{
    if (&aidKit == _kitInUse)
        StopUse();
}

void AidKitsController::StopUse()
{
    // An earlier handler of the same death may have emptied the inventory, and so ended the use already.
    if (!_kitInUse)
        return;
    // Cleared before the kit is told to stop, so a nested call to StopUse returns at the test
    // above.
    std::exchange(_kitInUse, nullptr)->StopUse();
    StopWatchingPlayer();
    _binder.InvokeEvent(EAidsControllerLogicUnit::StopAidButtonAnimation);
    SetSoundState(false);
}

void AidKitsController::StopWatchingPlayer()
{
    _player->Model().OnTakeDamage.RemoveAll(this);
    _player->Model().OnDie.RemoveAll(this);
}

void AidKitsController::UpdateAidKitsButtonState()
{
    _hudController.SetElementState(EHudControllerElement::AidKitButton,
                                   _player->Inventory().AidKits().ItemsCount() > 0);
}

void AidKitsController::SetSoundState(bool isOn)
{
    if (!_audioSource)
        return;
    _audioSource->Settings.Loop = isOn;
    if (isOn)
        _audioSource->Play();
    else
        _audioSource->Stop();
}

} // namespace vexmoor
