#pragma once

#include "battle/intro/WalkingCameraBuilder.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/core/Event.h"
#include "frame/container/SceneService.h"
#include "hud/elements/IHudControllerBuilder.h"

namespace vexmoor
{

class IHudController;
class IPlayer;
class IWeaponSeeker;

/// The battle's HUD, reduced to walking, looking and the weapon buttons.
class HudControllerBuilderBase final : public IHudControllerBuilder, public Tracked
{
public:
    HudControllerBuilderBase(IHudController& hud, IWeaponSeeker& seeker) : _hud(hud), _seeker(seeker) {}

    void Build(IPlayer& player) override;

private:
    void OnChangeCurrentWeapon(const IPlayer& player);
    void OnChangeAimState(const IPlayer& player, bool aiming);

    IHudController& _hud;
    IWeaponSeeker& _seeker;
};

/// The hub's intro: the camera drifts, the avatar appears under a fade, and the player takes over.
class WalkingCameraBuilderBase final : public IWalkingCameraBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build(IPlayer& player, const SpawnPointInfo& playerSpawnPoint, Action<> onPlayerSpawned) override;

private:
    void TakeControl(IPlayer& player, const Action<>& onPlayerSpawned);
};

} // namespace vexmoor
