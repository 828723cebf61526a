/*
 * Gives the weapon tests small implementations of the interfaces around them, from HUD and input
 * to clock, network and daily tasks. Calls from the code under test end in plain public fields,
 * which a test reads back or sets directly. Methods that the tests have no use for do nothing or
 * return an empty value, so callbacks handed to them are never called. Two of the types do more:
 * the switcher passes camera changes on to its listeners, and the clock follows the engine that it
 * was given.
 */
#pragma once

// What the weapons talk to but do not need for real: each only remembers what it was told.

#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/input/IInputController.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/economy/IDailyTasksProgressStorage.h"
#include "contracts/hud/IHudController.h"
#include "engine/scene/Engine.h"
#include "frame/access/IEngineTimeProvider.h"
#include "network/objects/INetworkObjects.h"
#include "network/time/INetworkTimeProvider.h"

#include <map>

namespace vexmoor
{

namespace armory
{

// Keeps the last state told for each element. Reading an element that was never mentioned gives
// false, so a false does not prove that something was hidden.
struct Hud final : IHudController
{
    void SetElementState(EHudControllerElement element, bool state) override { Shown[element] = state; }
    void Initialize() override {}
    void ShowAllElements() override {}
    void HideAllElements() override {}
    void ActivateHudRoot() override {}
    void DeactivateHudRoot() override {}
    void SetElementAnchors(EHudControllerElement, Vector2, Vector2) override {}
    void SetElementAnchoredPosition(EHudControllerElement, Vector2) override {}
    void SetWeaponButtonsState(bool) override {}

    std::map<EHudControllerElement, bool> Shown;
};

// The lock is one flag, not a count: after two locks, a single unlock opens it. Subscriptions are
// dropped, so no button or axis handler ever runs through this type.
struct Input final : IInputController
{
    float Sensetive() const override { return Sensitivity; }
    void SetSensetive(float value) override { Sensitivity = value; }
    void SetInputLockState(bool isLocked) override { IsLocked = isLocked; }
    void SetCursorLockState(bool) override {}
    void ResetControlls() override {}
    void SubscribeChangeLockState(Action<bool>) override {}
    void SubscribeButtons(EInputEvents, Action<>) override {}
    void SubscribeAxis(EInputEvents, Action<Vector2>) override {}
    void UnSubscribeChangeLockState(const Action<bool>&) override {}
    void UnSubscribeButtons(EInputEvents, const Action<>&) override {}
    void UnSubscribeAxis(EInputEvents, const Action<Vector2>&) override {}
    void UnSubscribeAll() override {}
    void Dispose() override {}

    float Sensitivity = 0.3f;
    bool IsLocked = false;
};

struct Switcher final : ICameraControllerSwitcher
{
    ECameraControllerType CurrentType() const override { return Type; }
    // The new type is stored before the event goes out, so a listener that asks for CurrentType
    // already sees it. The event is raised even when the type stays the same.
    void SetCameraController(ECameraControllerType type) override { OnChangeCamera(Type = type); }
    int CamerasCount() const override { return 0; }
    void Add(ECameraControllerType, ICameraController&) override {}
    // Added controllers are not kept, so the answer is null for any type, in line with a count of
    // 0.
    ICameraController* Get(ECameraControllerType) const override { return nullptr; }
    void Dispose() override {}

    ECameraControllerType Type = ECameraControllerType::ThirdPerson;
};

// Holds the latest field of view state and counts the kicks, one for each call of ShotUp. Offsets
// that are set are not remembered, and reading them gives zeros.
struct PlayerCamera final : IAvatarCameraController
{
    void SetFovState(ECameraFovState state) override { Fov = state; }
    void ShotUp() override { ++Kicks; }
    Vector3 GetCameraOffsets() override { return {}; }
    void SetAimDirection(Vector2) override {}
    void SetRotation(Vector3) override {}
    void SetCameraOffsets(Vector3) override {}
    void SetCameraAngleClamp(Vector2) override {}
    void SetCameraNear(float) override {}
    void SetCameraFar(float) override {}
    void SetLateUpdateState(bool) override {}
    void SetCameraParent(GameObject*) override {}
    void SetLockTarget(ILockTarget*) override {}

    ECameraFovState Fov = ECameraFovState::Normal;
    int Kicks = 0;
};

// One object serves both interfaces, so a single instance can be handed out for either. The action
// given to Jump is dropped, and code that waits for it would wait for good.
struct Avatar final : IAvatarController, IAvatarAnimationController
{
    void SetRotation(Vector3) override {}
    void SetCollisionState(bool) override {}
    void SetVisible(bool) override {}
    void SetFlashing(float) override {}
    void SetMoveUpdateState(bool) override {}
    void SetDirectionCalibrationValue(float) override {}
    void SetWalkAudioState(bool) override {}
    void Jump(Action<>) override {}
    void InputMoveAxis(Vector2) override {}
    void InputAimAxis(Vector2) override {}
    void SetLockTarget(ILockTarget*) override {}
    void Dispose() override {}
    void OnWeaponChange() override {}
    void PlayAnimation(EAnimationType) override {}
    void SetAnimationState(EAnimationType, bool) override {}
    void SetMoveDirectionUpdateState(bool) override {}
    void CustomUpdate(float) override {}
};

// Both clocks run on the engine's time, so they advance only as the engine does. The engine is
// held by reference and must outlive this object.
struct Clock final : IEngineTimeProvider, INetworkTimeProvider
{
    explicit Clock(Engine& engine) : Source(engine) {}

    float Time() const override { return Source.Time(); }
    // Runs 1000 seconds ahead of the engine: at 2.5 it reads 1002.5. Mixing up the two clocks
    // therefore gives a plainly wrong result, where equal clocks would hide it.
    double RawNetworkTime() const override { return 1000 + Source.PreciseTime(); }
    // Stays at 0, so a duration measured with it comes out as zero. Only the raw time moves.
    double NetworkTime() override { return 0; }
    double NetworkTimeToWrapAround() const override { return 0; }
    void SyncDateTimeFromServer() override {}
    // The namespace is spelled out because the method has the same name as the type and hides it
    // inside this struct.
    vexmoor::DateTime DateTime() const override { return {}; }
    float Offset() const override { return 0; }
    void SetOffset(float) override {}
    void Dispose() override {}

    Engine& Source;
};

// Files calls under their name, in the order they came, with the values passed. Who they were
// meant for is not kept, and nothing is sent or called back, so a test has to play the other side
// itself.
struct Channel final : INetworkRPCController, Tracked
{
    void RPC(std::string name, ERPCTargets, NetworkValues parameters) override { Calls[name].push_back(parameters); }

    std::map<std::string, std::vector<NetworkValues>> Calls;
};

// Adds progress up for each kind of task, starting from 0: 10 and then 20 read as 30. It hands out
// no task records, so a lookup by rank gives null.
struct Tasks final : IDailyTasksProgressStorage
{
    void AddProgress(EDailyTasksType type, int value) override { Progress[type] += value; }
    void Initialize() override {}
    std::vector<DailyTaskProgressData*> GetDailyTaskProgressDatas() override { return {}; }
    DailyTaskProgressData* GetDailyTaskProgressDataByRank(int) override { return nullptr; }
    void SetDailyTaskProgressData(const DailyTaskProgressData&) override {}
    void SaveTasks() override {}

    std::map<EDailyTasksType, int> Progress;
};

} // namespace armory

} // namespace vexmoor
