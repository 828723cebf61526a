#pragma once

#include "battle/intro/WalkingCameraBuilder.h"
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

/// The hub's intro: the camera drifts, the avatar appears under a fade behind the third-person camera, and the player
/// takes over, with no round to wait for.
class WalkingCameraBuilderBase final : public WalkingCameraBuilder
{
public:
    explicit WalkingCameraBuilderBase(Container& container)
        : WalkingCameraBuilder(container, ECameraControllerType::ThirdPerson)
    {
    }

private:
    bool PlacesAfterWalk() const override { return true; }
    void OnControlTaken() override;
};

} // namespace vexmoor
