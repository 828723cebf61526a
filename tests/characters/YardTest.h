#pragma once

#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IStatisticContainer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/weapons/IInventory.h"
#include "contracts/weapons/IWeapon.h"
#include "engine/scene/GameObject.h"
#include "support/game/GameTest.h"
#include "weapons/StandIns.h"

namespace vexmoor
{

/// A round that runs, in whichever mode, for as long as a test says.
struct YardRound final : IGameRoundController, IGameRoundLandingAreaController
{
    bool RoundInProgress() const override { return IsRunning; }
    EGameMode CurrentGameMode() const override { return Mode; }
    void GameOver() override { IsRunning = false; }
    float GetTimePassed() const override { return 0; }
    void Initialize(EGameMode) override {}
    void Initialize() override {}
    void AddOnComplete(Action<>) override {}
    void SetTimeAnimationLevels(std::span<const float>) override {}
    void SetTimeSoundsLevels(std::span<const float>) override {}
    void CustomUpdate(float) override {}
    void OnAppPause(bool) override {}
    void Dispose() override {}

    bool IsRunning = true;
    EGameMode Mode = EGameMode::Survival;
};

/// One client in the yard, and its player.
struct Visitor
{
    GameClient& Client;
    IPlayer& Player;

    template <class T> T& Get() const { return Client.Get<T>(); }
    IAvatarController& Avatar() const { return Player.AvatarsContainer().AvatarController(); }
    IAvatarCameraController& View() const { return *Player.AvatarsContainer().AvatarCameraController(); }
    GameObject& CameraObject() const { return *Client.GetEngine().FindObject("Camera"); }
    /// This client's copy of the other's player.
    IPlayer& Mirror(const Visitor& other) const;

    void Spawn(Vector3 position, float yaw = 0, bool invulnerability = false) const;
    void Walk(Vector2 direction) const;
    /// Turns right and up, and takes the gun along as the controls do.
    void Aim(Vector2 degrees) const;
    IWeapon& Give(std::string_view weaponKey) const;
    /// In hand and with ammo.
    IWeapon& Arm(std::string_view weaponKey) const;
};

GameObject& ObjectOf(const ICharacter& character);
bool IsDrawn(const ICharacter& character);

/// Real applications in one room, whose battle scene is an empty yard with players, cameras and weapons but no mode,
/// HUD or controls.
class YardTest : public GameTest
{
protected:
    /// With controls, the screen has a battle's HUD, which the local player answers to once its input is built.
    explicit YardTest(bool withControls = false);

    /// 50 ms from the relay each way, and not spawned yet.
    Visitor Join();
    /// Spawned, in first person.
    Visitor Enter(Vector3 position, float yaw = 0);
};

} // namespace vexmoor
